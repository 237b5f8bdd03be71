#include "libs/method/validation/GLPMethods.h"

#include "framework/File.h"
#include "framework/Numbers.h"
#include "libs/method/MethodFileDialogs.h"
#include "libs/method/ProtectedMethods.h"
#include "libs/method/Strings.h"

#include <QDir>

namespace
{
void vSetSlit(CUVInstrParameters& instr, double dWidth)
{
    instr.m_dSlitWidth = instr.Info().slitWidths.dClamp(dWidth);
    if (instr.bHas(Feature::SlitList))
        instr.m_iSlit = iNearestChoice(instr.Info().aSlitWidths, dWidth, false);
}

void vScan(CUVMethod& method, double dSpeed, double dInterval)
{
    CUVInstrParameters& instr = method.m_instr;
    instr.m_iScanSpeed = iNearestChoice(instr.Info().aScanSpeeds, dSpeed, false);
    instr.m_dSampleInt = instr.Limits(Setting::SampleInt).range.dClamp(dInterval);
}

void vStandAt(CUVMethod& method, double dWavelength, int iSeconds, double dInterval)
{
    CUVInstrParameters& instr = method.m_instr;
    instr.m_iMeasMode = MeasMode::TimeScan;
    instr.m_dTimeWL = dWavelength;
    instr.m_iScanTime = method.m_process.m_iKineticEnd = iSeconds;
    instr.m_dTimeInterval = dInterval;
}

void vUseOwnBaseline(CUVInstrParameters& instr)
{
    instr.m_iBaseline = instr.bHas(Feature::UserBaselines) ? 1 : 0;
}

void vSetUpLine(CUVMethod& method, const SGLPCheck& check)
{
    CUVInstrParameters& instr = method.m_instr;
    const bool bVariable = instr.bHas(Feature::Photomultiplier);
    instr.m_iDataMode = YMode::SampleEnergy;
    instr.m_iLampChange = instr.bHas(Setting::LampChange) ? instr.kD2LampOnly : instr.kAutoLampChange;
    instr.m_bAutoPMT = !bVariable;
    vSetSlit(instr, check.iKind == GLPKind::Resolution ? 0.1 : 0.5);
    vScan(method, bVariable ? 15 : 100, 0.01);
    const double dHalfRange = bVariable ? 2 : 6;
    vSetScanRange(method, {check.dWavelength - dHalfRange, check.dWavelength + dHalfRange});
    method.m_monitor.m_yRange = {0, 100};
    method.m_process.m_peak.dThreshold = 0.5;
}

void vSetUpPhotometric(CUVMethod& method, GLPType iType)
{
    const CUVGLPCalcParam& param = method.m_glp;
    const SGLPPhotStandard& standard = param.Standard(iType);
    method.m_instr.m_iDataMode = standard.m_iDataMode;
    method.m_monitor.m_yRange = CMethodMonitorParam::DefaultYRange(standard.m_iDataMode);
    method.m_sample.m_sName = standard.m_filterNames.front();
    method.m_quant.m_wavelengths = standard.Wavelengths();
    if (iType == GLPType::PhotReproducibility)
    {
        method.m_quant.m_wavelengths.resize(1);
        method.m_quant.m_iSampleReplicates = param.kRepetitions;
    }
    if (param.bScansPhotometric(iType))
    {
        vScan(method, 300, 0.1);
        vUseOwnBaseline(method.m_instr);
        return;
    }
    method.m_instr.m_iMeasMode = MeasMode::Photometry;
    method.m_instr.m_bUseSampleTable = true;
}

void vSetUpFlatness(CUVMethod& method, GLPType iType)
{
    CUVInstrParameters& instr = method.m_instr;
    vScan(method, 400, 1);
    vUseOwnBaseline(instr);
    if (!bHasFlatnessBlocks(instr.m_iModel))
    {
        vSetScanRange(method, {200, instr.dGetMaxWL() - 50});
        method.m_process.m_steps = {SMethodStep()};
        return;
    }
    std::optional<CDoubleRange> range;
    for (const SGLPFlatnessBlock& block : method.m_glp.FlatnessBlocks(iType, instr))
        range = range.value_or(CDoubleRange{block.m_dEnd, block.m_dStart}).Union({block.m_dEnd, block.m_dStart});
    vSetScanRange(method, range.value_or(instr.Info().wavelengths));
}

void vSetUp(CUVMethod& method, const SGLPCheck& check, bool bSecond)
{
    CUVInstrParameters& instr = method.m_instr;
    const double dWavelength = method.m_glp.dGetWavelength(check.iType);
    method.m_monitor.m_yRange = {-0.005, 0.005};
    switch (check.iKind)
    {
        using enum GLPKind;
    case WLAccuracy:
    case WLReproducibility:
    case Resolution:
    case JPLine: return vSetUpLine(method, check);
    case PhotAccuracy:
    case PhotReproducibility:
    case JPPhotAccuracy: return vSetUpPhotometric(method, check.iType);
    case Flatness: return vSetUpFlatness(method, check.iType);
    case Stability: return vStandAt(method, dWavelength, 3600, 2);
    case Noise: return vStandAt(method, dWavelength, 60, 0.5);
    case StrayLight:
        instr.m_iDataMode = YMode::Transmittance;
        method.m_monitor.m_yRange = {-0.02, 0.1};
        if (dWavelength > instr.m_dDetectorChangeWL)
        {
            instr.m_iPbsGain = instr.iGetNumbPbsTxt() - 1;
            vUseOwnBaseline(instr);
            vScan(method, 60, 0.2);
        }
        if (bSecond || dWavelength < instr.m_dDetectorChangeWL)
            vStandAt(method, dWavelength, 10, 0.5);
        return;
    case JPFilter:
        vSetSlit(instr, 1);
        vScan(method, 60, 0.05);
        method.m_monitor.m_yRange = {0, 1.5};
        return;
    case Hardware: return;
    }
}

void vTakeFoundConditions(CUVInstrParameters& instr, const CUVInstrParameters& found, GLPType iType)
{
    instr.m_iPMTVoltage = found.m_iPMTVoltage;
    instr.m_iPbsGain = found.m_iPbsGain;
    instr.m_iAttenuator = found.m_iAttenuator;
    if (iType == GLPType::Resolution && bNarrowsSlit(instr.m_iModel))
        instr.m_dSlitWidth = found.m_dSlitWidth;
}
} // namespace

