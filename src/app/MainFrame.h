#pragma once

#include "app/DocTypes.h"
#include "framework/Clock.h"
#include "framework/MDIFrameWnd.h"
#include "libs/device/Models.h"

#include <array>

class CToolBar;

/// How a session ends.
enum class SessionEnd
{
    Asked,      ///< The session manager asks, and the analyst may answer: each window asks about its unsaved work.
    Unattended, ///< The session manager asks with no one to answer: every window's unsaved work is kept.
    Signal,     ///< A signal ends the program: the work is kept, and then everything closes with no question.
};

enum class Bar
{
    Standard,
    Spectrum,
    Instrument,
    Measurement,
    DataProcess,
};

/// The main window: five toolbars whose buttons follow the active window, and the orderly close of the program.
class CMainFrame : public CMDIFrameWnd
{
public:
    CMainFrame();

    static bool bIsPrintPreviewActive();
    /// While the windows are being closed for the program's end.
    bool bIsClosing() const { return m_bClosing; }
    void vSetClosing() { m_bClosing = true; }

    CToolBar& ToolBar(Bar bar) const { return *m_bars[static_cast<int>(bar)].pBar; }

    /// A data window became, or ceased to be, the active one.
    void vOnChildActivate(bool bActivate, DataType type);

    /// Lays out the Measurement toolbar for the monitor's mode, and shows it. sampleCommand is Sample/Comment or Edit
    /// Sample Table; with bQuant photometry offers a baseline in place of the zero.
    void vSetMeasurementToolbar(DataType mode, Command sampleCommand, bool bQuant, bool bXYStage);
    void vSetInstrumentToolbar(Model iModel);
    /// A bar that the user has switched off stays hidden.
    void vShowMeasurementToolbar(bool bShow);
    void vShowInstrumentToolbar(bool bShow);

    /// Chooses the picture of Realtime Autoscale at the next vSetInstrumentToolbar.
    bool m_bRealtimeAutoscale = false;

    /// The end of the session: unsaved work asked about or kept for the next start, the bar state and the settings
    /// saved; for a signal also the data windows, the monitors and the autosamplers closed, and the program ended.
    /// False when the analyst cancelled.
    bool bEndSession(SessionEnd end);
    /// A signal asks for the end: once every box is closed and no wait is under way, the session ends. Later signals
    /// change nothing.
    void vEndBySignal();

protected:
    void vMapCommands() override;
    bool OnClose() override;

private:
    struct SBar
    {
        CToolBar* pBar = nullptr;
        bool bWanted = true; ///< The user's choice.
    };

    void vCreateToolbars();
    void vMapToolbarCommands();
    void vLoadToolbarState();
    void vSaveToolbarState();
    void vShowBar(Bar bar, bool bShow);
    void vToggleBar(Bar bar);
    void vSizeToolbars();

    void vCloseWindows(bool bMonitors);

    std::array<SBar, 5> m_bars;
    bool m_bLargeToolbar = false;
    CClock::TimePoint m_closeAllowed;
    bool m_bCloseRequested = false;
    bool m_bClosing = false;
    bool m_bEnding = false;
};
