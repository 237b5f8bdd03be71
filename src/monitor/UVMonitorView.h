#pragma once

#include "framework/View.h"
#include "framework/Worker.h"
#include "monitor/MonitorJob.h"
#include "monitor/Series.h"

class CMonitorPanes;
class CPhotometrySeries;
class CUVMonitorFrame;
class QPushButton;

/// The commands of an attached spectrophotometer. Whatever takes the instrument's time runs as a job on the view's
/// one worker, so the window stays alive and Stop can end it.
class CUVMonitorView : public CView, public CMonitorViewBase
{
public:
    using Job = std::function<void(CMonitorJob&)>;

    CUVMonitorView();
    /// Ends the job, and saves a photometry run that is unsaved.
    ~CUVMonitorView() override;

    CUVMonitorDoc& Doc() const { return static_cast<CUVMonitorDoc&>(*GetDocument()); }

    bool bIsIdle() const override;
    bool bCanExecute() const override;
    MeasMode iGetMeasurementMode() const override { return Doc().Method().iGetMeasMode(); }
    bool bIsGLPMode() const override { return Method().m_iOptionMode == OptionMode::GLP; }
    void vResetGraph() override;
    bool bApplyDataMethod(CDocument& data) override;
    bool bCloseInstrument(SamplingDevice iDevice, bool bXYManual, bool bNotify) override;
    void vSetXYStageStatusEvent(CXYStageInstrument& stage) override;

    /// Starts a job unless one is running. A step that failed in it is reported when it has ended.
    bool bStartJob(Job job);
    bool bIsJobRunning() const { return m_bJobRunning; }
    /// A photometry series stays open from its start until it is ended, while its readings are the monitor's.
    bool bIsSeriesOpen() const { return m_pOpenSeries != nullptr; }
    /// Sets the window and the instrument up for another method. No job may be running.
    void vSetMethod(CUVMethod method);
    /// Why the method and the sample table cannot be measured; empty if they can.
    QString sCheckSeries() const;
    void OnStopCommand();
    /// Settles what must be before the window closes, with the user. False keeps it open.
    bool bQueryClose();
    /// The part of that which keeps measured values from being lost.
    bool bSettleMeasurements();

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, int iHint) override;

protected:
    void vMapCommands() override;

private:
    CUVMonitorFrame& Frame() const;
    CInstrumentStatusBar& StatusBar() const;
    CUVInstrument& Instrument() const { return *Doc().pGetInstrument(); }
    CUVMethod& Method() const { return *Doc().pGetMethod(); }
    CMonitorJob::SContext JobContext();

    // UVMonitorView.cpp: the window, and its jobs
    void vCreateButtons();
    void vUpdateButtons();
    void vMapGraphCommands();
    void vScaleY(double dFactor);
    void vPrepareInstrument();
    /// Setting the instrument up is no measurement, and soon over: nothing is refused because of it.
    void vAwaitPreparation();
    void vOnJobEnded();
    void OnStartKey();

    // UVMonitorViewInstrument.cpp: single operations
    void vMapInstrumentCommands();
    /// A command that starts a job while the instrument can take one, and applies().
    void vMapOperation(Command id, std::function<void()> handler, std::function<bool()> applies = {});
    void OnRecordBaseline();
    void OnSetWavelength();
    void vGoToWavelength(double dWavelength);
    void OnMonitorMeasurement();
    void OnReadCurrentData();
    void OnStageControl();
    void OnLampSwitched(Lamp lamp, bool bLit);
    bool bQueryLamps();

    // UVMonitorViewMethod.cpp: what is to be measured
    void vMapMethodCommands();
    bool bCanChangeMethod();
    bool bCheckUnsavedStandards();
    bool bOfferToSavePhotometry();
    bool bTakeConditions(CUVMethod& method, const CRunConditions& conditions) const;
    void OnEditMethod();
    void OnSampleComment();
    bool bEditSampleTable();
    bool bEditPoints();
    void OnLoadCurve();

    // UVMonitorViewSeries.cpp: measuring
    void vMapSeriesCommands();
    void vStartSeries(bool bByKey);
    bool bEnsureSamples();
    bool bOpenPhotometrySeries();
    void vRunPhotometrySeries();
    /// Runs a step of the open series, which ends it unless it pauses.
    void vStartPhotometryJob(std::function<CSeries::End(CMonitorJob&, CPhotometrySeries&)> step);
    void OnRemeasure();
    void OnInterrupt();

    CMonitorPanes* m_pPanes = nullptr;
    std::vector<std::pair<Command, QPushButton*>> m_buttons;
    /// A photometry series stays open, between its jobs too, until it ends and is saved.
    std::unique_ptr<CPhotometrySeries> m_pOpenSeries;
    int m_iLastInterrupt = 0;
    bool m_bJobRunning = false; ///< Until its end has been seen on this thread.
    bool m_bPreparing = false;  ///< That job only sets the instrument up.
    bool m_bPrepareAfterJob = false;
    bool m_bClosing = false;

    CEvent m_jobEnded;
    std::mutex m_requestMutex;
    CUiGate m_gate;
    CWorker m_keyWatcher;
    CWorker m_worker;
};
