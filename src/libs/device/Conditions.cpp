#include "libs/device/Conditions.h"

#include "framework/Numbers.h"
#include "libs/device/Strings.h"

namespace
{

const QString kNm = "nm";
const QString kSpeedUnit = "nm/min";

QString sOnOff(bool bOn)
{
    return bOn ? "On" : "Off";
}

/// Writes the rows of one run for one reader.
class CRowWriter
{
public:
    CRowWriter(const CUVInstrParameters& params, const SPhotometryConditions* pPhotometry, ConditionsFor iReader)
        : p(params), m_pPhotometry(pPhotometry), m_iReader(iReader), m_bReport(iReader == ConditionsFor::Report),
          m_bFilePage(iReader == ConditionsFor::FilePage), m_bRecord(iReader == ConditionsFor::Record),
          m_bTime(!pPhotometry && params.m_iMeasMode == MeasMode::TimeScan),
          m_bScans(pPhotometry ? pPhotometry->bScans : !m_bTime), m_bFixed(pPhotometry && !m_bScans)
    {
    }

    ConditionRowList Conditions() &&
    {
        if (p.m_bOlderFile)
            return std::move(*this).Recorded();
        vRecordedRange();
        vSequence();
        vSlitAndDetector();
        vLampsAndBaseline();
        vNearInfrared();
        vVacuum();
        vCellAndSpeedChange();
        return std::move(m_aRows);
    }

    ConditionRowList Accessory() &&
    {
        if (p.m_bOlderFile)
            return {};
        if (p.m_iSamplingDevice == SamplingDevice::AutoSampler && !m_bRecord)
            vAutoSampler();
        else if (p.m_iSamplingDevice == SamplingDevice::Sipper)
            vSipper();
        else if (p.bHasTemperature())
        {
            vHeading("Cell");
            vRow("Temperature", "Temperature", sFixed(p.m_multiCell.m_dTemperature, 1), "C");
        }
        return std::move(m_aRows);
    }

private:
    /// What every file records of its range, after the data mode.
    void vRecordedRange()
    {
        vRow("DataMode", Setting::DataMode, p.GetDataModesTxt());
        if (m_bScans)
            vScanRange();
        else if (m_bTime)
            vTimeRange();
        else
            vWavelengths();
    }

    /// The rows of an older instrument's file: what it records, and then that nothing else was. The record serves
    /// each of the other items that it would serve as not recorded, since a data system asks for them by name.
    ConditionRowList Recorded() &&
    {
        vRecordedRange();
        vRow("SlitValue", "Slit Width", sFixed(p.m_dSlitWidth, 2), kNm);
        if (!m_bRecord)
        {
            vRow("OtherParameters", IDS_OTHER_PARAMETERS.sText(), IDS_NOT_RECORDED.sText());
            return std::move(m_aRows);
        }
        CUVInstrParameters present = p;
        present.m_bOlderFile = false;
        for (SConditionRow row : CRowWriter(present, m_pPhotometry, m_iReader).Conditions())
        {
            if (std::ranges::find(m_aRows, row.sKey, &SConditionRow::sKey) != m_aRows.end())
                continue;
            row.sValue = IDS_NOT_RECORDED.sText();
            m_aRows.push_back(std::move(row));
        }
        return std::move(m_aRows);
    }

    void vRow(const QString& sKey, const QString& sLabel, const QString& sValue, const QString& sUnit = {})
    {
        m_aRows.push_back({sKey, sLabel, sUnit.isEmpty() || m_bRecord ? sValue : sValue + ' ' + sUnit});
    }

    void vRow(const QString& sKey, Setting iSetting, const QString& sValue, const QString& sUnit = {})
    {
        if (p.bHas(iSetting))
            vRow(sKey, p.GetMehodParamName(iSetting), sValue, sUnit);
    }

    void vHeading(const QString& sText)
    {
        if (!m_bRecord)
            m_aRows.push_back({{}, sText, {}});
    }

    QString sWavelength(double dWL) const { return sFixed(dWL, p.iGetWavelengthPrecision()); }

    /// A spreadsheet would take "1/10" for a date.
    QString sQuoted(const QString& sText) const { return m_bRecord ? '\'' + sText : sText; }

    bool bIsMultiScan() const { return p.bIsMultiScan() && !m_bTime && !m_pPhotometry; }

    bool bListsVacuumSettings() const { return !m_pPhotometry || m_bFilePage; }

    void vSpeed(const QString& sKey, const QString& sChosen)
    {
        const QString sSpeed = bIsMultiScan() ? "Multi-scan" : sChosen;
        vRow(sKey, "Scan Speed", sSpeed, sSpeed.toDouble() > 0 ? kSpeedUnit : QString());
    }

