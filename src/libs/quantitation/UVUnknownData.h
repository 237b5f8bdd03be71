#pragma once

#include "libs/quantitation/UVPhotometryData.h"

/// Of the concentrations or ratios of a group of measurements.
struct SStatistics
{
    double dMean = kNoValue;
    double dSD = kNoValue;
};

/// Of the readings at one wavelength over the points of the XY stage.
struct SDistribution
{
    double dAverage = kNoValue;
    double dMax = kNoValue;
    double dMin = kNoValue;
    double dRange = kNoValue;
    double dThreeSigma = kNoValue;
};

/// The samples of a run, and their results.
class CUVUnknownData final : public CUVPhotometryData
{
public:
    CUVUnknownData(const SPhotSettings& settings, SPhotSeries series) : CUVPhotometryData(settings, std::move(series))
    {
    }

    /// 1 on the XY stage.
    int iGetNumRep() const { return m_settings.bIsOnStage() ? 1 : iGetNumMeasurements(); }
    /// The fewest measurements over which the statistics of these samples are taken.
    int iGetMinStatistics() const
    {
        return CMethodQuantParam::iFewestForStatistics(m_settings.bUsesSampleTable(), iGetNumRep());
    }

    /// Both answer the index of the new, unmeasured sample. See SPhotSample for the number.
    int iInsertSample(int iSample, int iNumber, const CUVSampleEntry& entry = {});
    int iAddSample(int iNumber, const CUVSampleEntry& entry = {})
    {
        return iInsertSample(iGetNumSamp(), iNumber, entry);
    }
    void vRemoveSample(int iSample) { vErase(iSample); }
    /// One more than the highest sample number.
    int iNextSampleNo() const;

    /// The sample's number, or "BLK", and its name.
    QString sGetUnkSampName(int iSample) const;
    /// Without a sample table, a sample that has no comment of its own has the run's.
    QString GetComment(int iSample) const;

    /// Computes the concentrations on this curve, or the ratios, and then the statistics.
    ///
    /// A blank shifts the values of the samples after it, so that its own lies on the curve at concentration 0.
    /// The statistics number says how many samples in a row, with all their replicates, form a group.
    void vCalcResults(const CCalibCurve& curve);

    /// The concentration or the ratio, as the run's result type says.
    double dGetResult(int iSample, int iRep) const;
    /// Only the last sample of a whole group has them, once every sample of the group has been measured, and only
    /// while statistics are on.
    std::optional<SStatistics> Statistics(int iSample) const;
    /// In percent.
    static double dCalcCV(double dMean, double dSD) { return dMean != 0 ? 100 * dSD / dMean : kNoValue; }

    /// Over the measured points of one sample, or of all.
    SDistribution Distribution(std::optional<int> sample, int iWavelength) const;

private:
    struct SSampleResults
    {
        std::vector<double> results;
        std::optional<SStatistics> statistics;
    };

    void vCalcStatistics();

    std::vector<SSampleResults> m_results;
};
