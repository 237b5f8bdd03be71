// The steps of a check that are more than one request.

#include "framework/Numbers.h"
#include "framework/ResourceString.h"
#include "glp/Figures.h"
#include "glp/GLPCheckRun.h"
#include "glp/ResultTables.h"
#include "instrument/Strings.h"
#include "libs/method/validation/GLPMethods.h"

#include <set>

using namespace std::chrono_literals;

namespace
{
constexpr double kFullLevel = 100;
constexpr double kSlitStep = 0.01;

/// Enough for the figures that the checks judge, whatever the analyst's display options are.
void vShowFineValues(CUVScanData& trace, GLPKind iKind)
{
    if (iKind == GLPKind::StrayLight)
        trace.m_display.iPercentDecimals = std::max(trace.m_display.iPercentDecimals, 5);
}

std::vector<SGLPItem> HardwareItems(Model iModel, const std::optional<CInstrStatus>& status,
                                    const std::optional<SLampAges>& ages)
{
    std::vector<SGLPItem> items;
    std::uint32_t iUnlisted = status ? status->m_iErrorBits : 0;
    for (const SHardwareItem& row : GetHardCheckTable(iModel))
    {
        SGLPItem& item = items.emplace_back(SGLPItem{row.pName});
        iUnlisted &= ~row.iErrorBits;
        if (row.iErrorBits != 0 && status)
        {
            const bool bFails = (status->m_iErrorBits & row.iErrorBits) || (status->m_iStatusBits & row.iStatusBits);
            item.m_iJudgement = bFails ? GLPJudgement::Ng : GLPJudgement::Ok;
        }
        else if (row.iErrorBits == 0 && ages)
            item.m_sData = sFormat("%d h", (row.bOfD2Lamp ? ages->iD2 : ages->iWI) /
                                               (bModelHas(iModel, Feature::LampMinutes) ? 60 : 1));
    }
    // A self-test that has failed must not pass because its fault has no line in the table.
    for (const QString& sFault : sStatusToText(iModel, iUnlisted).split('\n', Qt::SkipEmptyParts))
        items.push_back({.m_sName = sFault, .m_iJudgement = GLPJudgement::Ng});
    return items;
}
} // namespace

QString CGLPCheckRun::sTraceName() const
{
    if (m_check.iKind != GLPKind::StrayLight)
        return m_method.m_sample.m_sName;
    if (m_steps.at(m_iNext).iCode == GLPStep::AverageFactor)
        return "Attenuator";
    if (m_traces.empty())
        return "Stray Light (Shutter)";
    const bool bChloroform = m_check.iType == GLPType::StrayCHCl3At1690 || m_check.iType == GLPType::StrayCHCl3At2365;
    return bChloroform ? "Stray Light (CHCl3)" : m_method.m_sample.m_sName;
}

bool CGLPCheckRun::bScan()
{
    if (!m_job.bUseMethod(m_method))
        return false;
    if (!std::exchange(m_sGraphTitle, {}).isEmpty() &&
        !m_job.Gate().bCall([this] { m_job.Doc().Graph().vSetTitle({}); }))
        return false;
    CScans scans;
    CUVScanData& scan = *scans.emplace_back(pMakeEmptyScan(m_method, m_job.Doc().RunConditions()));
    scan.m_sName = sTraceName();
    vShowFineValues(scan, m_check.iKind);
    const bool bRepeats = m_check.iKind == GLPKind::WLReproducibility || m_check.iKind == GLPKind::JPLine ||
                          m_check.iKind == GLPKind::PhotReproducibility;
    scan.m_iRepIndex = m_check.iKind == GLPKind::JPFilter ? m_iPass + 1 : bRepeats ? int(m_traces.size()) + 1 : 0;
    const bool bDone = m_job.bScan(scans, !m_traces.empty(), [this](const CScans& growing) {
        for (const auto& pGrowing : growing)
            vApplyFactor(*pGrowing);
        vKeep(growing);
    });

    // What arrived of a scan cut short stays with the check, which keeps it when it ends.
    vApplyFactor(scan);
    if (bDone || scan.iGetNumPts() > 0)
    {
        m_traces.push_back(std::move(scans.front()));
        m_bMeasuredUnsaved = true;
    }
    if (bDone)
        vKeep();
    return bDone;
}

void CGLPCheckRun::vApplyFactor(CUVScanData& scan) const
{
    if (!m_factor)
        return;
    std::vector<double> y(scan.YValues().begin(), scan.YValues().end());
    for (double& dValue : y)
        dValue /= *m_factor;
    scan.vSetPoints({scan.XValues().begin(), scan.XValues().end()}, std::move(y), scan.eGetYMode());
}