    /// As the file records it; a file saved by an earlier version of this program did not keep it.
    QString sOlderSpeed() const
    {
        return p.m_dOlderScanSpeed > 0 ? QString::number(p.m_dOlderScanSpeed) : IDS_NOT_RECORDED.sText();
    }

    void vScanRange()
    {
        vRow("StartWavelength", Setting::StartWL, sWavelength(p.m_dStartWL), kNm);
        vRow("EndWavelength", Setting::EndWL, sWavelength(p.m_dEndWL), kNm);
        vSpeed("ScanSpeed", p.m_bOlderFile ? sOlderSpeed() : p.GetScanSpeedTxt());
        vRow("WaveScanSamplingIntervals", Setting::SampleInt,
             m_bRecord ? sWavelength(p.m_dSampleInt) : sFixed(p.m_dSampleInt, 4), kNm);
    }

    void vTimeRange()
    {
        vRow("MeasurementTime", Setting::ScanTime, QString::number(p.m_iScanTime), "s");
        vRow("Wavelength", Setting::TimeWL, sWavelength(p.m_dTimeWL), kNm);
        if (p.bIsMultiCellTimeScan() && !m_bFilePage)
        {
            vRow("CellCycleTime", "Cycle Time", sFixed(p.m_dTimeInterval, 1), "s");
            vRow("DwellTime", "Dwell Time", sFixed(p.m_multiCell.m_dDwellTime, 1), "s");
            vRow("AutoZeroMeasurementEachCycle", "Auto Zero each cycle", p.m_multiCell.GetZeroMode());
        }
        else
            vRow("TimeScanSamplingIntervals", Setting::TimeInterval, sFixed(p.m_dTimeInterval, 1), "s");
    }

    void vWavelengths()
    {
        constexpr int kWavelengthItems = 6;
        const std::vector<double>& aWavelengths = m_pPhotometry->aWavelengths;
        vRow("NumWavelengths", "Number of Wavelengths", QString::number(aWavelengths.size()));
        for (int i = 0; i < std::ssize(aWavelengths) && (i < kWavelengthItems || !m_bRecord); ++i)
        {
            vRow(QString("Wavelength%1").arg(i + 1), QString("Wavelength %1").arg(i + 1), sWavelength(aWavelengths[i]),
                 kNm);
        }
    }

    void vSequence()
    {
        vRow("Delay", Setting::Delay, QString::number(p.m_iDelay), "s");
        if (m_bScans && !m_pPhotometry)
        {
            vRow("CycleTime", Setting::CycleTime, sFixed(p.m_dCycleTime, 1), "min");
            vRow("Replicates", Setting::Replicates, QString::number(p.m_iReplicates));
        }
        if (m_bFixed && p.m_iModel != Model::Q4710 && !p.bHas(Feature::NearInfrared))
            return;
        vRow("AutoZeroBeforeEachRun", Setting::AutoZero, sOnOff(p.m_bZeroInst));
        if (p.m_bZeroInst && p.bValidParam(OptionalParam::AutoZeroWL))
            vRow("WavelengthOfAutoZeroBeforeEachRun", Setting::ZeroWL, sWavelength(p.m_dZeroWL), kNm);
    }

    void vSlitAndDetector()
    {
        if (m_bRecord)
            vRow("SlitMode", Setting::AutoSlit, p.GetVisSlitModeTxt());
        if (p.bHas(Setting::AutoSlit) && p.m_bAutoSlit)
            vRow("SlitValue", Setting::SlitWidth, p.GetVisSlitModeTxt());
        else if (p.bHas(Setting::Slit))
            vRow("SlitValue", Setting::Slit, p.GetSlitValuesTxt(), kNm);
        else
            vRow("SlitValue", Setting::SlitWidth, sFixed(p.m_dSlitWidth, 2), kNm);

        if (p.bHas(Feature::Vacuum) && !bListsVacuumSettings())
            return;
        if (p.m_bAutoPMT)
            vRow("PMTVoltage", Setting::PMTVoltage, p.GetPMTModeTxt());
        else if (p.bHas(Setting::SeparatePMT) && p.m_bSeparatePMT)
        {
            vRow("PMTVoltageS", "PMT Voltage (Sample)", QString::number(p.m_iPMTVoltageS), "V");
            vRow("PMTVoltageR", "PMT Voltage (Reference)", QString::number(p.m_iPMTVoltageR), "V");
        }
        else
            vRow("PMTVoltage", Setting::PMTVoltage, QString::number(p.m_iPMTVoltage), "V");
    }

