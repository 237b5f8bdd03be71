#include "glp/GLPCheckRun.h"

#include "app/Vantrel.h"
#include "framework/Numbers.h"
#include "framework/ResourceString.h"
#include "glp/GLPSaving.h"
#include "libs/method/validation/GLPMethods.h"
#include "monitor/RunSaver.h"

using namespace std::chrono_literals;

namespace
{
constexpr double kHalfRange = 10; ///< In nm, of a scan about one wavelength.

/// OK, Cancel or the instrument's key answers it.
class CCheckPromptDlg : public CPromptDlg
{
public:
    CCheckPromptDlg(const QString& sTitle, const QString& sMessage)
        : CPromptDlg(sTitle, TopicOf(Command::GLPResult), sMessage)
    {
    }
};

/// What heads the monitor's graph from the loading of a check's method until the check's first scan.
QString sGraphTitle(GLPType iType, const CUVMethod& method)
{
    const auto sWavelength = [&] {
        return sFixed(method.m_glp.dGetWavelength(iType), method.m_instr.iGetWavelengthPrecision());
    };
    switch (iType)
    {
    case GLPType::NoiseNir: return sFormat("Noise Level %snm", sWavelength());
    case GLPType::JPFilter: return sFormat("%s %snm", GetGLPTypeText(iType, method.iGetModel()), sWavelength());
    default:
        return method.m_glp.m_bScanPhotometric ? method.m_sample.m_sName : GetGLPTypeText(iType, method.iGetModel());
    }
}

void vClearResults(CMonitorJob& job, const std::vector<GLPType>& types)
{
    job.Gate().bCall([&] {
        for (const GLPType iType : types)
            job.Doc().m_glpResults.erase(iType);
        job.Doc().UpdateAllViews();
    });
}
} // namespace

std::vector<SGLPPlace> PlacesInSequence(const std::vector<GLPType>& types)
{
    const auto bUsesMercury = [](GLPType iType) { return GLPCheck(iType).bUsesMercury(); };
    std::vector<SGLPPlace> places;
    for (auto first = types.begin(); first != types.end(); first = types.begin() + std::ssize(places))
    {
        const int iSize = int(std::find_if_not(first, types.end(), bUsesMercury) - first);
        if (iSize == 0)
            places.push_back({true});
        for (int i = 1; i <= iSize; ++i)
            places.push_back({true, i, iSize});
    }
    return places;
}

bool bRunGLPCheck(CMonitorJob& job, GLPType iType, SGLPPlace place)
{
    return CGLPCheckRun(job, iType, place).bRun();
}

bool bRunGLPAutoSequence(CMonitorJob& job)
{
    const std::vector<GLPType> types = job.Method().m_glp.AutoChecks(job.Method().m_instr);
    vClearResults(job, types);
    const std::vector<SGLPPlace> places = PlacesInSequence(types);
    for (std::size_t i = 0; i < types.size(); ++i)
        if (!bRunGLPCheck(job, types[i], places[i]))
            return false;
    return true;
}

CGLPCheckRun::CGLPCheckRun(CMonitorJob& job, GLPType iType, SGLPPlace place)
    : m_job(job), m_check(GLPCheck(iType)), m_place(place), m_analysts(*job.Doc().pGetMethod()),
      m_steps(GetSequenceTable(iType, m_param, m_analysts.m_instr)), m_method(m_analysts),
      m_bSampleInserted(place.iIndexInGroup > 1)
{
}

bool CGLPCheckRun::bRun()
{
    Flow flow = Flow::GoOn;
    try
    {
        while (flow == Flow::GoOn && m_iNext < std::ssize(m_steps))
        {
            // What has been judged is still shown, logged and saved after Stop; only measuring ends at once.
            const bool bConcluding = m_result && m_check.iKind != GLPKind::JPFilter;
            flow = m_job.bIsStopped() && !bConcluding ? Flow::Fail : Do(m_steps[m_iNext++]);
        }
    }
    catch (const CException& error)
    {
        flow = GoOnIf(m_job.bFail(error.sMessage()));
    }
    const bool bFailed = flow == Flow::Fail || m_job.bIsStopped();
    vSaveCut();
    m_job.vReportFailure();
    if (m_bSampleInserted && m_job.Instrument().bIsCommunicating())
        vAskToClearHolders(bFailed);
    return !bFailed;
}