CScanDataList CGLPCheckRun::EarlierPasses() const
{
    CScanDataList scans;
    for (const CScans& pass : m_earlierPasses | std::views::values)
        for (const auto& pScan : pass)
            scans.push_back(pScan.get());
    return scans;
}

void CGLPCheckRun::vKeep(const CScans& growing)
{
    if (m_method.bIsPhotometry())
    {
        if (!m_rows.empty())
            m_kept = KeepGLPReadings(m_job, m_kept, Unjudged(), SampleTable(), m_rows);
        return;
    }
    CScanDataList scans = EarlierPasses();
    for (const CScans* pScans : std::initializer_list<const CScans*>{&m_traces, &growing})
        for (const auto& pScan : *pScans)
            if (pScan->iGetNumPts() > 0)
                scans.push_back(pScan.get());
    if (!scans.empty())
        m_kept = KeepGLPScans(m_job, m_kept, Evaluation().Result({}), scans);
}

void CGLPCheckRun::vTakeLevel(double dLevel)
{
    (m_traces.size() == 1 ? m_dFirstLevel : m_dLaterLevel) = dLevel;
}

CGLPCheckRun::Flow CGLPCheckRun::TakeFactor(double dPercent)
{
    // A filter in the sample beam, or none of the light, would scale the result by nonsense.
    constexpr double kLeastPercent = 90;
    if (!(dPercent >= kLeastPercent))
        return GoOnIf(
            m_job.bFail("The attenuation cannot be measured. The filter belongs in the reference side holder, "
                        "and the sample side holder must be empty."));
    m_factor = dPercent / 100;
    return Flow::GoOn;
}

double CGLPCheckRun::dLiveReading() const
{
    return m_method.m_instr.dToDataMode(m_job.Instrument().Status().m_dRatio);
}

std::optional<std::vector<double>> CGLPCheckRun::LiveReadings(int iCount, CClock::Duration interval)
{
    m_job.vShowStep("Scanning", (iCount - 1) * interval.count());
    std::vector<double> readings;
    while (std::ssize(readings) < iCount)
    {
        if (!m_job.bWaitOnLine(readings.empty() ? 0s : interval))
            return std::nullopt;
        readings.push_back(dLiveReading());
    }
    return readings;
}

std::optional<double> CGLPCheckRun::PeakOfLine()
{
    if (Instr().m_iModel == Model::Q8800)
    {
        m_traces.clear();
        return bScan() ? std::optional(m_traces.front()->GetYRangeFromData().dHigh) : std::nullopt;
    }
    double dPeak = 0;
    for (int iStep = 6; iStep >= -6; --iStep)
    {
        const double dWavelength = dRoundDecimals(m_dTarget + 0.05 * iStep, 2);
        if (!m_job.bGoToWavelength(dWavelength))
            return std::nullopt;
        bool bArrived = false;
        for (int iLook = 0; iLook < 5 && !bArrived; ++iLook)
        {
            if (!m_job.bWaitOnLine(3s))
                return std::nullopt;
            bArrived = bIsSameX(m_job.Instrument().Status().m_dWavelength, dWavelength);
        }
        if (!bArrived && !m_job.bFail(sFormat("The instrument did not reach %.2f nm.", dWavelength)))
            return std::nullopt;
        dPeak = std::max(dPeak, dLiveReading());
    }
    return dPeak;
}

CGLPCheckRun::Flow CGLPCheckRun::AdjustSignalLevel()
{
    if (Instr().bHas(Feature::FixedSignalLevel))
        return Flow::GoOn;
    const bool bNarrowSlit = m_check.iKind == GLPKind::Resolution && Instr().bHas(Feature::NearInfrared);
    const int iLevelBefore = Instr().m_iPMTVoltage;
    const int iSpeedBefore = Instr().m_iScanSpeed;
    if (constexpr int kSearchSpeed = 4; Instr().m_iModel == Model::Q8800 && m_check.iKind != GLPKind::Resolution)
        Instr().m_iScanSpeed = kSearchSpeed;

    const Flow flow = SearchSignalLevel(CDoubleRange{bNarrowSlit ? 1.0 : 10.0, kFullLevel});
    // The sweep's speed goes back on every way out, and the instrument is told while it still answers.
    const bool bSpeedChanged = std::exchange(Instr().m_iScanSpeed, iSpeedBefore) != iSpeedBefore;
    if (bSpeedChanged && bAnswers() && !bSendParameters())
        return Flow::Fail;
    if (flow == Flow::GoOn && Instr().m_iPMTVoltage != iLevelBefore && !bNarrowSlit)
        vSaveGLPMethod(m_check.iType, m_method);
    return flow;
}

