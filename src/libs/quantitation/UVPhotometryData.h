#pragma once

#include "libs/files/PhotSeries.h"
#include "libs/processing/Curve.h"
#include "libs/quantitation/PhotSettings.h"

/// A series of a photometric run: its standards or its samples, with their readings.
///
/// A measurement is named by its sample and its index: the replicate, or the point on the XY stage, both from 0.
/// Results follow a change when the run is told to vRecalculate. What is not measured, or cannot be computed, is NaN.
class CUVPhotometryData
{
public:
    CUVPhotometryData(const CUVPhotometryData&) = delete;
    CUVPhotometryData& operator=(const CUVPhotometryData&) = delete;

    const SPhotSettings& Settings() const { return m_settings; }
    const SPhotSeries& Series() const { return m_series; }

    int iGetNumSamp() const { return static_cast<int>(m_series.m_samples.size()); }
    /// Replicates, or points on the stage.
    int iGetNumMeasurements() const { return m_series.m_iMeasurementsEach; }
    const SPhotSample& Sample(int iSample) const { return m_series.m_samples.at(iSample); }
    /// The name, the comment and the correction factors, to be changed.
    CUVSampleEntry& Entry(int iSample) { return m_series.m_samples.at(iSample); }
    const SPhotMeasurement& Measurement(int iSample, int iIndex) const;

    bool bIsMeasured(int iSample, int iIndex) const { return Measurement(iSample, iIndex).bIsMeasured(); }
    bool bIsSampleMeasured(int iSample) const;
    /// Whether the instrument has given anything; typed-in standards do not count.
    bool bHasReadings() const;
    /// Of the first measurement; empty without any.
    QString GetDateTime() const;

    /// The reading at one of the method's wavelengths, as it is shown.
    double dGetAbs(int iSample, int iIndex, int iWavelength) const;
    /// All readings of a measurement, as they are shown.
    std::vector<double> ShownReadings(int iSample, int iIndex) const;
    /// What is calibrated: the corrected reading, the peak's area or height, or the derivative.
    double dGetValue(int iSample, int iIndex) const { return m_values.at(iSample).at(iIndex); }

    // Measuring. Values are as the instrument library gives them, in the data mode.
    // Each replaces what the measurement held, and stamps it with the time and the autosampler's vial (0: none).

    /// One reading for each of the method's wavelengths. Those still missing at the end count as not computed.
    void vSetReadings(int iSample, int iIndex, std::vector<double> readings, int iVial = 0);
    /// The longest scan of a series gives the wavelengths of all; one that was cut short has no value.
    void vSetScan(int iSample, int iIndex, SCurve spectrum, int iVial = 0);

protected:
    CUVPhotometryData(const SPhotSettings& settings, SPhotSeries series);
    ~CUVPhotometryData() = default;

    void vInsert(int iSample, SPhotSample sample);
    void vErase(int iSample);

    const SPhotSettings& m_settings;
    SPhotSeries m_series;

private:
    void vSetMeasurement(int iSample, int iIndex, SPhotMeasurement measurement);
    double dComputeValue(int iSample, int iIndex) const;
    std::vector<double> ComputeValues(int iSample) const;

    std::vector<std::vector<double>> m_values; ///< Kept, as finding the peaks of every scan takes time.
};
