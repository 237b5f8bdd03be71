#pragma once

// What the application and the instrument dialogs know of a monitor, whose classes lie above them.

#include "framework/Document.h"
#include "framework/View.h"
#include "libs/device/InstrParameters.h"

class CMDIChildWnd;
class CUVInstrument;
struct CUVMethod;
class CXYStageInstrument;

/// A second base of the monitor's view. All of it is called on the user-interface thread.
class CMonitorViewBase
{
public:
    virtual ~CMonitorViewBase() = default;

    /// On line, not closing, and neither a request nor a run is under way.
    virtual bool bIsIdle() const = 0;
    /// Idle, and the instrument is initialised.
    virtual bool bCanExecute() const = 0;
    /// Of the method, or of the validation check that is being run.
    virtual MeasMode iGetMeasurementMode() const = 0;
    virtual bool bIsGLPMode() const { return false; }

    /// Sets the graph up for the current measurement mode.
    virtual void vResetGraph() = 0;
    /// Takes over the conditions under which the data were measured, with its own checks and questions.
    virtual bool bApplyDataMethod(CDocument& data) = 0;
    /// Prepares for a change of accessory and gives the method the new one. False, after saying why, while a
    /// measurement runs. With bNotify the graph is reset afterwards.
    virtual bool bCloseInstrument(SamplingDevice iDevice, bool bXYManual, bool bNotify) = 0;
    /// A stage has been bound to the monitor's instrument; the status bar is to show its position.
    virtual void vSetXYStageStatusEvent(CXYStageInstrument& stage) = 0;
};

/// The base of the monitor's document, of which there is one for each attached spectrophotometer. The link lives as
/// long as the document: the destructor parts it from its accessories, ends it and has the application delete it.
class CMonitorDocBase : public CDocument
{
public:
    ~CMonitorDocBase() override;

    /// Binds the document to a link that the application holds, before its frame is made. An override calls this first
    /// and then loads the start-up method.
    virtual void vInitInstrument(CUVInstrument& instrument);
    /// The service function has made the instrument another variant of its model. This retitles the document and tells
    /// the method; an override also drops the validation results and tolerances of the old variant.
    virtual void OnInstTypeChanged();

    virtual CUVMethod* pGetMethod() = 0;
    /// Null before vInitInstrument.
    CUVInstrument* pGetInstrument() const { return m_pInstrument; }
    bool bIsInstrumentInitialized() const;

    /// Null until the window is made.
    CMonitorViewBase* pGetMonitorView() const { return pFindView<CMonitorViewBase>(); }
    CMDIChildWnd* pGetMonitorFrame() const;

private:
    CUVInstrument* m_pInstrument = nullptr;
};

/// A name, " on " and a port.
QString sOnPort(const QString& sName, const QString& sPort);

/// "Q-8800 Spectrophotometer on USB": the title of an instrument's monitor, and its name in messages.
QString sDisplayTitle(const CUVInstrument& instrument);