CGLPCheckRun::Flow CGLPCheckRun::SearchSignalLevel(CDoubleRange window)
{
    // A level that swings about the window without meeting it would keep the search going for ever.
    for (std::set<int> tried;;)
    {
        const auto peak = bSendParameters() ? PeakOfLine() : std::nullopt;
        if (!peak)
            return Flow::Fail;
        if (window.bContains(*peak))
            return Flow::GoOn;
        tried.insert(Instr().m_iPMTVoltage);
        const int iNext = Instr().m_iPMTVoltage + (*peak < window.dLow ? 50 : -30);
        if (!Instr().Limits(Setting::PMTVoltage).range.bContains(iNext) || tried.contains(iNext))
        {
            m_job.Tell("Peak cannot be found.");
            return Flow::End;
        }
        Instr().m_iPMTVoltage = iNext;
    }
}

CGLPCheckRun::Flow CGLPCheckRun::MeasureResolution()
{
    for (bool bNarrowed = false;; bNarrowed = true)
    {
        m_traces.clear();
        if (!bScan())
            return Flow::Fail;
        CGLPResult result = Evaluated();
        const double dNarrower = dRoundDecimals(Instr().m_dSlitWidth - kSlitStep, 2);
        if (result.m_iJudgement == GLPJudgement::Ng && dNarrower >= kSlitStep)
        {
            Instr().m_dSlitWidth = dNarrower;
            if (!bSendParameters())
                return Flow::Fail;
            continue;
        }
        if (result.m_iJudgement == GLPJudgement::Ok && bNarrowed && !m_param.m_bFixedConditions &&
            !CDoubleRange{1, kFullLevel}.bContains(Evaluation().ResolutionPeak(*m_traces.front())->y))
            return JumpTo(GLPStep::AdjustLevel, Direction::Back);

        vSaveGLPMethod(m_check.iType, m_method);
        vTakeResult(std::move(result));
        return JumpTo(GLPStep::Save, Direction::Forward);
    }
}

/// Goes through gains and attenuators until the servo's slit is as wide as it may be. Answers whether it got there;
/// nothing after a failure.
std::optional<bool> CGLPCheckRun::StepConditions(bool bDownward)
{
    const auto status = [this] { return m_job.Instrument().Status(); };
    const int iGains = Instr().iGetNumbPbsTxt();
    const int iSettings = iGains * Instr().iGetNumbAttenuateTxt();
    // From the highest gain without attenuation to the lowest gain behind the densest attenuator.
    const auto vSet = [&](int i) {
        Instr().m_iAttenuator = i / iGains;
        Instr().m_iPbsGain = iGains - 1 - i % iGains;
    };
    for (int i = Instr().m_iAttenuator * iGains + iGains - 1 - Instr().m_iPbsGain;;)
    {
        const int iBefore = std::exchange(i, i + (bDownward ? 1 : -1));
        if (i < 0 || i >= iSettings)
            return bDownward;
        vSet(i);
        if (!bSendParameters())
            return std::nullopt;
        for (int iLook = 0; status().m_iAttenuator != Instr().m_iAttenuator; ++iLook)
        {
            if (iLook == 20)
                return false;
            if (!m_job.bWaitOnLine(500ms))
                return std::nullopt;
        }
        if (!m_job.bTimeDelay(10s))
            return std::nullopt;
        if ((status().m_dSlit > kGLPNirSlit) != bDownward)
            continue;
        if (bDownward)
            vSet(iBefore);
        return true;
    }
}

CGLPCheckRun::Flow CGLPCheckRun::SearchConditions()
{
    if (!bSendParameters() || !m_job.bTimeDelay(20s))
        return Flow::Fail;
    const auto found = StepConditions(m_job.Instrument().Status().m_dSlit <= kGLPNirSlit);
    if (!found)
        return Flow::Fail;
    m_bConditionsFound = *found || m_job.Tell(sFormat("Search of measurement conditions did not complete. "
                                                      "Current slit value: In %.2fnm, Do you want to run a check?",
                                                      m_job.Instrument().Status().m_dSlit),
                                              MessageIcon::Information, Buttons::OkCancel) == Answer::Ok;
    m_bSearchDeclined = !m_bConditionsFound;
    m_bSkipAttenuator = Instr().m_iAttenuator < 1;
    return m_bConditionsFound ? Flow::GoOn : Flow::End;
}

bool CGLPCheckRun::bScanAttenuator()
{
    return m_job.bScanAttenuator(m_bConditionsFound ? Instr().m_iAttenuator : 2);
}

