#include "libs/spectrum/UVScanData.h"

#include "framework/Automation.h"
#include "framework/File.h"
#include "framework/LongWork.h"
#include "libs/device/Conditions.h"
#include "libs/files/DispParamObj.h"
#include "libs/files/ScanDataObj.h"
#include "libs/method/LegacyRun.h"
#include "libs/method/MethodOptions.h"
#include "libs/processing/FilterSteps.h"
#include "libs/processing/LineFit.h"
#include "libs/processing/StepText.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace
{

std::optional<YMode> ToYMode(int iMode)
{
    const auto eMode = static_cast<YMode>(iMode);
    return eMode >= YMode::Transmittance && eMode <= YMode::LogAbsorptivity ? std::optional(eMode) : std::nullopt;
}

std::vector<double> XValuesOf(const CScanDataObj& scan)
{
    std::vector<double> x = scan.m_x;
    if (x.empty())
    {
        x.resize(scan.m_y.size());
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] = scan.m_dFirstX + static_cast<double>(i) * scan.m_dStepX;
    }
    return x;
}

/// The fewest decimals, from `iLeast` up to three, that show the first points exactly.
int iDecimalsOf(CValueSpan x, int iLeast)
{
    constexpr int kMostDecimals = 3;
    const CValueSpan start = x.first(std::min<std::size_t>(x.size(), 3));
    int iDecimals = iLeast;
    for (; iDecimals < kMostDecimals; ++iDecimals)
    {
        const double dScale = std::pow(10.0, iDecimals);
        // Older files hold X in single precision.
        if (std::ranges::all_of(start, [=](double dX) { return std::abs(std::remainder(dX * dScale, 1)) < 0.01; }))
            break;
    }
    return iDecimals;
}

/// What one unit of absorbance counts as in a mode, for a threshold.
double dThresholdScale(YMode eMode, double dConcTimesPath)
{
    if (bIsPercentMode(eMode) || bIsEnergyMode(eMode))
        return 100;
    return eMode == YMode::Absorptivity && dConcTimesPath > 0 ? 1 / dConcTimesPath : 1;
}

std::shared_ptr<CAutomationObject> pMakeAutomationObject(const CUVScanData& data)
{
    const auto Point = [&data](int iIndex) {
        if (iIndex < 0 || iIndex >= data.iGetNumPts())
            throw CAutomationError(QString("There is no point %1.").arg(iIndex));
        return data.GetValue(iIndex);
    };
    const auto AsList = [](CValueSpan values) { return QList<double>(values.begin(), values.end()); };

    auto pObject = std::make_shared<CAutomationObject>("org.orvane.ScanData");
    pObject->vMethod("GetName", [&data] { return data.GetNameForGraph(); });
    pObject->vMethod("GetNumPoints", [&data] { return data.iGetNumPts(); });
    pObject->vMethod("GetXUnits", [&data] { return data.GetXUnits(); });
    pObject->vMethod("GetYUnits", [&data] { return data.GetYUnits(); });
    pObject->vMethod("GetX", [Point](int iIndex) { return Point(iIndex).x; });
    pObject->vMethod("GetY", [Point](int iIndex) { return Point(iIndex).y; });
    pObject->vMethod("GetXValues", [&data, AsList] { return AsList(data.XValues()); });
    pObject->vMethod("GetYValues", [&data, AsList] { return AsList(data.YValues()); });
    return pObject;
}

} // namespace

CUVScanData::CUVScanData(XQuantity eXQuantity) : CDataY(eXQuantity), m_peakSettings(CAreaOptions().PeakSettings())
{
    const CDataDisplayOptions options;
    m_display = {options.m_iAbsDigits, options.m_iPercentDigits, options.GetAbsUnit(), double(options.m_iMaxAbs)};
    m_run.m_instr.m_iMeasMode = bIsTimeScan() ? MeasMode::TimeScan : MeasMode::WavelengthScan;
}

bool CUVScanData::bHasOptionParam() const
{
    return !AccessoryRows(InstParam()).empty();
}

double CUVScanData::dGetPathLength() const
{
    return InstParam().m_bPathCorrect ? CDataY::dGetPathLength() : InstParam().m_dPathLength;
}

