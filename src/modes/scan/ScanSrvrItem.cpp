#include "modes/scan/ScanSrvrItem.h"

#include "framework/MessageBox.h"
#include "framework/ToolBar.h"
#include "modes/scan/ScanDoc.h"

#include <QApplication>

std::unique_ptr<QMimeData> pGetClipboardData(CScanDoc& document)
{
    auto pData = std::make_unique<QMimeData>();
    pData->setData(document.Mode().sClipboardFormat, document.StoreBytes());
    pData->setText(document.sGetReportText(document.AllData()));

    std::vector<int> selectedPeaks;
    for (int i = 0; i < document.GetSize(); ++i)
        selectedPeaks.push_back(document.GetAt(i).iGetSelPeak());
    document.vClearSelPeaks();
    document.vAddPicture(*pData);
    for (int i = 0; i < document.GetSize(); ++i)
        document.GetAt(i).vSetSelPeak(selectedPeaks[i]);
    return pData;
}

CScanIPFrame::CScanIPFrame(std::shared_ptr<CScanDoc> pDocument) : m_pDocument(std::move(pDocument))
{
    using enum Command;
    SetMenu({{"&Edit", {Copy, Properties}},
             {"&View", {StandardToolbar, Separator, Trace, Grid, ResetAxes, Autoscale}},
             {"&Data", {FindPeaks, Smooth, Derivative, Arithmetic, AreaCalculation, ResetData}},
             {"&Help", {HelpIndex, About}}});
    new CToolBar(*this, "Graph",
                 {Cut, Copy, Paste, Separator, About, ContextHelp, Separator, Properties, Separator, ResetAxes,
                  Autoscale, ResetData, Trace, Grid});
    resize(840, 600);
    vLoadFrame(*m_pDocument);
}

CScanIPFrame::~CScanIPFrame()
{
    vDestroyViews();
}

bool CScanIPFrame::bIsBusy() const
{
    const QObject* pOwner = QApplication::activeModalWidget();
    while (pOwner && pOwner != this)
        pOwner = pOwner->parent();
    return pOwner != nullptr;
}

void CScanIPFrame::DestroyWindow()
{
    CTopFrameWnd::DestroyWindow();
    m_pDocument.reset();
}

void CScanIPFrame::vMapCommands()
{
    CTopFrameWnd::vMapCommands();
    On(Command::CancelEditServer, [this] { close(); });

    auto* pBar = findChild<QToolBar*>();
    On(Command::StandardToolbar, [pBar] { pBar->setVisible(pBar->isHidden()); }).Checked([pBar] {
        return !pBar->isHidden();
    });
}

bool CScanIPFrame::OnClose()
{
    DestroyWindow();
    return true;
}

CScanSrvrItem::CScanSrvrItem(CDocTemplate& docTemplate)
    : CAutomationObject("org.orvane.EmbeddedGraph"),
      m_pDocument(static_cast<CScanDoc*>(docTemplate.pCreateDetached().release()))
{
    m_pDocument->OnNewDocument();
    m_pDocument->SetTitle(docTemplate.Type().sLongName);
    m_pDocument->vHeldBy(*this);

    vMethod("Load", this, &CScanSrvrItem::vLoad);
    vMethod("Store", [this] { return m_pDocument->StoreBytes(); });
    vMethod("GetExtent", [] { return QList<double>{kExtent.width(), kExtent.height()}; });
    vMethod("GetPicture", [this] { return m_pDocument->Metafile(); });
    vMethod("GetText", [this] { return m_pDocument->sGetReportText(m_pDocument->AllData()); });
    vMethod("GetDocument", [this]() -> CAutomationObject* { return &m_pDocument->DataVector(); });
    vMethod("Open", this, &CScanSrvrItem::vOpen);
    vMethod("Close", this, &CScanSrvrItem::vClose);

    m_changed.setSingleShot(true);
    m_changed.callOnTimeout([this] { vEmit("Changed"); });
    QObject::connect(m_pDocument.get(), &CGraph2DVector::redrawNeeded, &m_changed, [this] { m_changed.start(0); });
}

CScanSrvrItem::~CScanSrvrItem()
{
    if (m_pFrame && !m_pFrame->bIsBusy())
        m_pFrame->DestroyWindow();
}

std::unique_ptr<CAutomationObject> CScanSrvrItem::pCreate(CDocTemplate& docTemplate)
{
    return std::make_unique<CScanSrvrItem>(docTemplate);
}

qint64 CScanSrvrItem::iHeldPoints() const
{
    return m_pDocument->DataVector().iHeldPoints();
}

void CScanSrvrItem::vLoad(const QByteArray& bytes)
{
    // Bytes that cannot be read must not cost the graph what it has, nor can what the reading has to say about them:
    // that they hold more spectra than a graph takes, say.
    {
        const CHeldMessages told;
        const auto pRead = m_pDocument->pCreateEmpty();
        pRead->vLoadBytes(bytes);
        if (told.Messages().empty())
            m_pDocument->bClientMayHold(*pRead);
        if (!told.Messages().empty())
            throw CAutomationError(told.Messages().front().sText);
    }
    vClose();
    m_pDocument->vLoadBytes(bytes);
}

void CScanSrvrItem::vOpen()
{
    if (!m_pFrame || !m_pFrame->GetActiveView())
        m_pFrame = new CScanIPFrame(m_pDocument);
    m_pFrame->ActivateFrame();
}

void CScanSrvrItem::vClose()
{
    if (!m_pFrame)
        return;
    if (m_pFrame->bIsBusy())
        throw CAutomationError("The graph is being edited in a dialog.");
    std::exchange(m_pFrame, nullptr)->DestroyWindow();
}
