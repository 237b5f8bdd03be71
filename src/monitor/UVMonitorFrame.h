#pragma once

#include "framework/MDIChildWnd.h"

class CCheckPanel;
class CInstrumentStatusBar;
class CUVMonitorView;
class CVacuumMonitorBar;

/// The window of an attached spectrophotometer: its view, the status bar at the right and the vacuum panel below.
class CUVMonitorFrame : public CMDIChildWnd
{
public:
    /// Never null once the window is made.
    CInstrumentStatusBar* pGetStatusBar() const { return m_pStatusBar; }
    CVacuumMonitorBar* pGetVacuumBar() const { return m_pVacuumBar; }
    /// Null in a program without the validation checks.
    CCheckPanel* pGetGLPMeasurementBar() const { return m_pCheckPanel; }
    /// Suits the main frame's toolbars to the method, if this is the active window.
    void vUpdateToolbars();

protected:
    void OnCreateClient() override;
    void OnMDIActivate(bool bActivate) override;
    bool OnClose() override;

private:
    CUVMonitorView* m_pView = nullptr;
    CInstrumentStatusBar* m_pStatusBar = nullptr;
    CVacuumMonitorBar* m_pVacuumBar = nullptr;
    CCheckPanel* m_pCheckPanel = nullptr;
};
