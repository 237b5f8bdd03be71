#include "libs/method/UVMethod.h"

#include "framework/Fields.h"
#include "libs/method/MethodOptions.h"
#include "libs/method/Strings.h"
#include "libs/processing/ColorCalcProc.h"

#include <QFileInfo>
#include <algorithm>

namespace
{

CMethodCheck CheckSaving(const CUVSampleEntry& sample)
{
    if (!sample.m_bAutoFile)
        return {};
    if (!QFileInfo(sFolderOf(sample.m_sFilePath)).isAbsolute())
        return SMethodFault{MethodField::FilePath, "Choose the folder in which the results are to be saved."};
    if (!sample.m_bNameAsFile && sFileName(sample.m_sFilePath).isEmpty())
        return SMethodFault{MethodField::FilePath, IDS_INPUT_FILE_NAME};
    return {};
}

} // namespace

std::vector<SMeasurementType> MeasurementTypes(Model iModel)
{
    std::vector<SMeasurementType> types{
        {"Wavelength Scan", MeasMode::WavelengthScan},
        {"Time Scan", MeasMode::TimeScan},
        {"Photometry", MeasMode::Photometry},
    };
    if (bModelHas(iModel, Feature::XYStage))
        types.push_back({"XY Photometry", MeasMode::XYPhotometry});
    types.push_back({"Color Calculation", MeasMode::WavelengthScan, OptionMode::Color});
    types.push_back({"Applied Measurement", MeasMode::WavelengthScan, OptionMode::Appli});
    types.push_back({"Nucleic Acid Measurement", MeasMode::WavelengthScan, OptionMode::DNA});
    types.push_back({"GLP/GMP", MeasMode::WavelengthScan, OptionMode::GLP});
    return types;
}

CUVMethod::CUVMethod(Model iModel, int iInstType) : m_instr(iModel)
{
    m_instr.m_iInstType = iInstType;
    m_instr.m_bCanUse12Cell = m_instr.bHas(Feature::TwelveCell);
    m_monitor.m_yRange = CMethodMonitorParam::DefaultYRange(m_instr.m_iDataMode);
    m_report.m_listRange = CDoubleRange::Ordered(m_instr.m_dEndWL, m_instr.m_dStartWL);
    m_report.m_lfPrintFont = CDefaultPrintLogFont();
    m_glp = CUVGLPCalcParam(m_instr);

    const double dWavelength = m_instr.m_dTimeWL;
    m_quant.m_wavelengths = {dWavelength};
    m_quant.m_dPeakApex = m_quant.m_dDerivWL = m_report.m_listRange.dClamp(dWavelength);
}

bool CUVMethod::bIsPhotometry() const
{
    return iGetMeasMode() == MeasMode::Photometry || iGetMeasMode() == MeasMode::XYPhotometry;
}

bool CUVMethod::bScansWavelengths() const
{
    return bIsPhotometry() ? m_quant.bScans() : iGetMeasMode() == MeasMode::WavelengthScan;
}

bool CUVMethod::bVisitsPoints() const
{
    return m_instr.m_iSamplingDevice == SamplingDevice::XYStage && iGetMeasMode() != MeasMode::TimeScan;
}

std::optional<SMeasurementType> CUVMethod::MeasurementType() const
{
    // An option that has no entry of its own, such as a validation check's time scan, goes by the entry of its
    // measurement mode.
    std::optional<SMeasurementType> found;
    for (const SMeasurementType& type : MeasurementTypes(iGetModel()))
        if (type.iMeasMode == iGetMeasMode() && (!found || type.iOptionMode == m_iOptionMode))
            found = type;
    return found;
}

void CUVMethod::vSetMeasurementType(const SMeasurementType& type)
{
    m_instr.m_iMeasMode = type.iMeasMode;
    m_iOptionMode = type.iOptionMode;
    m_bSolarPaintScan &= m_iOptionMode == OptionMode::Appli;
    if (type.iMeasMode == MeasMode::XYPhotometry)
        vSetSamplingDevice(SamplingDevice::XYStage);
    else if (type.iMeasMode == MeasMode::Photometry && m_instr.m_iSamplingDevice == SamplingDevice::XYStage)
        vSetSamplingDevice(SamplingDevice::None);
}

void CUVMethod::vSetSamplingDevice(SamplingDevice iDevice)
{
    m_instr.m_iSamplingDevice = iDevice;
    if (bNeedsSampleTable())
        m_instr.m_bUseSampleTable = true;
    if (bIsPhotometry())
        m_instr.m_iMeasMode = iDevice == SamplingDevice::XYStage ? MeasMode::XYPhotometry : MeasMode::Photometry;

    // The stage maps the readings themselves.
    if (iGetMeasMode() == MeasMode::XYPhotometry)
    {
        m_quant.m_iQuantType = QuantType::Wavelength;
        m_quant.m_iCalibType = CalibType::None;
    }
}