CUVMethod LoadGLPMethod(GLPType iType, const CUVMethod& analysts, bool bSecond)
{
    const Model iModel = analysts.iGetModel();
    CUVMethod method(iModel, analysts.m_instr.m_iInstType);
    method.m_iOptionMode = OptionMode::GLP;
    method.m_glp = analysts.m_glp;
    method.m_sOperator = analysts.m_sOperator;
    method.m_sAccessory = analysts.m_sAccessory;
    method.m_sample.m_sName = GetGLPTypeText(iType, iModel);
    method.m_report.m_header = analysts.m_report.m_header;
    method.m_report.m_footer = analysts.m_report.m_footer;
    method.m_report.m_bKinetics = false;
    method.m_report.m_bPeakTable = false;
    method.m_instr.m_iRevision = analysts.m_instr.m_iRevision;
    method.m_instr.m_iMeasurementSystem = analysts.m_instr.m_iMeasurementSystem;
    method.m_instr.m_bAutoInterval = false;
    vSetUp(method, GLPCheck(iType), bSecond);
    method.m_report.m_bProcessing = !method.m_process.m_steps.empty();

    const QString sPath = sGetGLPMethodFileName(iType, iModel);
    method.m_sFileName = sFileName(sPath);
    if (QFile::exists(sPath))
    {
        CUVMethod stored;
        if (!stored.bLoadMethodFile(sPath) || stored.iGetModel() != iModel)
            throw CException(IDS_METHOD_UNREADABLE.Format(sPath));
        vTakeFoundConditions(method.m_instr, stored.m_instr, iType);
    }
    return method;
}

void vSaveGLPMethod(GLPType iType, const CUVMethod& method)
{
    const QString sPath = sGetGLPMethodFileName(iType, method.iGetModel());
    QDir().mkpath(sGLPMethodFolder());
    vWriteFile(sPath, [&](QIODevice& file) { vStoreMethod(method, file, sPath); });
}

QString sGetGLPMethodFileName(GLPType iType, Model iModel)
{
    return sJoinPath(sGLPMethodFolder(),
                     sFormat("Check%02d_%s.UVM", static_cast<int>(iType), ModelInfo(iModel).sSettingsKey));
}

void vSetScanRange(CUVMethod& method, CDoubleRange range)
{
    CUVInstrParameters& instr = method.m_instr;
    const auto fitted = [&](double dWavelength) {
        return dRoundDecimals(instr.Info().wavelengths.dClamp(dWavelength), instr.iGetWavelengthPrecision());
    };
    instr.m_iMeasMode = MeasMode::WavelengthScan;
    instr.m_dStartWL = fitted(range.dHigh);
    instr.m_dEndWL = fitted(range.dLow);
}
