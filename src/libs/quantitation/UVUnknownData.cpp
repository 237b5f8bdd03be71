#include "libs/quantitation/UVUnknownData.h"

#include "libs/processing/LeastSquares.h"
#include "libs/quantitation/Reading.h"
#include "libs/quantitation/Strings.h"
#include "libs/spectrum/ScanReport.h"

namespace
{
/// The value to twelve digits of itself or of the scale. The errors of the arithmetic must not carry a
/// concentration that lies on a limit across it.
double dWithoutNoise(double dValue, double dScale)
{
    const double dFactor = std::pow(10, 11 - std::floor(std::log10(std::fmax(std::abs(dValue), std::abs(dScale)))));
    return std::isnormal(dFactor) ? std::round(dValue * dFactor) / dFactor : dValue;
}
} // namespace

int CUVUnknownData::iInsertSample(int iSample, int iNumber, const CUVSampleEntry& entry)
{
    SPhotSample sample{entry};
    sample.m_iNumber = iNumber;
    vInsert(iSample, std::move(sample));
    return iSample;
}

int CUVUnknownData::iNextSampleNo() const
{
    int iHighest = 0;
    for (const SPhotSample& sample : m_series.m_samples)
        iHighest = std::max(iHighest, sample.m_iNumber);
    return iHighest + 1;
}

QString CUVUnknownData::sGetUnkSampName(int iSample) const
{
    const SPhotSample& sample = Sample(iSample);
    const QString sNumber = sample.bIsBlank() ? IDS_BLK.sText() : QString::number(sample.m_iNumber);
    return sample.m_sName.isEmpty() ? sNumber : sNumber + ' ' + sAsCell(sample.m_sName);
}

QString CUVUnknownData::GetComment(int iSample) const
{
    const QString& sOwn = Sample(iSample).m_sComment;
    return sOwn.isEmpty() && !m_settings.bUsesSampleTable() ? m_settings.m_sComment : sOwn;
}

void CUVUnknownData::vCalcResults(const CCalibCurve& curve)
{
    m_results.assign(iGetNumSamp(), {});
    if (m_settings.m_iResultType == ResultType::None)
        return;

    const bool bRatios = m_settings.m_iResultType == ResultType::Ratio;
    const double dIntercept = bRatios ? 0 : curve.dGetConc(0);
    double dShift = 0;
    for (int iSample = 0; iSample < iGetNumSamp(); ++iSample)
    {
        const SPhotSample& sample = Sample(iSample);
        // Only a blank's first replicate is reported, so only that may enter a result.
        if (sample.bIsBlank() && std::isfinite(dGetValue(iSample, 0)))
            dShift = curve.dGetValue(0) - dGetValue(iSample, 0);
        const double dFactor = m_settings.bCorrectsConc() && !sample.bIsBlank() ? sample.dGetCorrection() : 1;

        for (int iRep = 0; iRep < iGetNumMeasurements(); ++iRep)
        {
            const double dResult = bRatios ? dRatioOfReadings(ShownReadings(iSample, iRep), m_settings.m_quant)
                                           : dFactor * curve.dGetConc(dGetValue(iSample, iRep) + dShift);
            m_results[iSample].results.push_back(dWithoutNoise(dResult, dFactor * dIntercept));
        }
    }
    if (m_settings.m_quant.m_bStatistics)
        vCalcStatistics();
}

void CUVUnknownData::vCalcStatistics()
{
    const auto addResults = [this](int iSample, std::vector<double>& results) {
        for (int iRep = 0; iRep < iGetNumMeasurements(); ++iRep)
            if (bIsMeasured(iSample, iRep))
                results.push_back(dGetResult(iSample, iRep));
    };
    const auto close = [this](int iSample, const std::vector<double>& results) {
        if (!results.empty())
            m_results[iSample].statistics = {dMean(results), dStandardDeviation(results)};
    };

    const int iGroupSize = std::max(m_settings.m_quant.m_iStatisticsNum, iGetMinStatistics());
    std::vector<double> group;
    int iMembers = 0;
    // A group that waits for a sample has none yet, as in a series that is still running.
    bool bAllMeasured = true;
    for (int iSample = 0; iSample < iGetNumSamp(); ++iSample)
    {
        if (Sample(iSample).m_iNumber > 0)
        {
            const std::size_t iBefore = group.size();
            addResults(iSample, group);
            bAllMeasured = bAllMeasured && group.size() > iBefore;
            if (++iMembers % iGroupSize == 0)
            {
                if (std::exchange(bAllMeasured, true))
                    close(iSample, group);
                group.clear();
            }
        }
        else if (!Sample(iSample).bIsBlank() && iGetNumRep() > 1)
        {
            // An interrupt sample has nothing to do with its neighbours.
            std::vector<double> own;
            addResults(iSample, own);
            close(iSample, own);
        }
    }
}

double CUVUnknownData::dGetResult(int iSample, int iRep) const
{
    const bool bComputed = iSample < std::ssize(m_results) && iRep < std::ssize(m_results[iSample].results);
    return bComputed ? m_results[iSample].results[iRep] : kNoValue;
}

std::optional<SStatistics> CUVUnknownData::Statistics(int iSample) const
{
    return iSample < std::ssize(m_results) ? m_results[iSample].statistics : std::nullopt;
}

SDistribution CUVUnknownData::Distribution(std::optional<int> sample, int iWavelength) const
{
    std::vector<double> readings;
    for (int iSample = sample.value_or(0); iSample <= sample.value_or(iGetNumSamp() - 1); ++iSample)
        for (int iPoint = 0; iPoint < iGetNumMeasurements(); ++iPoint)
            if (bIsMeasured(iSample, iPoint))
                readings.push_back(dGetAbs(iSample, iPoint, iWavelength));
    if (readings.empty() || !bAllFinite(readings))
        return {};
    const CDoubleRange range = *ValueRange(readings);
    return {dMean(readings), range.dHigh, range.dLow, range.dSpan(), 3 * dStandardDeviation(readings)};
}