CGLPCheckRun::Flow CGLPCheckRun::EndUnless(bool bDone) const
{
    if (bDone)
        return Flow::GoOn;
    return bAnswers() ? Flow::End : Flow::Fail;
}

bool CGLPCheckRun::bAnswers() const
{
    const CUVInstrument& instrument = m_job.Instrument();
    return instrument.bIsCommunicating() && !instrument.Outcome().bNotResponding();
}

CGLPCheckRun::Flow CGLPCheckRun::Do(const SGLPStep& step)
{
    const GLPType iType = m_check.iType;
    switch (step.iCode)
    {
        using Step = GLPStep;
    case Step::LoadMethod: return LoadMethod(false);
    case Step::LoadSecondMethod: return LoadMethod(true);
    case Step::RestoreContext: return GoOnIf(m_method == m_analysts || m_job.bUseMethod(m_analysts));
    case Step::SendParameters: return GoOnIf(bSendParameters());
    case Step::SetTarget: m_dTarget = m_param.dGetWavelength(iType, m_iItem); break;
    case Step::FixScanRange: m_scanRange = {m_check.dWavelength - kHalfRange, m_check.dWavelength + kHalfRange}; break;
    case Step::RangeOfWavelength: return SendRange({m_dTarget - kHalfRange, m_dTarget + kHalfRange});
    case Step::RangeOfStandard: {
        const CDoubleRange range = *ValueRange(m_method.m_quant.m_wavelengths);
        const bool bExtends = Instr().bHas(Setting::ExtendRange) && m_analysts.m_instr.m_bExtendRange;
        const double dMore = bExtends ? 15 : range.dSpan() < 1 ? kHalfRange : 0;
        return SendRange({range.dLow - dMore, range.dHigh + dMore});
    }
    case Step::ClearGraph: return GoOnIf(bClearGraph());
    case Step::ClearResult: vClearResults(m_job, {iType}); break;
    case Step::RequireWLAccuracy: return RequireWLAccuracy();

    case Step::OpeningPrompt:
        if (m_place.iIndexInGroup <= 1 && !bPrompt(step.sMessage))
            return Flow::Fail;
        m_bSampleInserted = true;
        break;
    case Step::SinglePrompt: return GoOnIf(m_place.bInSequence || bPrompt(step.sMessage));
    case Step::ClosingMessage: return ClosingMessage(step.sMessage);
    case Step::SamplePrompt: return SamplePrompt();

    case Step::NextSample:
        if (m_iItem + 1 >= m_param.Standard(iType).m_iFilters)
            return JumpTo(Step::EvaluateScannedAccuracy, Direction::Forward);
        m_method.m_sample.m_sName = m_param.Standard(iType).m_filterNames.at(++m_iItem);
        break;
    case Step::PrepareItem: return PrepareItem();
    case Step::NextItemOrPass: return NextItemOrPass();
    case Step::NextItem:
        return ++m_iItem < std::ssize(m_param.m_filterItems) ? JumpTo(Step::SetTarget, Direction::Back) : Flow::GoOn;

    case Step::GoToWavelength: return EndUnless(m_job.bGoToWavelength(m_dTarget) && m_job.bTimeDelay(500ms));
    case Step::AutoZero: return EndUnless(m_job.bAutoZero());
    case Step::ScanZero: return EndUnless(m_job.bScanZero());
    case Step::RecordBaseline: return EndUnless(m_job.bRecordBaseline(1));
    case Step::ScanAttenuator: return EndUnless(bScanAttenuator());
    case Step::Wait: return GoOnIf(m_job.bTimeDelay(5s));
    case Step::SettleLamp: {
        const bool bChangesLamp = Instr().bHas(Setting::LampChange) && Instr().m_dStartWL > Instr().m_dLampChangeWL;
        return GoOnIf(!bChangesLamp || m_job.bTimeDelay(20s));
    }
    case Step::AdjustLevel: return m_param.m_bFixedConditions ? Flow::GoOn : AdjustSignalLevel();
    case Step::AdjustRepeatLevel: return m_param.m_bFixedRepeatConditions ? Flow::GoOn : AdjustSignalLevel();
    case Step::SearchConditions: return SearchConditions();
    case Step::Scan: return GoOnIf(bScan());
    case Step::NarrowSlit: return MeasureResolution();
    case Step::ReadAccuracy: return MeasurePhotometric(m_param.Standard(iType).m_iFilters, 1);
    case Step::ReadReproducibility: return MeasurePhotometric(m_param.kRepetitions, 2);
    case Step::ReadJPAccuracy: return MeasurePhotometric(m_param.kJPRepetitions, 1);
    case Step::CheckHardware: return RunHardwareCheck();

    case Step::ReadFactor: {
        const auto readings = LiveReadings(5, 1s);
        return readings ? TakeFactor(std::reduce(readings->begin(), readings->end()) / 5) : Flow::Fail;
    }
    case Step::AverageFactor: return TakeFactor(m_traces.back()->CalcData().value_or(kNoValue));
    case Step::AverageLevel: vTakeLevel(m_traces.back()->CalcData().value_or(kNoValue)); break;
    case Step::LevelAtTarget: {
        constexpr int kNeighbours = 5;
        const CUVScanData& trace = *m_traces.back();
        const int i = trace.iGetIndexFromX(m_dTarget);
        const auto mean = trace.CalcData(std::max(i - kNeighbours, 0), std::min(i + kNeighbours, trace.iGetLastPt()));
        vTakeLevel(dRoundDigits(mean.value_or(kNoValue), trace.iGetYPrecision()));
        break;
    }
    case Step::FindPeaks:
        for (const auto& pTrace : m_traces)
            pTrace->iIntegrate(m_method.m_process.m_peak);
        break;
    case Step::Smooth:
        m_traces.front()->bApplyStep(
            std::static_pointer_cast<const CFilterStep>(m_method.m_process.ProcessList().at(0)));
        break;

    case Step::Evaluate:
    case Step::EvaluateScannedAccuracy:
        if (m_param.bScansPhotometric(iType))
            m_rows = ReadOffTraces();
        vTakeResult(Evaluated());
        break;
    case Step::ShowResult:
        if (iType != GLPType::JPFilter)
            vLog(*m_result);
        return GoOnIf(bPublish());
    case Step::Log: vLog(m_result->m_parts.back()); break;
    case Step::Save:
    case Step::SaveItem: return Save();
    }
    return Flow::GoOn;
}