void CUVScanData::vInitScanData(const CScanDataObj& scan, const QString& sAbsUnit)
{
    const auto eYMode = ToYMode(scan.m_iYMode);
    std::vector<double> x = XValuesOf(scan);
    if (!eYMode || x.size() != scan.m_y.size() || !bRisesOrFalls(x))
        throw CArchiveException();

    m_run = CRunConditions(scan.m_run);
    m_sName = scan.m_sName;
    m_sComment = scan.m_sComment;
    m_sDateTime = scan.m_sDateTime;
    m_iRepIndex = scan.m_iRepIndex;
    m_bAverageRep = scan.m_bAverageRep;
    m_iCell = scan.m_iCell;
    m_iVial = scan.m_iVial;
    m_bComplete = scan.m_bComplete;
    m_bRunComplete = scan.m_bRunComplete;
    m_sFileName = scan.m_sFileName;
    if (!sAbsUnit.isEmpty())
        m_display.sAbsUnit = sAbsUnit;
    m_run.m_instr.m_sAbsUnit = m_display.sAbsUnit;

    vSetXPrecision(iDecimalsOf(x, bIsTimeScan() ? 1 : InstParam().iGetWavelengthPrecision()));
    vSetPoints(std::move(x), scan.m_y, *eYMode);
    m_corrections = scan.m_corrections;
}

void CUVScanData::vInitFromFile(const CLegacyScanFile& file)
{
    vInitScanData(ToScanObj(file));
}

CScanDataObj CUVScanData::CreateScanObj(bool bProcessed) const
{
    CScanDataObj scan;
    scan.m_run = m_run.ToRunObj();
    scan.m_sName = m_sName;
    scan.m_sComment = m_sComment;
    scan.m_sDateTime = m_sDateTime;
    scan.m_iRepIndex = m_iRepIndex;
    scan.m_bAverageRep = m_bAverageRep;
    scan.m_iCell = m_iCell;
    scan.m_iVial = m_iVial;
    scan.m_bComplete = m_bComplete;
    scan.m_bRunComplete = m_bRunComplete;
    scan.m_sFileName = m_sFileName;

    const CValueSpan y = bProcessed ? YValues() : UnprocessedY();
    scan.m_y.assign(y.begin(), y.end());
    scan.m_iYMode = static_cast<int>(bProcessed ? eGetYMode() : eGetUnprocessedYMode());
    scan.m_corrections = Corrections(bProcessed);

    const CValueSpan x = StoredCurve().x;
    const auto step = UniformStep(x);
    if (step)
    {
        scan.m_dFirstX = x.front();
        scan.m_dStepX = *step;
    }
    else
        scan.m_x.assign(x.begin(), x.end());
    return scan;
}

void CUVScanData::vInitEvaluation(const CDispParamObj& display)
{
    vSetConc(display.m_dConc);
    const int iMethod = std::clamp(display.m_iIntegMethod, 0, CPeakFinder::iGetNumbIntegMethods() - 1);
    const int iSensitivity = std::clamp(display.m_iSensitivity, 0, CPeakFinder::iGetNumbSensitivityStrings() - 1);
    m_peakSettings = {static_cast<IntegMethod>(iMethod), iSensitivity, display.m_dThreshold};
    m_eThresholdMode = ToYMode(display.m_iYMode).value_or(eGetYMode());
    m_found.reset();
}

void CUVScanData::vStoreEvaluation(CDispParamObj& display) const
{
    display.m_iXMode = static_cast<int>(eGetXMode());
    display.m_iYMode = static_cast<int>(eGetYMode());
    display.m_dConc = dGetConc();

    const SPeakSettings settings = PeakSettings();
    display.m_iIntegMethod = static_cast<int>(settings.eMethod);
    display.m_iSensitivity = settings.iSensitivity;
    display.m_dThreshold = settings.dThreshold;

    const SStoredSteps steps = StoreSteps(ProcessList());
    display.m_stepTexts = steps.texts;
    display.m_sCalcStepName = steps.sCalcName;
    display.m_calcStepParams = steps.calcParams;
}

CProcessList CUVScanData::StoredSteps(const CDispParamObj& display, bool bJapaneseNames) const
{
    return RestoreSteps({display.m_stepTexts, display.m_sCalcStepName, display.m_calcStepParams},
                        {iGetYPrecision(), m_display.sAbsUnit, bJapaneseNames});
}

