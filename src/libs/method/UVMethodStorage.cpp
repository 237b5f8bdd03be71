// A method in a file and in the settings.

#include "libs/method/UVMethod.h"

#include "framework/Profile.h"

namespace
{

/// A method as a section of the settings holds it.
struct SMethodSection
{
    void vFields(CFields& f)
    {
        f("FileName", method.m_sFileName);
        f("Instrument", method.m_instr);
        method.vFields(f);
    }

    CUVMethod method;
};

std::optional<CUVMethod> ReadSection(const QString& sSection, const CUVMethod& defaults)
{
    const CProfile profile(sSection);
    if (!profile.bContains("Instrument"))
        return std::nullopt;
    SMethodSection section{defaults};
    profile.vLoad(section);
    if (section.method.iGetModel() != defaults.iGetModel() || !section.method.MeasurementType())
        return std::nullopt;
    return section.method;
}

} // namespace

bool CUVMethod::bValidInstrument(const CInstrParamsObj& instrument)
{
    return bIsSpectrophotometer(static_cast<Model>(instrument.m_iModelCode));
}

std::optional<MeasMode> CUVMethod::iGetValidMeasModeFromName(const QString& sName, Model iModel)
{
    for (const SMeasurementType& type : MeasurementTypes(iModel))
        if (type.sName.compare(sName, Qt::CaseInsensitive) == 0)
            return type.iMeasMode;
    return std::nullopt;
}

bool CUVMethod::bLoadMethodFile(const CUVMethodFile& file)
{
    const CMethodParamsObj& stored = file.m_method;
    if (!file.bIsGood() || !bValidInstrument(stored.m_instrument))
        return false;

    CUVMethod loaded(static_cast<Model>(stored.m_instrument.m_iModelCode));
    try
    {
        loaded.m_instr = ToInstrParameters(stored.m_instrument);
        vFromCbor(stored.m_settings, loaded);
    }
    catch (const CArchiveException&)
    {
        return false;
    }
    if (iGetValidMeasModeFromName(stored.m_sMeasModeName, loaded.iGetModel()) != loaded.iGetMeasMode())
        return false;

    *this = std::move(loaded);
    return true;
}

bool CUVMethod::bLoadMethodFile(const QString& sPath)
{
    try
    {
        if (!bLoadMethodFile(CUVMethodFile(*pOpenFile(sPath))))
            return false;
    }
    catch (const CFileException&)
    {
        return false;
    }
    m_sFileName = sFileName(sPath);
    return true;
}

bool CUVMethod::bSaveMethodFile(QIODevice& file) const
{
    CMethodParamsObj stored{ToInstrParamsObj(m_instr), sGetMeasModeName(), ToCbor(*this).toMap()};
    stored.m_instrument.m_bSolarPaintScan = m_bSolarPaintScan;
    return CUVMethodFile(std::move(stored)).bWrite(file);
}

bool CUVMethod::bReadFromRegistry(const QString& sSection)
{
    auto stored = ReadSection(sSection, CUVMethod(iGetModel(), m_instr.m_iInstType));
    if (stored)
        *this = std::move(*stored);
    if (m_xyStage.m_coords.empty())
        vSetXYStageParam(CXYStageParam::LoadCoordfile());
    return stored.has_value();
}

bool CUVMethod::bSampleNameReadFromRegistry(const QString& sSection)
{
    const auto stored = ReadSection(sSection, *this);
    if (stored)
    {
        m_sample.m_sName = stored->m_sample.m_sName;
        m_sample.m_sComment = stored->m_sample.m_sComment;
    }
    return stored.has_value();
}

void CUVMethod::vWriteToRegistry(const QString& sSection) const
{
    CProfile(sSection).vSave(SMethodSection{*this});
}
