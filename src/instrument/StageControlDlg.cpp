#include "instrument/StageControlDlg.h"

#include "instrument/Coordinates.h"
#include "instrument/Strings.h"
#include "libs/device/XYStageInstrument.h"

#include <QPushButton>

namespace
{
CField& AddCoordinate(CForm& form, const QString& sName, double& dValue, const std::function<CDoubleRange()>& range)
{
    return form
        .Ranged(
            sName + ':', dValue, [range] { return range().dLow; }, [range] { return range().dHigh; },
            kCoordinateDecimals)
        .Unit("mm");
}
} // namespace

RequestStatus CStageMoveCmd::iRequest(CXYStageInstrument& stage, CEvent& done) const
{
    switch (m_iCommand)
    {
    case StageCommand::Initialize: return stage.iRequestInitialization(done);
    case StageCommand::Origin: return stage.iRequestOrigin(done);
    case StageCommand::SamplePosition:
        return stage.iRequestMove(done, CXYStageParam::GetSamplefolder(m_iSampleHolder).samplePosition);
    default: return stage.iRequestMove(done, m_ptTarget);
    }
}

QString CStageMoveCmd::sStepName() const
{
    switch (m_iCommand)
    {
    case StageCommand::Initialize: return IDS_INITIALIZING;
    case StageCommand::Origin: return IDS_ADJUSTING_ORIGIN;
    default: return IDS_MOVING_STAGE;
    }
}

bool CStageControlDlg::SPointFields::bCheck() const
{
    for (const CField* pField : fields)
    {
        if (const QString sError = pField->pWidget<CNumberEdit>()->sError(); !sError.isEmpty())
        {
            pField->vRefuse(sError);
            return false;
        }
    }
    // The values have been rounded to the decimals of the stage; the fields show them so.
    for (CField* pField : fields)
        pField->vLoad();
    return true;
}

CStageControlDlg::CStageControlDlg(CXYStageInstrument& stage, int iSampleHolder, Runner run, QWidget* pParent)
    : CDialog("Stage Control", pParent, HelpTopic::StageControl), m_stage(stage), m_run(std::move(run)),
      m_iSampleHolder(iSampleHolder), m_samplePosition(CXYStageParam::GetSamplefolder(iSampleHolder).samplePosition)
{
    AddHolderFields(Form().Group().EnabledIf([this] { return bIsAtRest(); }), m_iSampleHolder).OnChange([this] {
        m_samplePosition = CXYStageParam::GetSamplefolder(m_iSampleHolder).samplePosition;
        for (CField* pField : m_samplePositionFields.fields)
            pField->vLoad();
    });
    CForm& columns = Form().Columns();
    vAddMoveGroup(columns.Group("Move to designated coordinate"));
    vAddSamplePositionGroup(columns.Group("Specify the sample position"));
    vAddOtherGroup(Form().Group("Other").Inline());
    vSetButtons({}, "Close");

    m_stopTimer.callOnTimeout(this, [this] { m_stage.vRequestStop(); });
    connect(&m_stage, &CInstrLink::CommunicationChanged, this, [this] {
        if (bIsAtRest())
            vEnableControls(RestingState());
    });
    vEnableControls(RestingState());
}

CStageControlDlg::~CStageControlDlg()
{
    m_gate.vClose();
    if (m_worker.bIsRunning())
        m_stage.vRequestStop();
}

void CStageControlDlg::vAddMoveGroup(CForm& group)
{
    const auto bReady = [this] { return m_state == State::Ready; };
    const auto RangeOf = [this](CDoubleRange (*pOfHolder)(int)) {
        return [this, pOfHolder] { return pOfHolder(m_iSampleHolder); };
    };
    m_targetFields.fields = {
        &AddCoordinate(group, IDS_X_COORDINATE, m_target.x, RangeOf(CXYStageParam::GetSampleRangeX)).EnabledIf(bReady),
        &AddCoordinate(group, IDS_Y_COORDINATE, m_target.y, RangeOf(CXYStageParam::GetSampleRangeY)).EnabledIf(bReady)};

    const auto vMove = [this] {
        if (m_targetFields.bCheck())
            vStart({.m_ptTarget = m_target});
    };
    CForm& buttons = group.Inline();
    buttons.Button("Start &moving", vMove).EnabledIf(bReady);
    buttons.Button("S&TOP", [this] { OnStop(); }).EnabledIf([this] { return m_state == State::Moving; });
}

void CStageControlDlg::vAddSamplePositionGroup(CForm& group)
{
    group.EnabledIf([this] { return bIsAtRest(); });
    m_samplePositionFields.fields = {
        &AddCoordinate(group, IDS_X_COORDINATE, m_samplePosition.x, CXYStageParam::GetStageRange),
        &AddCoordinate(group, IDS_Y_COORDINATE, m_samplePosition.y, CXYStageParam::GetStageRange)};
    group.Inline().Button("&Set", [this] {
        if (m_samplePositionFields.bCheck())
            CXYStageParam::vSaveInifile(m_iSampleHolder, m_samplePosition);
    });
}

void CStageControlDlg::vAddOtherGroup(CForm& group)
{
    const auto vAdd = [&](const QString& sText, StageCommand iCommand) {
        group.Button(sText, [=, this] { vStart({.m_iCommand = iCommand, .m_iSampleHolder = m_iSampleHolder}); })
            .EnabledIf([=, this] {
                return m_state == State::Ready ||
                       (m_state == State::NotInitialized && iCommand == StageCommand::Initialize);
            });
    };
    vAdd("&Initialize", StageCommand::Initialize);
    vAdd("Move to &origin", StageCommand::Origin);
    vAdd("Move to the sample &position", StageCommand::SamplePosition);
}

bool CStageControlDlg::bIsAtRest() const
{
    return m_state == State::Ready || m_state == State::NotCommunicating || m_state == State::NotInitialized;
}

CStageControlDlg::State CStageControlDlg::RestingState() const
{
    if (!m_stage.bIsCommunicating())
        return State::NotCommunicating;
    return m_stage.bIsInitialized() ? State::Ready : State::NotInitialized;
}

void CStageControlDlg::vEnableControls(State state)
{
    m_state = state;
    pCancelButton()->setEnabled(bIsAtRest());
    Form().vRefresh();
}

void CStageControlDlg::vStart(const CStageMoveCmd& command)
{
    vEnableControls(command.m_iCommand == StageCommand::Move ? State::Moving : State::Running);
    m_worker.vJoin();
    m_worker.bStart([this, command](std::stop_token) {
        m_run(command);
        m_gate.vPost([this] {
            m_stopTimer.stop();
            vEnableControls(RestingState());
        });
    });
}

void CStageControlDlg::OnStop()
{
    vEnableControls(State::Stopping);
    m_stage.vRequestStop();
    // The worker may not have made its request yet, so the stop is repeated until it has ended.
    m_stopTimer.start(50);
}

void CStageControlDlg::OnCancel()
{
    if (bIsAtRest())
        EndDialog(false);
}