CScanDataList CGLPCheckRun::Traces() const
{
    CScanDataList traces;
    for (const auto& pTrace : m_traces)
        traces.push_back(pTrace.get());
    return traces;
}

std::optional<int> CGLPCheckRun::FindSequenceCode(GLPStep iCode, Direction direction) const
{
    const int iStep = direction == Direction::Forward ? 1 : -1;
    for (int i = iStep > 0 ? m_iNext : m_iNext - 1; i >= 0 && i < std::ssize(m_steps); i += iStep)
        if (m_steps[i].iCode == iCode)
            return i;
    return std::nullopt;
}

CGLPCheckRun::Flow CGLPCheckRun::JumpTo(GLPStep iCode, Direction direction)
{
    const auto found = FindSequenceCode(iCode, direction);
    m_iNext = found.value_or(m_iNext);
    return found ? Flow::GoOn : Flow::End;
}

CGLPCheckRun::Flow CGLPCheckRun::LoadMethod(bool bSecond)
{
    const CUVInstrParameters before = Instr();
    m_method = LoadGLPMethod(m_check.iType, m_analysts, bSecond);
    Instr().m_bRSReverse = Instr().bHas(Feature::Reversible) && m_job.Instrument().vGetRSType();
    if (m_scanRange && !bSecond)
        vSetScanRange(m_method, *m_scanRange);
    if (m_bConditionsFound)
        std::tie(Instr().m_iPbsGain, Instr().m_iAttenuator) = std::tie(before.m_iPbsGain, before.m_iAttenuator);
    vSaveGLPMethod(m_check.iType, m_method);
    m_sGraphTitle = sGraphTitle(m_check.iType, m_method);

    if (m_check.iKind == GLPKind::Resolution && bNarrowsSlit(Instr().m_iModel) && !m_param.m_bFixedConditions)
    {
        Instr().m_iPMTVoltage = std::min(iRoundHalfAway(1.4 * m_iLevelOfWLAccuracy), 1000);
        Instr().m_dSlitWidth = Instr().m_iModel == Model::Q6901 && Instr().m_iInstType == 1 ? 0.1 : 0.15;
    }
    return GoOnIf(bClearGraph());
}

