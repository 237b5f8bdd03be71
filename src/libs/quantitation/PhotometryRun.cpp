#include "libs/quantitation/PhotometryRun.h"

#include "framework/Fields.h"
#include "libs/device/Strings.h"
#include "libs/files/UVPhotFile.h"
#include "libs/method/UVMethod.h"

namespace
{
SPhotSettings SettingsOf(const CUVMethod& method, const CRunConditions& conditions)
{
    SPhotSettings settings{conditions};
    settings.m_sName = method.m_sample.m_sName;
    settings.m_sComment = method.m_sample.m_sComment;
    settings.m_instr.m_sAbsUnit = settings.m_display.GetAbsUnit();
    settings.m_quant = method.m_quant;
    settings.m_iDirection = CCalibOptions().m_iDirection;

    if (method.iGetMeasMode() == MeasMode::XYPhotometry && !method.m_xyStage.m_coords.empty())
    {
        settings.m_coords = method.m_xyStage.m_coords;
        settings.m_iStageStatistics = CXYStageParam::iGetCalcSampunit();
        settings.m_quant.m_iQuantType = QuantType::Wavelength;
        settings.m_quant.m_iCalibType = CalibType::None;
    }
    else if (method.m_quant.m_iQuantType == QuantType::Ratio)
        settings.m_iResultType = ResultType::Ratio;
    else if (method.m_quant.bCalibrates())
        settings.m_iResultType = ResultType::Calibration;
    return settings;
}

SPhotSeries StandardsOf(const CMethodQuantParam& quant)
{
    SPhotSeries series{.m_iMeasurementsEach = quant.m_iStandardReplicates};
    if (!quant.bUsesStandards())
        return series;
    for (const SStandardEntry& entry : quant.m_standards)
    {
        SPhotSample& standard = series.m_samples.emplace_back();
        standard.m_iNumber = static_cast<int>(series.m_samples.size());
        standard.m_sName = entry.m_sName;
        standard.m_sComment = entry.m_sComment;
        standard.m_dConc = entry.m_dConc;
        standard.m_measurements.assign(series.m_iMeasurementsEach,
                                       {.m_bManual = entry.m_bManual, .m_dManualValue = entry.m_dValue});
    }
    return series;
}

int iMeasurementsOfSample(const SPhotSettings& settings)
{
    if (settings.bIsOnStage())
        return static_cast<int>(settings.m_coords.size());
    return settings.bUsesSampleTable() ? settings.m_quant.m_iSampleReplicates : 1;
}

bool bIsOrdered(const std::vector<double>& x)
{
    return bAllFinite(x) && (std::ranges::adjacent_find(x, std::greater_equal()) == x.end() ||
                             std::ranges::adjacent_find(x, std::less_equal()) == x.end());
}

bool bHasReadingsFor(const SPhotSeries& series, const CMethodQuantParam& quant)
{
    const std::size_t uCount = (quant.bScans() ? series.m_scanWavelengths : quant.m_wavelengths).size();
    for (const SPhotSample& sample : series.m_samples)
        for (const SPhotMeasurement& measurement : sample.m_measurements)
            if (!measurement.m_readings.empty() && measurement.m_readings.size() != uCount)
                return false;
    return bIsOrdered(series.m_scanWavelengths);
}

SPhotSettings SettingsOf(const CPhotParamsObj& record)
{
    SPhotSettings settings{CRunConditions(record.m_run)};
    settings.m_sName = record.m_sName;
    settings.m_sComment = record.m_sComment;
    settings.m_bComplete = record.m_bComplete;
    vFromCbor(record.m_quant, settings.m_quant);
    settings.m_iResultType = static_cast<ResultType>(record.m_iResultType);
    settings.m_iDirection = static_cast<CalibDirection>(record.m_iCalibDirection);
    settings.m_bConcRevision = record.m_bConcRevision;
    settings.m_sWeightUnit = record.m_sWeightUnit.left(CUVSampleTable::kMaxUnitChars);
    settings.m_sSolventUnit = record.m_sSolventUnit.left(CUVSampleTable::kMaxUnitChars);
    settings.m_coords = record.m_coords;
    settings.m_iStageStatistics = static_cast<StageStatistics>(record.m_iStageStatistics);

    const CMethodQuantParam& quant = settings.m_quant;
    const bool bStageIsSound =
        !settings.bIsOnStage() || (!quant.bScans() && settings.m_iResultType == ResultType::None);
    const bool bReplicatesAreSound =
        settings.bUsesSampleTable() || settings.bIsOnStage() || record.m_unknowns.m_iMeasurementsEach == 1;
    if (!bStageIsSound || !bReplicatesAreSound || !bHasReadingsFor(record.m_standards, quant) ||
        !bHasReadingsFor(record.m_unknowns, quant))
        throw CArchiveException();
    return settings;
}
} // namespace

CPhotometryRun::CPhotometryRun(const CUVMethod& method, const CRunConditions& conditions, const CUVSampleTable& table)
    : m_settings(SettingsOf(method, conditions)), m_standards(m_settings, StandardsOf(m_settings.m_quant)),
      m_unknowns(m_settings, {.m_iMeasurementsEach = iMeasurementsOfSample(m_settings)})
{
    vStartSamples(table);
}

