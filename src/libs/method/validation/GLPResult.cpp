#include "libs/method/validation/GLPResult.h"

#include "framework/Fields.h"
#include "libs/device/Strings.h"

namespace
{
void vJudgementField(CFields& f, GLPJudgement& iJudgement)
{
    f("Judgement", iJudgement, GLPJudgement::None, GLPJudgement::NotMeasurable);
}
} // namespace

QString sGetGLPResultText(GLPJudgement iJudgement)
{
    return QStringList{"---", "OK", "NG", "Not measurable"}.value(static_cast<int>(iJudgement));
}

GLPJudgement Collected(GLPJudgement iWhole, GLPJudgement iPart)
{
    const bool bKeeps = iPart == GLPJudgement::None || (iPart == GLPJudgement::Ok && iWhole != GLPJudgement::None);
    return bKeeps ? iWhole : iPart;
}

void SGLPItem::vFields(CFields& f)
{
    f("Name", m_sName);
    f("Data", m_sData);
    f("Detail", m_sDetail);
    f("Scope", m_sScope);
    vJudgementField(f, m_iJudgement);
}

void SGLPReading::vFields(CFields& f)
{
    f("Value", m_sValue);
    f("Rated", m_sRated);
    f("Diff", m_sDiff);
    f("Scope", m_sScope);
    vJudgementField(f, m_iJudgement);
}

GLPJudgement SGLPDataSet::iJudgement() const
{
    GLPJudgement iWhole = GLPJudgement::None;
    for (const SGLPReading& reading : m_readings)
        iWhole = Collected(iWhole, reading.m_iJudgement);
    return iWhole;
}

void SGLPDataSet::vFields(CFields& f)
{
    f("Name", m_sName);
    f("Readings", m_readings);
}

void CGLPResult::vFields(CFields& f)
{
    f("Type", m_iType, GLPType::D2At656, GLPType::JPPhotAccuracy);
    vJudgementField(f, m_iJudgement);
    f("Name", m_sName);
    f("FileName", m_sFileName);
    f("OptionName", m_sOptionName);
    f("Measured", m_sMeasured);
    f("SignalLevel", m_iSignalLevel);
    f("Items", m_items);
    f("Wavelengths", m_wavelengths);
    f("Unit", m_sUnit);
    f("Sets", m_sets);
    f("Parts", m_parts);
}

QString sMeasuredText(const CGLPResult& result)
{
    return result.m_sMeasured.isEmpty() ? IDS_NOT_RECORDED.sText() : result.m_sMeasured;
}
