#include "libs/quantitation/UVStandardData.h"

#include "libs/processing/LeastSquares.h"

namespace
{
bool bIsSame(double a, double b)
{
    return std::abs(a - b) < std::numeric_limits<double>::epsilon();
}

/// Of each group of standards that agree in concentration or in value, one counts.
bool bAreEnough(std::vector<CDoublePt> standards, CalibType iType, bool bForceZero)
{
    int iCount = 0;
    for (auto it = standards.begin(); it != standards.end(); ++it)
    {
        const bool bIsOrigin = iType == CalibType::Segmented && bForceZero && bIsSame(it->x, 0);
        const bool bRepeated = std::any_of(it + 1, standards.end(), [&](CDoublePt later) {
            return bIsSame(it->x, later.x) || bIsSame(it->y, later.y);
        });
        iCount += !bIsOrigin && !bRepeated;
    }
    return iCount >= iRequiredStandards(iType, bForceZero);
}
} // namespace

CUVStandardData::CUVStandardData(const SPhotSettings& settings, SPhotSeries series)
    : CUVPhotometryData(settings, std::move(series))
{
    vCalibrate();
}

std::vector<SCalibStandard> CUVStandardData::CalibStandards() const
{
    std::vector<SCalibStandard> standards;
    for (int iStandard = 0; iStandard < iGetNumSamp(); ++iStandard)
    {
        SCalibStandard& standard = standards.emplace_back(dGetConc(iStandard));
        for (int iRep = 0; iRep < iGetNumMeasurements(); ++iRep)
            if (const double dValue = dGetValue(iStandard, iRep);
                std::isfinite(dValue) && std::isfinite(standard.dConc))
                standard.values.push_back(dValue);
    }
    return standards;
}

void CUVStandardData::vCalibrate()
{
    const std::vector<SCalibStandard> standards = CalibStandards();
    const CMethodQuantParam& quant = m_settings.m_quant;
    m_curve = CCalibCurve::Fit(standards, quant.m_iCalibType, quant.m_bForceZero, m_settings.m_iDirection);

    // On a curve that passes through the standards the differences are rounding errors, which t would blow up.
    double dNoise = 0;
    for (const SCalibStandard& standard : standards)
        dNoise = std::max(dNoise, 1e-11 * std::abs(standard.dConc));

    m_checks.clear();
    std::vector<double> diffs;
    for (const SCalibStandard& standard : standards)
    {
        double dDiff = m_curve.dGetConc(dMean(standard.values)) - standard.dConc;
        if (std::abs(dDiff) < dNoise)
            dDiff = 0;
        if (std::isfinite(dDiff))
            diffs.push_back(dDiff);
        m_checks.push_back({dDiff, standard.dConc != 0 ? 100 * dDiff / standard.dConc : kNoValue});
    }
    if (const double dSD = dStandardDeviation(diffs); dSD > 0)
        for (SStandardCheck& check : m_checks)
            check.dTStat = check.dDiff / dSD;
}

bool CUVStandardData::bHasEnoughFor(CalibType iType, bool bForceZero) const
{
    std::vector<CDoublePt> points;
    for (const SCalibStandard& standard : CalibStandards())
        if (!standard.values.empty())
            points.push_back({standard.dConc, standard.values.back()});
    return bAreEnough(points, iType, bForceZero);
}

bool CUVStandardData::bHasEnoughWith(std::span<const double> concs) const
{
    std::vector<CDoublePt> points;
    for (int iStandard = 0; iStandard < iGetNumSamp(); ++iStandard)
        if (bIsSampleMeasured(iStandard))
            points.push_back({concs[iStandard], kNoValue});
    return bAreEnough(points, m_settings.m_quant.m_iCalibType, m_settings.m_quant.m_bForceZero);
}