CPhotometryRun::CPhotometryRun(CPhotParamsObj record)
    : m_settings(SettingsOf(record)), m_standards(m_settings, std::move(record.m_standards)),
      m_unknowns(m_settings, std::move(record.m_unknowns)), m_graph(record.m_graph)
{
    vRecalculate();
}

void CPhotometryRun::vStartSamples(const CUVSampleTable& table)
{
    while (m_unknowns.iGetNumSamp() > 0)
        m_unknowns.vRemoveSample(m_unknowns.iGetNumSamp() - 1);

    m_settings.m_bConcRevision = table.m_bConcRevision;
    m_settings.m_sWeightUnit = table.m_sWeightUnit;
    m_settings.m_sSolventUnit = table.m_sSolventUnit;
    if (m_settings.bUsesSampleTable())
        for (const CUVSampleEntry& entry : table.m_entries)
            m_unknowns.iAddSample(m_unknowns.iGetNumSamp() + 1, entry);
    vRecalculate();
}

void CPhotometryRun::vRecalculate()
{
    m_standards.vCalibrate();
    m_unknowns.vCalcResults(Curve());
}

CUVPhotometryData& CPhotometryRun::Series(PhotSubject subject)
{
    return const_cast<CUVPhotometryData&>(std::as_const(*this).Series(subject));
}

const CUVPhotometryData& CPhotometryRun::Series(PhotSubject subject) const
{
    if (subject == PhotSubject::Standards)
        return m_standards;
    return m_unknowns;
}

CCalibCurve CPhotometryRun::Curve() const
{
    const CMethodQuantParam& quant = m_settings.m_quant;
    if (!bHasManualCalib())
        return m_standards.Curve();
    return quant.m_bManualCalib ? CCalibCurve::Manual(static_cast<int>(quant.m_iCalibType), quant.m_coefficients,
                                                      m_settings.m_iDirection)
                                : CCalibCurve();
}

QString CPhotometryRun::GetDateTime() const
{
    const QString sOfStandards = m_standards.GetDateTime();
    return sOfStandards.isEmpty() ? m_unknowns.GetDateTime() : sOfStandards;
}

QString CPhotometryRun::sShownDate(const QString& sDateTime) const
{
    return sDateTime.isEmpty() && m_settings.m_instr.m_bOlderFile ? IDS_NOT_RECORDED.sText() : sDateTime;
}

CMethodQuantParam CPhotometryRun::MethodParameters() const
{
    CMethodQuantParam quant = m_settings.m_quant;
    if (bHasStandards())
        quant.m_standards.clear();
    for (const SPhotSample& standard : m_standards.Series().m_samples | std::views::take(quant.kMaxStandards))
    {
        const SPhotMeasurement& first = standard.m_measurements.front();
        quant.m_standards.push_back(
            {standard.m_sName, standard.m_sComment, standard.m_dConc, first.m_bManual, first.m_dManualValue});
    }
    return quant;
}

CScanDataObj CPhotometryRun::ScanOf(const CUVPhotometryData& series, int iSample, int iIndex) const
{
    return {.m_sName = series.Sample(iSample).m_sName,
            .m_sComment = series.Sample(iSample).m_sComment,
            .m_sDateTime = series.Measurement(iSample, iIndex).m_sDateTime,
            .m_run = m_settings.ToRunObj(),
            .m_iVial = series.Measurement(iSample, iIndex).m_iVial,
            .m_iYMode = static_cast<int>(m_settings.eGetYMode()),
            .m_x = series.Series().m_scanWavelengths,
            .m_y = series.ShownReadings(iSample, iIndex)};
}

CPhotParamsObj CPhotometryRun::ToRecord() const
{
    return {.m_sName = m_settings.m_sName,
            .m_sComment = m_settings.m_sComment,
            .m_sDateTime = GetDateTime(),
            .m_run = m_settings.ToRunObj(),
            .m_bComplete = m_settings.m_bComplete,
            .m_quant = ToCbor(m_settings.m_quant).toMap(),
            .m_iResultType = static_cast<int>(m_settings.m_iResultType),
            .m_iCalibDirection = static_cast<int>(m_settings.m_iDirection),
            .m_bConcRevision = m_settings.m_bConcRevision,
            .m_sWeightUnit = m_settings.m_sWeightUnit,
            .m_sSolventUnit = m_settings.m_sSolventUnit,
            .m_coords = m_settings.m_coords,
            .m_iStageStatistics = static_cast<int>(m_settings.m_iStageStatistics),
            .m_standards = m_standards.Series(),
            .m_unknowns = m_unknowns.Series(),
            .m_graph = m_graph};
}

void CPhotometryRun::vWrite(QIODevice& file) const
{
    if (CUVPhotFile(CMasterDirObj(FileType::Photometry), ToRecord()).bWrite(file))
        return;
    throw CFileException(CFileException::Cause::WriteFailed, sWrittenPath(file), file.errorString());
}
