// Spectra on their way between windows: the clipboard, dragging, and the Overlay dialog.

#include "app/Vantrel.h"
#include "framework/Clipboard.h"
#include "framework/MessageBox.h"
#include "modes/scan/ScanSrvrItem.h"
#include "modes/scan/ScanView.h"
#include "modes/scan/Strings.h"
#include "tools/OverlayDlg.h"

#include <QDropEvent>

void CScanView::vMapExchangeCommands()
{
    const auto sNativeFormat = [this] { return Document().Mode().sClipboardFormat; };
    const auto vCopy = [this] {
        const CWaitCursor wait;
        vSetClipboard(pGetClipboardData(Document()));
    };

    On(Command::Copy, vCopy).Enabled([this] { return !bIsArithmeticResult() && !Document().bIsViewOnly(); });
    On(Command::Paste, [=, this] { bPaste(ClipboardData(sNativeFormat())); }).Enabled([=, this] {
        return bCanAddSpectra() && bClipboardHas(sNativeFormat());
    });
    On(Command::OverlayData, &CScanView::OnDataOverlay).Enabled([this] { return bCanAddSpectra(); });
}

bool CScanView::bCanAddSpectra() const
{
    return !bIsDerivativeData() && !bIsArithmeticResult() && !Document().bIsViewOnly();
}

void CScanView::OnBorderPressed(Qt::MouseButton button)
{
    if (Document().bIsViewOnly() || (button == Qt::LeftButton && bIsArithmeticResult()))
        return;

    // The window can be closed while the drag dispatches events.
    const QPointer<CScanView> pAlive(this);
    m_bDragging = true;
    DoDragDrop(*this, pGetClipboardData(Document()));
    if (pAlive)
        m_bDragging = false;
}

bool CScanView::bAcceptsDrop(const QMimeData& data) const
{
    return !m_bDragging && !bIsInDialog() && !bIsArithmeticResult() && !Document().bIsViewOnly() &&
           data.hasFormat(Document().Mode().sClipboardFormat);
}

void CScanView::dragEnterEvent(QDragEnterEvent* pEvent)
{
    pEvent->setDropAction(Qt::CopyAction);
    pEvent->setAccepted(bAcceptsDrop(*pEvent->mimeData()));
}

void CScanView::dropEvent(QDropEvent* pEvent)
{
    const QMimeData& data = *pEvent->mimeData();
    pEvent->setDropAction(Qt::CopyAction);
    pEvent->setAccepted(bAcceptsDrop(data) && bPaste(data.data(Document().Mode().sClipboardFormat)));
}

bool CScanView::bPaste(const QByteArray& bytes)
{
    const CWaitCursor wait;
    Document().vClearSelPeaks();
    if (!Document().bAppendBytes(bytes))
        return false;
    vRenameAsOverlay();
    vSetModifiedAndUpdate();
    return true;
}

void CScanView::OnDataOverlay()
{
    COverlayDlg dialog(Document(), this);
    dialog.DoModal();
    if (dialog.bIsAdded())
        vRenameAsOverlay();
    if (dialog.bIsAdded() || dialog.bIsChanged())
        vSetModifiedAndUpdate();
}

void CScanView::vRenameAsOverlay()
{
    const QString sPath = Document().GetPathName();
    const bool bKeepsName = sExtension(sPath).isEmpty()
                                ? sFileName(sPath).startsWith(IDS_OVERLAY.sText(), Qt::CaseInsensitive)
                                : bHasExtension(sPath, "UDP");
    if (bKeepsName)
        return;
    const QString sName = IDS_OVERLAY.sText() + QString::number(theApp().iGetNextOverlayNo());
    Document().SetPathName(sJoinPath(sFolderOf(sPath), sName), false);
}

void CScanView::vSetModifiedAndUpdate()
{
    Document().vChanged(nullptr, CScanDoc::kHintProcessed);
}