bool CGLPCheckRun::bSendParameters()
{
    return m_job.bUseMethod(m_method) && m_job.bSendInstParams();
}

CGLPCheckRun::Flow CGLPCheckRun::SendRange(CDoubleRange range)
{
    vSetScanRange(m_method, range);
    return GoOnIf(bClearGraph() && bSendParameters());
}

bool CGLPCheckRun::bClearGraph()
{
    m_traces.clear();
    return m_job.bUseMethod(m_method) && m_job.Gate().bCall([this] {
        CUVMonitorDoc& doc = m_job.Doc();
        doc.PhotometryRun().m_pCheck =
            m_method.bIsPhotometry() ? std::make_shared<CGLPPhotTables>(Evaluation().Result({})) : nullptr;
        doc.pGetMonitorView()->vResetGraph();
        doc.Graph().vSetTitle(m_sGraphTitle);
    });
}

bool CGLPCheckRun::bPrompt(const QString& sMessage)
{
    return m_job.bConfirm<CCheckPromptDlg>(sMessage);
}

CGLPCheckRun::Flow CGLPCheckRun::ClosingMessage(const QString& sMessage)
{
    if (m_place.iIndexInGroup == m_place.iGroupSize)
    {
        m_job.Tell(sMessage, MessageIcon::Information);
        m_bSampleInserted = false;
    }
    if (!std::exchange(m_bSkipAttenuator, false))
        return Flow::GoOn;
    const Flow flow = JumpTo(GLPStep::ScanAttenuator, Direction::Forward);
    ++m_iNext;
    return flow;
}

void CGLPCheckRun::vAskToClearHolders(bool bFailed)
{
    const auto closing = FindSequenceCode(GLPStep::ClosingMessage, Direction::Forward);
    QString sMessage;
    if (m_check.iKind == GLPKind::StrayLight && !m_bSearchDeclined)
        sMessage = "Remove the samples from the sample/reference side holder.";
    else if (m_check.bUsesMercury() && !bFailed && m_place.iIndexInGroup < m_place.iGroupSize)
        return; // The next check needs the lamp.
    else if (m_check.bUsesMercury())
        sMessage = std::ranges::find(m_steps, GLPStep::ClosingMessage, &SGLPStep::iCode)->sMessage;
    else if (closing)
        sMessage = m_steps[*closing].sMessage;
    else if (m_check.iKind != GLPKind::Flatness)
        sMessage = "Remove the sample from the sample side holder.";
    if (!sMessage.isEmpty())
        m_job.Tell(sMessage, MessageIcon::Information);
}