    void vLampsAndBaseline()
    {
        vRow("SwitchingMode", Setting::LampChange, p.GetLightSrcSwitchingTxt());
        if (p.m_iLampChange == CUVInstrParameters::kAutoLampChange || p.m_iModel == Model::Q5210)
        {
            QString sChange = sWavelength(p.m_dLampChangeWL);
            if (p.bHas(Setting::LampChangeEndWL))
                sChange += (m_bRecord ? "-" : " nm-") + sWavelength(p.m_dLampChangeEndWL);
            vRow("SwitchWavelength", Setting::LampChangeWL, sChange, kNm);
        }
        if (m_bScans || !p.bHas(Feature::OwnZero))
            vRow("BaselineMode", Setting::Baseline, p.GetBaselineCorrectionTxt());

        if (!m_bFixed)
            vRow(m_bTime ? "TimeScanSmoothing" : "WaveScanSmoothing", Setting::Smoothing, p.GetSmoothingTxt());
        else if (p.m_iModel == Model::Q8800)
            vRow("IntegrationTime", "Integration Time", sFixed(m_pPhotometry->dIntegrationTime, 1), "s");

        vRow("D2Lamp", Setting::D2Lamp, sOnOff(p.m_bD2Lamp));
        vRow("WILamp", Setting::WILamp, sOnOff(p.m_bWILamp));
        vRow("RSReverse", Setting::RSReverse, sOnOff(p.m_bRSReverse));
        vRow("Attenuate", Setting::Attenuator, bIsMultiScan() ? "Multi-scan" : sQuoted(p.GetAttenuateTxt()));
        if (m_bScans)
            vRow("ZeroCorrect", Setting::PbsZero, sQuoted(p.GetPbsZeroTxt()));
        if (m_bScans && !m_pPhotometry && !m_bFilePage)
            vRow("MultiScan", Setting::MultiScan, sOnOff(p.m_bMultiScan));
    }

    void vNearInfrared()
    {
        if (!p.bHas(Feature::NearInfrared))
            return;
        vHeading("--- NIR ---");
        if (m_bScans && p.bHas(Setting::NirScanSpeed))
            vSpeed("NirScanSpeed", p.GetNirScanSpeedTxt());
        if (m_bRecord)
            vRow("NirSlitMode", "Slit Mode", p.GetNirSlitModeTxt());
        vRow("NirSlitValue", m_bFilePage ? "Slit Width" : "Slit",
             p.m_bAutoNirSlit ? p.GetNirSlitModeTxt() : sFixed(p.m_dNirSlitWidth, 1), p.m_bAutoNirSlit ? "" : kNm);
        vRow("Pbs", m_bFilePage ? "PbS Gain" : p.GetMehodParamName(Setting::PbsGain), p.GetPbsTxt());
        vRow("NirCorrect", Setting::NirCorrect, p.GetNirCorrectTxt());
        vRow("DTChangeWave", Setting::DetectorChangeWL, sFixed(p.m_dDetectorChangeWL, 1), kNm);
        if (p.bHas(Setting::NirLampMode))
            vRow("NirLampMode", m_bFilePage ? "Light Control mode" : "Light control", p.GetNirLampModeTxt());

        const bool bOwnInterval = m_bFilePage && !p.m_bAutoInterval;
        if (m_bReport || bOwnInterval)
            vHeading("--------------");
        if (bOwnInterval)
            vRow("UVVisSamplingInterval", "Sampling Interval (UV-Vis)", sWavelength(p.m_dSampleInt), kNm);
    }

    void vVacuum()
    {
        if (!p.bHas(Feature::Vacuum) || !bListsVacuumSettings())
            return;
        if (m_bScans && !m_pPhotometry)
            vRow("WaveScanSamplingMode", Setting::SamplingMode, p.GetSamplingModeTxt());
        vRow("VacuumInstrumentCompartment", "Instrument Compartment (Pa)", sPressureText(p.m_dInstrumentPressure));
        vRow("VacuumSampleCompartment", "Sample Compartment (Pa)", sPressureText(p.m_dSamplePressure));
    }