bool CUVScanData::bIsProcessed() const
{
    return m_bSaveProc || bHasProcYData() || std::ranges::any_of(ProcessList(), &CSpectrumProcessStep::IsOutput);
}

SPeakSettings CUVScanData::PeakSettings() const
{
    SPeakSettings settings = m_peakSettings;
    settings.dThreshold *=
        dThresholdScale(eGetYMode(), dConcTimesPath()) / dThresholdScale(m_eThresholdMode, dConcTimesPath());
    return settings;
}

int CUVScanData::iIntegrate(const SPeakSettings& settings)
{
    m_peakSettings = settings;
    m_eThresholdMode = eGetYMode();
    m_found.reset();
    return static_cast<int>(PeakList().size());
}

const CPeakList& CUVScanData::PeakList() const
{
    static const CPeakList none;
    if (bIsDerivative() && !pFindStep<CDerivativeStep>(SaveProcessList()))
        return none;
    if (!m_found || m_found->uRevision != uGetRevision() || m_found->iPoints != iGetNumPts())
        m_found = {uGetRevision(), iGetNumPts(), CPeakFinder::Find(Curve(), PeakSettings())};
    return m_found->peaks;
}

std::optional<SAreaResult> CUVScanData::AreaCalculation(double dStart, double dEnd) const
{
    return Area(Curve(), dStart, dEnd, CAreaOptions().m_eMethod);
}

std::optional<CUVScanData::SNoise> CUVScanData::NoiseCalculation(CDoubleRange range) const
{
    const auto rms = Noise(Curve(), range.dLow, range.dHigh);
    if (!rms)
        return std::nullopt;
    return SNoise{XRange(Within(Curve(), range.dLow, range.dHigh).x), *rms};
}

bool CUVScanData::bSpectralCalc(const std::shared_ptr<const CSpectralArithmeticStep>& pStep, const CUVScanData* pSecond)
{
    if (bStepsFull())
        return false;
    CValuesResult y;
    if (!pStep->m_eOperator)
        y = Scaled(YValues(), pStep->m_dFactor1);
    else if (pSecond && bCanConvertY(pSecond->eGetYMode(), eGetYMode()))
    {
        const std::vector<double> second = pSecond->YValuesIn(eGetYMode());
        y = SpectralCalc({{StoredCurve().x, YValues()}, pStep->m_dFactor1}, *pStep->m_eOperator,
                         {{pSecond->StoredCurve().x, second}, pStep->m_dFactor2}, bIsPercentMode(eGetYMode()));
    }
    if (!y)
        return false;
    vSetProcessed(std::move(*y), pStep);
    vFixYMode(true);
    return true;
}

bool CUVScanData::bStandardization(double dX, double dValue)
{
    if (bStepsFull())
        return false;
    CValuesResult y = Normalized(Curve(), dX, dValue);
    if (!y)
        return false;
    vSetProcessed(std::move(*y), std::make_shared<CStandardSpectrumStep>(dX, dValue, GetXUnits()));
    vCommitProcessing();
    vFixYMode(true);
    return true;
}

CAutomationObject* CUVScanData::pGetAutomationObject()
{
    if (!m_automation.pObject)
        m_automation.pObject = pMakeAutomationObject(*this);
    return m_automation.pObject.get();
}

bool bApplyToAll(const std::vector<CUVScanData*>& dataSets, const std::shared_ptr<const CFilterStep>& pStep)
{
    std::atomic bAllDone = true;
    vInParallel(std::ssize(dataSets), [&](qsizetype i) {
        if (!dataSets[i]->bApplyStep(pStep))
            bAllDone = false;
    });
    return bAllDone;
}

void vIntegrateAll(const std::vector<CUVScanData*>& dataSets, const SPeakSettings& settings)
{
    vInParallel(std::ssize(dataSets), [&](qsizetype i) { dataSets[i]->iIntegrate(settings); });
}

int iSharedVial(const CScanDataList& sources)
{
    const bool bShared = !sources.empty() && std::ranges::all_of(sources, [&](const CUVScanData* pData) {
        return pData->m_iVial == sources.front()->m_iVial;
    });
    return bShared ? sources.front()->m_iVial : 0;
}
