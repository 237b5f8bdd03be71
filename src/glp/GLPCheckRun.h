#pragma once

#include "glp/Evaluation.h"
#include "glp/GLPSaving.h"
#include "libs/method/validation/GLPSteps.h"
#include "monitor/MonitorJob.h"

/// Where a check stands in the automatic sequence.
struct SGLPPlace
{
    bool operator==(const SGLPPlace&) const = default;

    bool bInSequence = false;
    /// Among neighbours that share the mercury lamp, from 1; both are -1 for any other check.
    int iIndexInGroup = -1;
    int iGroupSize = -1;
};

/// One place for each of the checks.
std::vector<SGLPPlace> PlacesInSequence(const std::vector<GLPType>& types);

/// Runs one check. False when it failed, was stopped or was cancelled; an NG result is no failure.
bool bRunGLPCheck(CMonitorJob& job, GLPType iType, SGLPPlace place = {});
/// Runs the ticked checks until one of them fails.
bool bRunGLPAutoSequence(CMonitorJob& job);

/// One run through the step table of a check, on the monitor's worker.
class CGLPCheckRun
{
public:
    CGLPCheckRun(CMonitorJob& job, GLPType iType, SGLPPlace place);

    bool bRun();

private:
    /// What follows a step.
    enum class Flow
    {
        GoOn,
        End, ///< Early, but a sequence goes on.
        Fail,
    };
    enum class Direction
    {
        Forward,
        Back,
    };
    static Flow GoOnIf(bool bDone) { return bDone ? Flow::GoOn : Flow::Fail; }
    /// For a preparation whose failure costs only this check, as long as the instrument still answers.
    Flow EndUnless(bool bDone) const;
    /// Whether the instrument still takes requests.
    bool bAnswers() const;

    CUVInstrParameters& Instr() { return m_method.m_instr; }
    CGLPEvaluation Evaluation() const { return {m_check.iType, m_method}; }
    CScanDataList Traces() const;

    // GLPCheckRun.cpp: the table, the method, the prompts and the result
    Flow Do(const SGLPStep& step);
    std::optional<int> FindSequenceCode(GLPStep iCode, Direction direction) const;
    Flow JumpTo(GLPStep iCode, Direction direction);
    Flow LoadMethod(bool bSecond);
    bool bSendParameters();
    Flow SendRange(CDoubleRange range);
    bool bClearGraph();
    bool bPrompt(const QString& sMessage);
    Flow ClosingMessage(const QString& sMessage);
    void vAskToClearHolders(bool bFailed);
    bool bAskForSample(const QString& sName, int iSample, int iReplicate = -1);
    Flow SamplePrompt();
    Flow RequireWLAccuracy();
    Flow PrepareItem();
    Flow NextItemOrPass();
    CGLPResult Evaluated() const;
    /// Of the readings so far, for the tables while they are taken.
    CGLPResult Unjudged() const;
    void vTakeResult(CGLPResult result);
    bool bPublish();
    void vLog(const CGLPResult& result) const;
    Flow Save();
    /// What a check that did not reach its end has measured and not saved goes into its file as it is, marked so.
    void vSaveCut();

    // GLPCheckMeasuring.cpp
    /// Keeps what it has measured, also of a scan cut short.
    bool bScan();
    /// Raises the values by the attenuation of the reference beam, once that is known.
    void vApplyFactor(CUVScanData& scan) const;
    /// The scans of the bands of the wavelength filter that wait for their last pass.
    CScanDataList EarlierPasses() const;
    /// Keeps on the disk what has been measured and not yet saved, with a scan under way.
    void vKeep(const CScans& growing = {});
    QString sTraceName() const;
    void vTakeLevel(double dLevel);
    Flow TakeFactor(double dPercent);
    double dLiveReading() const;
    std::optional<std::vector<double>> LiveReadings(int iCount, CClock::Duration interval);
    std::optional<double> PeakOfLine();
    Flow AdjustSignalLevel();
    /// Changes the level until the line's peak lies in the window.
    Flow SearchSignalLevel(CDoubleRange window);
    Flow MeasureResolution();
    Flow SearchConditions();
    std::optional<bool> StepConditions(bool bDownward);
    bool bScanAttenuator();
    std::optional<std::vector<double>> ReadPhotometry();
    Flow MeasurePhotometric(int iRows, int iFewest);
    CReadingRows ReadOffTraces() const;
    CUVSampleTable SampleTable() const;
    Flow RunHardwareCheck();

    CMonitorJob& m_job;
    const SGLPCheck& m_check;
    const SGLPPlace m_place;
    const CUVMethod m_analysts;
    const CUVGLPCalcParam& m_param = m_analysts.m_glp;
    const CGLPSteps m_steps;
    int m_iNext = 0;

    CUVMethod m_method;
    CScans m_traces;       ///< Those on the graph.
    QString m_sGraphTitle; ///< Until the first scan, whose traces then name themselves.
    CReadingRows m_rows;
    std::optional<CGLPResult> m_result;

    double m_dTarget = 0;
    double m_dFirstLevel = kNoValue;
    double m_dLaterLevel = kNoValue;
    std::optional<double> m_factor; ///< By which the attenuated reference beam raises the readings.
    std::optional<CDoubleRange> m_scanRange;
    int m_iLevelOfWLAccuracy = 0;
    bool m_bSampleInserted;
    bool m_bConditionsFound = false;
    bool m_bSkipAttenuator = false;
    bool m_bSearchDeclined = false;

    int m_iItem = 0; ///< The filter, or the band of the wavelength filter.
    int m_iPass = 0;
    std::map<int, CScans> m_earlierPasses; ///< By band.
    SGLPKept m_kept;                       ///< The file of what has been measured and not yet saved.
    bool m_bMeasuredUnsaved = false;       ///< Something has been measured since the last save, kept or not.
};
