// The quantitation files of the older instruments.

#include "libs/method/LegacyRun.h"
#include "libs/quantitation/PhotometryRun.h"
#include "libs/quantitation/Reading.h"

namespace
{
// The codes of a Q-8500 file.
constexpr int kCalibTypeConc = 1;
constexpr int kCalibTypeRatio = 2;
constexpr int kOrderTypeManual = 4;

void vTakeCalibration(SPhotSettings& settings, const CLegacyQuantFile& file)
{
    CMethodQuantParam& quant = settings.m_quant;
    const bool bHasStandards = !file.m_standardConcs.empty();
    // With standards the code of entered coefficients reads as the segmented type, and the standards' curve holds.
    quant.m_iCalibType = bHasStandards ? static_cast<CalibType>(file.m_iCalibOrderType) : CalibType::None;
    settings.m_iResultType = file.m_iCalibType == kCalibTypeConc ? ResultType::Calibration : ResultType::None;

    if (file.m_iCalibType == kCalibTypeRatio)
    {
        settings.m_iResultType = ResultType::Ratio;
        quant.m_iQuantType = QuantType::Ratio;
        quant.m_iRatioOperand = RatioOperand::Times;
        quant.m_kFactors = {1, 1, 1};
    }
    else if (file.m_iCalibOrderType == kOrderTypeManual && file.m_iCalibType != 0)
    {
        settings.m_iResultType = ResultType::Calibration;
        quant.m_bManualCalib = !bHasStandards;
        quant.m_coefficients = file.m_coefficients;
        if (!bHasStandards)
            quant.m_iCalibType = static_cast<CalibType>(file.m_iCalibType);
    }
}

SPhotSettings SettingsOf(const CLegacyQuantFile& file)
{
    SPhotSettings settings{ToConditions(file)};
    settings.m_sName = file.m_sName;

    CMethodQuantParam& quant = settings.m_quant;
    quant.m_wavelengths = file.m_wavelengths;
    quant.m_sConcUnit = file.m_sConcUnit;
    quant.m_iConcPrecision = std::clamp(file.m_iConcPrecision, CUVInstrParameters::iGetMinConcDecimalPlace(),
                                        CUVInstrParameters::iGetMaxConcDecimalPlace());
    quant.m_iStandardReplicates = quant.m_iSampleReplicates = file.m_iReplicates;
    quant.m_iStatisticsNum = std::clamp(file.m_iStatisticsNum, quant.iGetMinStatistics(settings.bUsesSampleTable()),
                                        CUVInstrParameters::iGetMaxStatistics());
    // These files know no limits, so nothing in them is HIGH or LOW that can be a concentration.
    quant.m_dHiLimit = CMethodQuantParam::kConcentrations.dHigh;

    quant.m_iCalibType = CalibType::First;
    settings.m_iResultType = ResultType::Calibration;
    if (file.m_line == LegacyLine::Q86X)
        vTakeCalibration(settings, file);
    return settings;
}

/// The samples of a series, each measurement with its readings out of the file's flat list.
SPhotSeries SeriesOf(const CLegacyQuantFile& file, CValueSpan values)
{
    SPhotSeries series{.m_iMeasurementsEach = file.m_iReplicates};
    const std::size_t uWavelengths = file.m_wavelengths.size();
    while (!values.empty())
    {
        SPhotSample& sample = series.m_samples.emplace_back();
        sample.m_iNumber = static_cast<int>(series.m_samples.size());
        for (int iRep = 0; iRep < file.m_iReplicates; ++iRep, values = values.subspan(uWavelengths))
            sample.m_measurements.push_back({.m_readings = {values.begin(), values.begin() + uWavelengths}});
        if (file.m_line == LegacyLine::Q86X)
            sample.m_measurements.front().m_sDateTime = file.m_sDateTime;
    }
    return series;
}

SPhotSeries StandardsOf(const CLegacyQuantFile& file)
{
    SPhotSeries series = SeriesOf(file, file.m_standardValues);
    for (SPhotSample& standard : series.m_samples)
    {
        standard.m_dConc = file.m_standardConcs[standard.m_iNumber - 1];
        for (SPhotMeasurement& measurement : standard.m_measurements)
        {
            measurement.m_bManual = true;
            measurement.m_dManualValue =
                dCorrectedReading(file.m_wavelengths, std::exchange(measurement.m_readings, {}));
        }
    }
    return series;
}

SPhotSeries UnknownsOf(const CLegacyQuantFile& file)
{
    SPhotSeries series = SeriesOf(file, file.m_sampleValues);
    for (SPhotSample& sample : series.m_samples)
    {
        sample.m_iNumber = file.m_sampleNumbers[sample.m_iNumber - 1];
        if (file.m_line == LegacyLine::Q86X)
            sample.m_sName = file.m_sName;
    }
    return series;
}
} // namespace

CPhotometryRun::CPhotometryRun(const CLegacyQuantFile& file)
    : m_settings(SettingsOf(file)), m_standards(m_settings, StandardsOf(file)), m_unknowns(m_settings, UnknownsOf(file))
{
    vRecalculate();
}