void CUVMethod::vSetUsualScan()
{
    const bool bVisible = m_iOptionMode == OptionMode::Color || m_iOptionMode == OptionMode::Appli;
    if (!bVisible && m_iOptionMode != OptionMode::DNA)
        return;

    if (bVisible ? !bIsPercentMode(m_instr.m_iDataMode) : m_instr.m_iDataMode != YMode::Absorbance)
    {
        m_instr.m_iDataMode = bVisible ? YMode::Transmittance : YMode::Absorbance;
        m_monitor.m_yRange = CMethodMonitorParam::DefaultYRange(m_instr.m_iDataMode);
    }

    const CDoubleRange usual = bVisible ? CDoubleRange{kColorFirstWL, kColorLastWL} : CDoubleRange{220, 350};
    const CDoubleRange possible{m_instr.dGetMinWL(), m_instr.dGetMaxWL()};
    const auto bIsWithin = [&](CDoubleRange range) {
        return range.bContains(usual.dLow) && range.bContains(usual.dHigh);
    };
    if (bIsWithin(possible) && !bIsWithin(CDoubleRange::Ordered(m_instr.m_dEndWL, m_instr.m_dStartWL)))
    {
        m_instr.m_dStartWL = usual.dHigh;
        m_instr.m_dEndWL = usual.dLow;
        m_report.vSetListRange(usual);
    }
}

bool CUVMethod::bNeedsSampleTable() const
{
    return m_instr.m_iSamplingDevice == SamplingDevice::AutoSampler ||
           m_instr.m_iSamplingDevice == SamplingDevice::XYStage;
}

void CUVMethod::vSetXYStageParam(CXYStageParam stage)
{
    m_xyStage = std::move(stage);
    m_instr.m_iSampleHolder = m_xyStage.m_iSampleHolder;
}

CUVInstrParameters CUVMethod::ScanParameters() const
{
    CUVInstrParameters instr = m_instr;
    if (bScansWavelengths())
        instr.m_iMeasMode = MeasMode::WavelengthScan;
    instr.vCalculateNumberOfSamples();
    return instr;
}

CRunConditions CUVMethod::RunConditions() const
{
    CRunConditions run;
    run.m_sOperator = m_sOperator;
    run.m_sAccessory = m_sAccessory;
    run.m_sMethodFile = m_sFileName;
    run.m_bSolarPaintScan = m_bSolarPaintScan;
    run.m_report = m_report;
    run.m_instr = ScanParameters();
    run.m_instr.m_iMeasMode = iGetMeasMode();
    run.m_instr.m_sAbsUnit = CDataDisplayOptions().GetAbsUnit();
    return run;
}

void CUVMethod::vSetRunConditions(const CRunConditions& run)
{
    const CUVInstrParameters attached = std::exchange(m_instr, run.m_instr);
    m_sAccessory = run.m_sAccessory;
    m_sFileName = run.m_sMethodFile;
    m_bSolarPaintScan = run.m_bSolarPaintScan;
    m_report = run.m_report;
    if (m_instr.m_iDataMode != attached.m_iDataMode)
        m_monitor.m_yRange = CMethodMonitorParam::DefaultYRange(m_instr.m_iDataMode);
    vFitToInstrument(attached);
}

void CUVMethod::vFitToInstrument(const CUVInstrParameters& attached)
{
    m_instr.m_iInstType = attached.m_iInstType;
    m_instr.m_iRevision = attached.m_iRevision;
    m_instr.m_bCanUse12Cell = attached.m_bCanUse12Cell;
    m_instr.m_iSampleHolder = m_xyStage.m_iSampleHolder;
    vSetSamplingDevice(attached.m_iSamplingDevice);
}

CMethodCheck CUVMethod::Check() const
{
    if (!MeasurementType())
        return SMethodFault{MethodField::MeasurementType, "This model does not offer the measurement type."};
    if (auto fault = m_iOptionMode == OptionMode::GLP ? m_glp.Check(m_instr) : CheckSaving(m_sample))
        return fault;

    const CUVInstrParameters instr = ScanParameters();
    if (const auto fault = instr.Check())
        return SMethodFault{fault->iSetting, fault->sMessage};
    if (m_bSolarPaintScan && instr.m_iDataMode != YMode::Reflectance)
        return SMethodFault{Setting::DataMode, "A paint scan is measured in %R."};
    if (m_bSolarPaintScan && !m_process.ProcessList().empty())
        return SMethodFault{MethodField::Steps, "A paint scan cannot be processed."};
    if (auto fault = bIsPhotometry() ? m_quant.Check(instr) : m_process.Check(instr))
        return fault;
    if (!(m_monitor.m_yRange.dSpan() > 0))
        return SMethodFault{MethodField::YRange, "The scale must run from a lower to a higher value."};
    return m_report.Check(!bIsPhotometry());
}

void CUVMethod::vFields(CFields& f)
{
    f("Operator", m_sOperator);
    f("Accessory", m_sAccessory);
    f("OptionMode", m_iOptionMode, OptionMode::None, OptionMode::GLP);
    f("SolarPaintScan", m_bSolarPaintScan);
    f("Sample", m_sample);
    f("Quantitation", m_quant);
    f("Processing", m_process);
    f("Monitor", m_monitor);
    f("Report", m_report);
    f("Applied", m_appli);
    f("Color", m_color);
    f("DNA", m_dna);
    f("GLP", m_glp);
    f("XYStage", m_xyStage);
    f("XYStageManual", m_bXYStageManual);
}