    void vCellAndSpeedChange()
    {
        if (!m_bFilePage && p.bHas(Setting::PathLength))
        {
            if (p.m_bPathCorrect)
                vRow("PathCorrect", "Path Correct", sOnOff(true));
            if (p.m_bShowPathLength)
                vRow("PathLength", Setting::PathLength, sFixed(p.m_dPathLength, 1), "mm");
        }
        if (m_bScans || m_bFilePage)
            vRow("DataInterval", Setting::DataInterval, p.GetInstDataIntervalTxt());
        if (m_bScans && p.bHas(Setting::UVSpeedChange) && p.m_bUVSpeedChange)
        {
            vHeading("--- UV Scan speed change function ---");
            vRow("SpeedChangeWavelength", Setting::SpeedChangeWL, sWavelength(p.m_dSpeedChangeWL), kNm);
            vSpeed("UVScanSpeed", p.GetUVScanSpeedTxt());
        }
    }

    void vAutoSampler()
    {
        const CRT900Parameters& rt900 = p.m_rt900;
        vHeading("RT-900");
        vRow("SyringeCapacity", "Syringe capacity", rt900.GetSyringeCapacityTxt(rt900.iGetCapacityIndex()), "ul");
        vRow("SyringeSpeed", "Syringe speed", rt900.GetSyringeSpeedTxt(rt900.m_iSyringeSpeed));
        vRow("FirstVial", "First vial", QString::number(rt900.m_iFirstVial));
        vRow("Volume", "Volume", sFixed(rt900.m_dVolume, 0), "ul");
        vRow("SamplerCycleTime", "Cycle time", sFixed(rt900.m_dCycleTime, 0), "min");
        vRow("NeedleWashings", "Number of needle washings", QString::number(rt900.m_iNeedleWashings));
        vRow("PortWashings", "Number of injection port washings", QString::number(rt900.m_iPortWashings));
    }

    void vSipper()
    {
        const CUVSipperParameters& sipper = p.m_sipper;
        vHeading("Sipper");
        vRow("SippingTime", "Sipping time", sFixed(sipper.m_dSippingTime, 1), "s");
        vRow("WaitTime", "Wait time", sFixed(sipper.m_dWaitTime, 1), "s");
        vRow("AirPurgeTime", "Air purge time", sFixed(sipper.m_dAirPurgeTime, 1), "s");
        if (p.bHasTemperature())
        {
            // Read by people, the setting has the one decimal of the cell temperature and of the status display.
            const QString sTemperature = sipper.GetTemperatureTxt(sipper.m_iTemperature);
            vRow("Temperature", "Temperature", m_bRecord ? sTemperature : sFixed(sTemperature.toDouble(), 1), "C");
        }
    }

    const CUVInstrParameters& p;
    const SPhotometryConditions* const m_pPhotometry;
    const ConditionsFor m_iReader;
    const bool m_bReport;
    const bool m_bFilePage;
    const bool m_bRecord;
    const bool m_bTime;
    const bool m_bScans; ///< A wavelength scan, or photometry by scanning.
    const bool m_bFixed; ///< Photometry at fixed wavelengths.
    ConditionRowList m_aRows;
};

} // namespace

ConditionRowList ConditionRows(const CUVInstrParameters& params, ConditionsFor iReader)
{
    return CRowWriter(params, nullptr, iReader).Conditions();
}

ConditionRowList ConditionRows(const CUVInstrParameters& params, const SPhotometryConditions& photometry,
                               ConditionsFor iReader)
{
    return CRowWriter(params, &photometry, iReader).Conditions();
}

ConditionRowList AccessoryRows(const CUVInstrParameters& params, ConditionsFor iReader)
{
    return CRowWriter(params, nullptr, iReader).Accessory();
}

std::vector<QStringList> MultiScanTable(const CUVInstrParameters& params)
{
    if (!params.bIsMultiScan())
        return {};
    std::vector<QStringList> aTable{{"From (nm)", "Scan Speed (nm/min)", "Attenuator"}};
    for (const SScanSegment& segment : params.m_aMultiScan)
    {
        aTable.push_back({sFixed(segment.dFromWL, params.iGetWavelengthPrecision()),
                          params.GetScanSpeedTxt(segment.iScanSpeed), params.GetAttenuateTxt(segment.iAttenuator)});
    }
    return aTable;
}

QString sRowsAsText(const ConditionRowList& aRows)
{
    QString sText;
    for (const SConditionRow& row : aRows)
        sText += row.sLabel + (row.bIsHeading() ? QString() : ":\t" + row.sValue) + '\n';
    return sText;
}

QString sPressureText(double dPressure)
{
    if (dPressure == CUVInstrParameters::kNoPressure || !std::isfinite(dPressure))
        return "*****";
    const QString sText = QString::number(dPressure, 'e', 1);
    const qsizetype iDigits = sText.indexOf('e') + 2;
    return sText.first(iDigits) + sText.sliced(iDigits).rightJustified(3, '0');
}
