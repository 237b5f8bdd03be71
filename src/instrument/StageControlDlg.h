#pragma once

#include "framework/Dialog.h"
#include "framework/UiGate.h"
#include "framework/Worker.h"
#include "libs/device/Status.h"

#include <QTimer>

class CXYStageInstrument;

enum class StageCommand
{
    Move = 0,
    Initialize = 1,
    Origin = 2,
    SamplePosition = 3,
};

/// One command for the XY stage. CXYStageInstrument::vRequestStop ends it.
struct CStageMoveCmd
{
    /// Makes the request.
    RequestStatus iRequest(CXYStageInstrument& stage, CEvent& done) const;
    /// What the status bar calls it.
    QString sStepName() const;

    StageCommand m_iCommand = StageCommand::Move;
    CDoublePt m_ptTarget;    ///< For Move.
    int m_iSampleHolder = 0; ///< For SamplePosition.
};

/// Drives the XY stage by hand. It cannot be closed while a command runs.
class CStageControlDlg : public CDialog
{
public:
    /// Called on a worker of the dialog's: carries the command out, shows it on the status bar, reports a failure, and
    /// returns when the command has ended.
    using Runner = std::function<void(const CStageMoveCmd&)>;

    CStageControlDlg(CXYStageInstrument& stage, int iSampleHolder, Runner run, QWidget* pParent = nullptr);
    ~CStageControlDlg() override;

protected:
    void OnCancel() override;

private:
    enum class State
    {
        Ready,
        Running,
        Moving,
        NotCommunicating,
        Stopping,
        NotInitialized,
    };

    /// The two fields of a point, each checked only when its own button is pressed.
    struct SPointFields
    {
        bool bCheck() const;

        std::array<CField*, 2> fields{};
    };

    void vAddMoveGroup(CForm& group);
    void vAddSamplePositionGroup(CForm& group);
    void vAddOtherGroup(CForm& group);
    bool bIsAtRest() const;
    State RestingState() const;
    void vEnableControls(State state);
    void vStart(const CStageMoveCmd& command);
    void OnStop();

    CXYStageInstrument& m_stage;
    Runner m_run;
    int m_iSampleHolder;
    CDoublePt m_target;
    CDoublePt m_samplePosition;
    SPointFields m_targetFields;
    SPointFields m_samplePositionFields;
    State m_state = State::Ready;
    QTimer m_stopTimer;
    CUiGate m_gate;
    CWorker m_worker;
};