bool CGLPCheckRun::bAskForSample(const QString& sName, int iSample, int iReplicate)
{
    m_job.vShowCurrentSample(m_analysts.m_instr.iGetCellCount() > 0 ? MeasuredKind::Cell : MeasuredKind::Sample,
                             iSample + 1, iReplicate + 1);
    const QString sText = iReplicate < 0 ? sName : sFormat("%s, repetition %d", sName, iReplicate + 1);
    const bool bAnswered = m_job.bConfirm<CWaitSampleDlg>(sText, iSample);
    m_bSampleInserted |= bAnswered;
    return bAnswered;
}

CGLPCheckRun::Flow CGLPCheckRun::SamplePrompt()
{
    const int iScans = int(m_traces.size());
    if (m_check.iKind == GLPKind::JPFilter)
        return bAskForSample(m_param.m_filterItems.front().m_sName, 0, m_iPass) ? Flow::GoOn : Flow::End;

    const bool bAccuracy = m_check.iKind == GLPKind::PhotAccuracy;
    if (bAskForSample(m_method.m_sample.m_sName, m_iItem, bAccuracy ? -1 : iScans))
        return Flow::GoOn;
    if (iScans < (bAccuracy ? 1 : 2))
        return Flow::Fail;
    return JumpTo(bAccuracy ? GLPStep::EvaluateScannedAccuracy : GLPStep::Evaluate, Direction::Forward);
}

CGLPCheckRun::Flow CGLPCheckRun::RequireWLAccuracy()
{
    std::optional<CGLPResult> accuracy;
    m_job.Gate().bCall([&] {
        if (const auto found = m_job.Doc().m_glpResults.find(GLPType::D2At656); found != m_job.Doc().m_glpResults.end())
            accuracy = found->second;
    });
    if (accuracy && accuracy->m_iJudgement == GLPJudgement::Ok)
    {
        m_iLevelOfWLAccuracy = accuracy->m_iSignalLevel;
        return Flow::GoOn;
    }
    m_job.Tell(accuracy ? "Since Result of WL Accuracy(D2 656.1nm) is NG, Bandpass/Resolution  cannot be checked."
                        : "After WL Accuracy(D2 656.1nm) is checked, please check Bandpass/Resolution.");
    return Flow::End;
}

CGLPCheckRun::Flow CGLPCheckRun::PrepareItem()
{
    const SGLPFilterItem& item = m_param.m_filterItems.at(m_iItem);
    m_method.m_sample.m_sName = item.m_sName;
    vSetScanRange(m_method, {m_dTarget - item.kHalfRange, m_dTarget + item.kHalfRange});
    return Flow::GoOn;
}

CGLPCheckRun::Flow CGLPCheckRun::NextItemOrPass()
{
    CScans& scans = m_earlierPasses[m_iItem];
    scans.push_back(std::move(m_traces.back()));
    m_traces.clear();
    if (m_iPass + 1 == m_param.kJPRepetitions)
    {
        m_traces = std::exchange(scans, {});
        return Flow::GoOn;
    }
    if (++m_iItem < std::ssize(m_param.m_filterItems))
        return JumpTo(GLPStep::SetTarget, Direction::Back);
    ++m_iPass;
    m_iItem = 0;
    return JumpTo(GLPStep::SamplePrompt, Direction::Back);
}

CGLPResult CGLPCheckRun::Evaluated() const
{
    const CGLPEvaluation evaluation = Evaluation();
    switch (m_check.iKind)
    {
        using enum GLPKind;
    case WLAccuracy: return evaluation.WLAccuracy(*m_traces.front());
    case WLReproducibility: return evaluation.WLReproducibility(Traces());
    case Resolution: return evaluation.Resolution(*m_traces.front());
    case StrayLight: return evaluation.StrayLight(m_dFirstLevel, m_dLaterLevel, m_factor.has_value());
    case PhotAccuracy: return evaluation.PhotAccuracy(m_rows);
    case PhotReproducibility: return evaluation.PhotReproducibility(m_rows);
    case Flatness: return evaluation.Flatness(*m_traces.front());
    case Stability: return evaluation.Stability(*m_traces.front());
    case Noise: return evaluation.Noise(*m_traces.front());
    case JPFilter:
    case JPLine: return evaluation.JPWavelength(Traces(), m_iItem);
    case JPPhotAccuracy: return evaluation.JPPhotAccuracy(m_rows);
    case Hardware: break;
    }
    return evaluation.Result({});
}

