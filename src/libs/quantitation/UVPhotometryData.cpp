#include "libs/quantitation/UVPhotometryData.h"

#include "framework/Numbers.h"
#include "libs/quantitation/Reading.h"

namespace
{
std::vector<double> ValuesAt(SCurve spectrum, CValueSpan wavelengths)
{
    std::vector<double> values;
    for (const double dWavelength : wavelengths)
        values.push_back(ValueAt(spectrum, dWavelength).value_or(kNoValue));
    return values;
}
} // namespace

CUVPhotometryData::CUVPhotometryData(const SPhotSettings& settings, SPhotSeries series)
    : m_settings(settings), m_series(std::move(series))
{
    for (int iSample = 0; iSample < iGetNumSamp(); ++iSample)
        m_values.push_back(ComputeValues(iSample));
}

const SPhotMeasurement& CUVPhotometryData::Measurement(int iSample, int iIndex) const
{
    return Sample(iSample).m_measurements.at(iIndex);
}

bool CUVPhotometryData::bIsSampleMeasured(int iSample) const
{
    return std::ranges::any_of(Sample(iSample).m_measurements, &SPhotMeasurement::bIsMeasured);
}

bool CUVPhotometryData::bHasReadings() const
{
    return std::ranges::any_of(m_series.m_samples, [](const SPhotSample& sample) {
        return std::ranges::any_of(sample.m_measurements, [](const auto& one) { return !one.m_readings.empty(); });
    });
}

QString CUVPhotometryData::GetDateTime() const
{
    for (const SPhotSample& sample : m_series.m_samples)
        for (const SPhotMeasurement& measurement : sample.m_measurements)
            if (!measurement.m_sDateTime.isEmpty())
                return measurement.m_sDateTime;
    return {};
}

double CUVPhotometryData::dGetAbs(int iSample, int iIndex, int iWavelength) const
{
    const std::vector<double>& readings = Measurement(iSample, iIndex).m_readings;
    return iWavelength < std::ssize(readings) ? m_settings.dShownReading(readings[iWavelength]) : kNoValue;
}

std::vector<double> CUVPhotometryData::ShownReadings(int iSample, int iIndex) const
{
    std::vector<double> readings = Measurement(iSample, iIndex).m_readings;
    for (double& dReading : readings)
        dReading = m_settings.dShownReading(dReading);
    return readings;
}

void CUVPhotometryData::vSetReadings(int iSample, int iIndex, std::vector<double> readings, int iVial)
{
    readings.resize(m_settings.m_quant.m_wavelengths.size(), kNoValue);
    vSetMeasurement(iSample, iIndex,
                    {.m_readings = std::move(readings), .m_sDateTime = GetCurrentDateTimeString(), .m_iVial = iVial});
}

void CUVPhotometryData::vSetScan(int iSample, int iIndex, SCurve spectrum, int iVial)
{
    if (spectrum.x.size() > m_series.m_scanWavelengths.size())
    {
        const std::vector<double> earlier =
            std::exchange(m_series.m_scanWavelengths, {spectrum.x.begin(), spectrum.x.end()});
        for (int iOther = 0; iOther < iGetNumSamp(); ++iOther)
        {
            for (SPhotMeasurement& other : m_series.m_samples[iOther].m_measurements)
                if (!other.m_readings.empty())
                    other.m_readings = ValuesAt({earlier, other.m_readings}, spectrum.x);
            m_values[iOther] = ComputeValues(iOther);
        }
    }
    vSetMeasurement(iSample, iIndex,
                    {.m_readings = ValuesAt(spectrum, m_series.m_scanWavelengths),
                     .m_sDateTime = GetCurrentDateTimeString(),
                     .m_iVial = iVial});
}

void CUVPhotometryData::vInsert(int iSample, SPhotSample sample)
{
    sample.m_measurements.resize(iGetNumMeasurements());
    m_series.m_samples.insert(m_series.m_samples.begin() + iSample, std::move(sample));
    m_values.insert(m_values.begin() + iSample, ComputeValues(iSample));
}

void CUVPhotometryData::vErase(int iSample)
{
    m_series.m_samples.erase(m_series.m_samples.begin() + iSample);
    m_values.erase(m_values.begin() + iSample);
}

void CUVPhotometryData::vSetMeasurement(int iSample, int iIndex, SPhotMeasurement measurement)
{
    m_series.m_samples.at(iSample).m_measurements.at(iIndex) = std::move(measurement);
    m_values[iSample][iIndex] = dComputeValue(iSample, iIndex);
}

double CUVPhotometryData::dComputeValue(int iSample, int iIndex) const
{
    const SPhotMeasurement& measurement = Measurement(iSample, iIndex);
    if (measurement.m_bManual)
        return measurement.m_dManualValue;

    const CMethodQuantParam& quant = m_settings.m_quant;
    const std::vector<double> readings = ShownReadings(iSample, iIndex);
    if (!quant.bScans())
        return dCorrectedReading(quant.m_wavelengths, readings);
    // Part of a band would give a plausible but wrong area.
    return readings.empty() || !bAllFinite(readings) ? kNoValue
                                                     : dValueOfSpectrum({m_series.m_scanWavelengths, readings}, quant);
}

std::vector<double> CUVPhotometryData::ComputeValues(int iSample) const
{
    std::vector<double> values;
    for (int iIndex = 0; iIndex < iGetNumMeasurements(); ++iIndex)
        values.push_back(dComputeValue(iSample, iIndex));
    return values;
}
