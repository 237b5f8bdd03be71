#include "libs/spectrum/UVTimeData.h"

#include "libs/files/DispParamObj.h"
#include "libs/processing/LineFit.h"
#include "libs/spectrum/ScanTables.h"
#include "libs/utility/NumberText.h"

QString CUVTimeData::sGraphName() const
{
    const QString sName = CUVScanData::sGraphName();
    return m_iCell > 0 ? (sName + " Cell " + QString::number(m_iCell)).trimmed() : sName;
}

void CUVTimeData::vSetKinetics(double dStartTime, double dEndTime, double dKFactor)
{
    m_kineticRange = {dStartTime, dEndTime};
    m_dKFactor = dKFactor;
}

CUVKineticData CUVTimeData::KineticData() const
{
    const CDoubleRange covered = GetXValueRange();
    const CDoubleRange asked = m_kineticRange.dSpan() > 0 ? m_kineticRange : covered;
    const CDoubleRange common = asked.Intersection(covered);
    const CDoubleRange range = common.dSpan() > 0 ? common : asked;

    CUVKineticData result{range.dLow, range.dHigh, m_dKFactor};
    if (const auto rate = Kinetics(Curve(), range.dLow, range.dHigh, m_dKFactor))
    {
        result.dSlope = rate->dSlopePerMinute;
        result.dIntercept = rate->line.dIntercept;
        result.dActivity = rate->dActivity;
        result.dR = rate->line.r.value_or(kNoValue);
        result.dR2 = result.dR * result.dR;
    }
    return result;
}

QString CUVTimeData::sFormatKinetic(double dValue) const
{
    return bIsComputed(dValue) ? UVSIGNIFICANTSTR(dValue, iGetYPrecision() + 1) : sFormatY(dValue);
}

QString CUVTimeData::sFormatCorrelation(double dValue) const
{
    return sShortOfOne(dValue, sFormatKinetic(dValue), iGetYPrecision() + 1);
}

void CUVTimeData::vInitEvaluation(const CDispParamObj& display)
{
    CUVScanData::vInitEvaluation(display);
    vSetKinetics(display.m_dKineticStart, display.m_dKineticEnd, display.m_dKFactor);
}

void CUVTimeData::vStoreEvaluation(CDispParamObj& display) const
{
    CUVScanData::vStoreEvaluation(display);
    display.m_dKineticStart = m_kineticRange.dLow;
    display.m_dKineticEnd = m_kineticRange.dHigh;
    display.m_dKFactor = m_dKFactor;
}

void CUVTimeData::vAddResults(CScanReport& report) const
{
    if (ReportParam().m_bKinetics && !bIsDerivative())
        report.push_back(KineticsBlock({this}));
}