CGLPResult CGLPCheckRun::Unjudged() const
{
    CGLPResult result = Evaluated();
    result.m_iJudgement = GLPJudgement::None;
    return result;
}

void CGLPCheckRun::vTakeResult(CGLPResult result)
{
    result.m_sOptionName = m_analysts.m_instr.GetOptionName();
    // The time at which it was judged, which its line in the log and the summary give as well.
    result.m_sMeasured = GetCurrentDateTimeString();
    if (m_check.iKind != GLPKind::JPFilter)
    {
        m_result = std::move(result);
        return;
    }
    if (!m_result)
        m_result = Evaluation().Result({});
    m_result->m_sOptionName = result.m_sOptionName;
    m_result->m_sMeasured = result.m_sMeasured;
    m_result->m_iJudgement = Collected(m_result->m_iJudgement, result.m_iJudgement);
    m_result->m_parts.push_back(std::move(result));
}

bool CGLPCheckRun::bPublish()
{
    return m_job.Gate().bCall([this] {
        m_job.Doc().m_glpResults[m_check.iType] = *m_result;
        m_job.Doc().UpdateAllViews();
    });
}

void CGLPCheckRun::vLog(const CGLPResult& result) const
{
    theApp().vQueueGLPRecord({result.m_sName, result.sGetResultText(), result.m_sMeasured,
                              iGetGLPLogType(m_check.iType, m_analysts.iGetModel())});
}

CGLPCheckRun::Flow CGLPCheckRun::Save()
{
    const bool bOfItem = !m_result->m_parts.empty();
    CGLPResult& result = bOfItem ? m_result->m_parts.back() : *m_result;
    // While bands of the wavelength filter wait for their last pass, the kept file holds them.
    const bool bKeepsMore = !EarlierPasses().empty();
    m_bMeasuredUnsaved = bKeepsMore;
    const SGLPKept kept = bKeepsMore ? SGLPKept() : std::exchange(m_kept, {});
    const auto name = m_check.iKind == GLPKind::Hardware ? SaveGLPHardware(m_job, result)
                      : m_method.bIsPhotometry()         ? SaveGLPReadings(m_job, result, SampleTable(), m_rows, kept)
                                                         : SaveGLPScans(m_job, result, Traces(), kept);
    if (bKeepsMore)
        m_kept = KeepGLPScans(m_job, m_kept, Evaluation().Result({}), EarlierPasses());
    result.m_sFileName = name.value_or(QString());
    // The wavelength filter has no result until all its bands have one. A result without a file still counts.
    return GoOnIf(bOfItem || bPublish());
}

void CGLPCheckRun::vSaveCut()
{
    const SGLPKept kept = std::exchange(m_kept, {});
    if (!std::exchange(m_bMeasuredUnsaved, false) && kept.sPath.isEmpty())
        return;
    const CGLPResult result = m_result && m_check.iKind != GLPKind::JPFilter ? *m_result : Evaluation().Result({});
    CScanDataList scans = EarlierPasses();
    for (const auto& pTrace : m_traces)
        scans.push_back(pTrace.get());
    if (m_method.bIsPhotometry() ? !m_rows.empty() : !scans.empty())
    {
        if (m_method.bIsPhotometry())
            SaveGLPReadings(m_job, result, SampleTable(), m_rows, kept, false);
        else
            SaveGLPScans(m_job, result, scans, kept, false);
        return;
    }
    // The graph was cleared after the scan that was kept.
    vDiscardKeptRun(kept.sPath);
}
