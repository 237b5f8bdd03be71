#include "monitor/UVMonitorFrame.h"

#include "app/MainFrame.h"
#include "app/Vantrel.h"
#include "instrument/VacuumMonitorBar.h"
#include "monitor/CheckPanel.h"
#include "monitor/UVMonitorView.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace
{
/// Keeps a panel at its own height: a window too low for it scrolls the panel rather than squeezing its rows into
/// one another, and gives room to the scroll bar only while it is needed.
class CPanelScroller : public QScrollArea
{
public:
    explicit CPanelScroller(QWidget* pPanel)
    {
        setFrameShape(NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        setWidget(pPanel);
        vFitWidth();
    }

protected:
    void resizeEvent(QResizeEvent* pEvent) override
    {
        QScrollArea::resizeEvent(pEvent);
        vFitWidth();
    }

private:
    void vFitWidth()
    {
        const bool bScrolls = widget()->minimumSizeHint().height() > height();
        setFixedWidth(widget()->minimumWidth() + (bScrolls ? verticalScrollBar()->sizeHint().width() : 0));
    }
};
} // namespace

void CUVMonitorFrame::vUpdateToolbars()
{
    CMainFrame& mainFrame = *theApp().pGetMainFrame();
    if (mainFrame.GetActiveFrame() != this)
        return;
    CUVMonitorDoc& doc = m_pView->Doc();
    const CUVMethod& method = doc.Method();
    const DataType mode = m_pView->bIsGLPMode()                         ? DataType::GLP
                          : method.bIsPhotometry()                      ? DataType::Photometry
                          : method.iGetMeasMode() == MeasMode::TimeScan ? DataType::Time
                                                                        : DataType::Wavelength;
    mainFrame.vSetMeasurementToolbar(
        mode, method.m_instr.m_bUseSampleTable ? Command::EditSampleTable : Command::SampleComment,
        method.m_quant.bScans(), method.m_instr.m_iSamplingDevice == SamplingDevice::XYStage);
    mainFrame.m_bRealtimeAutoscale = doc.Graph().m_bRealtimeAutoscale;
    mainFrame.vSetInstrumentToolbar(method.iGetModel());
    mainFrame.vShowInstrumentToolbar(true);
}

void CUVMonitorFrame::OnCreateClient()
{
    // The view comes first, so that it is destroyed, and its worker ended, before the panels.
    m_pView = static_cast<CUVMonitorView*>(pCreateMainView().release());
    m_pStatusBar = new CInstrumentStatusBar;
    m_pVacuumBar = new CVacuumMonitorBar;

    auto* pLayout = new QGridLayout(pSetClient(std::make_unique<QWidget>()));
    pLayout->setContentsMargins({});
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pView, 0, 0);
    pLayout->addWidget(m_pVacuumBar, 1, 0);
    pLayout->addWidget(new CPanelScroller(m_pStatusBar), 0, 1, 2, 1);
    if (const auto& make = theApp().m_hooks.makeCheckPanel)
    {
        m_pCheckPanel = static_cast<CCheckPanel*>(make(*m_pView));
        pLayout->addWidget(m_pCheckPanel, 0, 2, 2, 1);
    }
    pLayout->setRowStretch(0, 1);
    pLayout->setColumnStretch(0, 1);
    m_pStatusBar->vSetVacuumBar(*m_pVacuumBar);
    vAdopt(*m_pView);
}

void CUVMonitorFrame::OnMDIActivate(bool bActivate)
{
    if (bActivate)
    {
        const bool bXenon = m_pView->Doc().Method().m_instr.bHas(Feature::XenonLamp);
        GetMDIFrame().bRemoveMenuItem(bXenon ? Command::LampUsage : Command::LampUsageQ2600);
        vUpdateToolbars();
        return;
    }
    theApp().pGetMainFrame()->vShowMeasurementToolbar(false);
    theApp().pGetMainFrame()->vShowInstrumentToolbar(false);
}

bool CUVMonitorFrame::OnClose()
{
    return (!GetActiveDocument() || m_pView->bQueryClose()) && CMDIChildWnd::OnClose();
}