std::optional<std::vector<double>> CGLPCheckRun::ReadPhotometry()
{
    const CMethodQuantParam& quant = m_method.m_quant;
    const bool bByRequest = Instr().m_iModel == Model::Q8800 ||
                            (Instr().m_iModel == Model::QH3550AD && m_check.iKind != GLPKind::JPPhotAccuracy);
    // A flash lamp gives no live reading.
    if (bByRequest || Instr().bHas(Feature::XenonLamp))
        return m_job.Photometry(quant.m_wavelengths, quant.m_dIntegTime);

    std::vector<double> values;
    for (const double dWavelength : quant.m_wavelengths)
    {
        const bool bStays = m_check.iKind == GLPKind::PhotReproducibility;
        if (!bStays && !(m_job.bGoToWavelength(dWavelength) && m_job.bTimeDelay(5s)))
            return std::nullopt;
        const auto readings = LiveReadings(10, 200ms);
        if (!readings)
            return std::nullopt;
        values.push_back(dTrimmedMean(*readings));
    }
    return values;
}

CUVSampleTable CGLPCheckRun::SampleTable() const
{
    const auto& names = m_param.Standard(m_check.iType).m_filterNames;
    CUVSampleTable table;
    for (std::size_t i = 0; i < (m_check.iKind == GLPKind::PhotReproducibility ? 1 : m_rows.size()); ++i)
        table.m_entries.push_back({names.at(m_check.iKind == GLPKind::PhotAccuracy ? i : 0)});
    return table;
}

CGLPCheckRun::Flow CGLPCheckRun::MeasurePhotometric(int iRows, int iFewest)
{
    const auto& names = m_param.Standard(m_check.iType).m_filterNames;
    const bool bAccuracy = m_check.iKind == GLPKind::PhotAccuracy;
    bool bReadFailed = false;
    for (int i = 0; i < iRows; ++i)
    {
        // The analyst may end early; what has been read by then is judged.
        if (!(bAccuracy ? bAskForSample(names.at(i), i) : bAskForSample(names.front(), 0, i)))
            break;
        auto values = ReadPhotometry();
        bReadFailed = !values;
        if (bReadFailed)
            break;
        m_rows.push_back(std::move(*values));
        m_bMeasuredUnsaved = true;
        vKeep();

        const CGLPResult soFar = Unjudged();
        m_job.Gate().bCall([&] {
            m_job.Doc().PhotometryRun().m_pCheck = std::make_shared<CGLPPhotTables>(soFar);
            m_job.Doc().UpdateAllViews();
        });
    }
    if (std::ssize(m_rows) < iFewest)
        return Flow::Fail;
    const bool bBrokenOff = bReadFailed || m_job.bIsStopped();
    if (bAccuracy)
    {
        vTakeResult(Evaluated());
        // Each filter stands for itself, so that those which are finished stay for the summary report.
        if (bBrokenOff)
            bPublish();
    }
    return GoOnIf(!bBrokenOff);
}

CReadingRows CGLPCheckRun::ReadOffTraces() const
{
    CReadingRows rows;
    for (const auto& pTrace : m_traces)
    {
        auto& row = rows.emplace_back();
        for (const double dWavelength : m_method.m_quant.m_wavelengths)
            row.push_back(pTrace->dGetDataByXValue(dWavelength));
    }
    return rows;
}

CGLPCheckRun::Flow CGLPCheckRun::RunHardwareCheck()
{
    CUVInstrument& instrument = m_job.Instrument();
    RequestStatus iRefusal = 0;
    const bool bPassed = m_job.bRequest(
        IDS_INITIALIZING, instrument, [&](CEvent& done) { return iRefusal = instrument.iRequestInitialization(done); });
    const RequestStatus iFailure = bPassed ? 0 : iRefusal != 0 ? iRefusal : instrument.Outcome().iStatus;
    // The error bits of a failed self-test are what the check is after. Any other reason leaves it without a finding.
    const bool bHasReason = iFailure > std::numeric_limits<std::uint32_t>::max();
    if (m_job.bIsStopped() || (iFailure & Reason::NotResponding) || (iRefusal == 0 && bHasReason))
        return Flow::Fail;

    std::optional<CInstrStatus> status;
    std::optional<SLampAges> ages;
    if (iRefusal == 0)
    {
        status = instrument.Status();
        status->m_iErrorBits |= std::uint32_t(iFailure);
        if (Instr().bHas(Feature::LampAgesInStatus) ||
            m_job.bRequest("Lamp usage", &CUVInstrument::iRequestLampsAgeInfo))
            ages = instrument.vGetLampAges();
        // The self-test has reset the instrument, which gets its parameters again after a job with a method.
        m_job.bUseMethod(m_method);
    }
    m_job.vDropFailure();

    CGLPResult result = Evaluation().Result(HardwareItems(Instr().m_iModel, status, ages));
    if (!status)
        result.m_iJudgement = GLPJudgement::NotMeasurable;
    vTakeResult(std::move(result));
    return Flow::GoOn;
}
