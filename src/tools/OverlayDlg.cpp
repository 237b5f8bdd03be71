#include "tools/OverlayDlg.h"

#include "app/DataFiles.h"
#include "app/Strings.h"
#include "framework/DocTemplate.h"
#include "framework/MessageBox.h"
#include "framework/TextFit.h"
#include "libs/method/FileDialogPath.h"
#include "tools/OverlayToWindowDlg.h"
#include "tools/Strings.h"
#include "tools/ToolSupport.h"

#include <QListWidget>

#include <ranges>

COverlayDlg::COverlayDlg(CUVSpectrumVector& spectra, QWidget* pParent)
    : CDialog(spectra.GetTitle(), pParent, HelpTopic::Overlay), m_spectra(spectra), m_pList(new QListWidget)
{
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setMinimumWidth(340);
    connect(m_pList, &QListWidget::itemSelectionChanged, &Form(), &CForm::vRefresh);

    Form().Note("Spectra:");
    CForm& columns = Form().Columns(1);
    columns.Add(m_pList, 1);
    CForm& buttons = columns.Group();
    const auto addButton = [&](const QString& sText, void (COverlayDlg::*pHandler)()) -> CField& {
        CField& button = buttons.Button(sText, [=, this] { (this->*pHandler)(); });
        button.pWidget()->setMinimumWidth(fontMetrics().horizontalAdvance("MMFrom the windows...MM"));
        return button;
    };
    addButton("From the &windows...", &COverlayDlg::OnFromWindows);
    addButton("From the &files...", &COverlayDlg::OnFromFiles);
    addButton("&Delete", &COverlayDlg::OnDelete).EnabledIf([this] {
        return m_pList->count() > 1 && !m_pList->selectedItems().isEmpty();
    });
    vSetButtons("Close", {});
    vRefillList();
}

void COverlayDlg::vRefillList()
{
    m_pList->clearSelection();
    m_pList->clear();
    for (const CUVScanData* pData : m_spectra.AllData())
        m_pList->addItem(sShortened(pData->GetNameForGraph()));
}

void COverlayDlg::OnDelete()
{
    const std::vector<int> rows = SelectedRows(*m_pList);
    if (std::ssize(rows) == m_pList->count())
        return vWarn(IDS_KEEP_ONE_SPECTRUM);
    for (const int iRow : rows | std::views::reverse)
    {
        m_spectra.vRemoveSpectrum(iRow);
        m_bChanged = true;
    }
    // Nothing else could show a lone spectrum again.
    if (m_spectra.iGetNumberVisibleGraphs() == 0)
        m_spectra.GetAt(0).vSetVisible(true);
    m_spectra.UpdateAllViews();
    vRefillList();
}

void COverlayDlg::OnFromFiles()
{
    const SFileFilter filter = m_spectra.GetDocTemplate() ? m_spectra.GetDocTemplate()->Filter() : AllFilesFilter();
    const std::optional<SFileChoice> choice = AskOpenFile({.filters = {filter},
                                                           .sInitialPath = CFileDialogPath().sGetPath(DialogKind::Data),
                                                           .bMultiple = true,
                                                           .pParent = this});
    if (!choice)
        return;
    CFileDialogPath::vRemember(DialogKind::Data, choice->sPath);

    bForEachFile(choice->paths, [this](const QString& sPath) {
        if (!bReportingErrors([&] { pOpenFile(sPath); }))
            return true;
        if (!bCheckDataFile(sPath))
            return false;
        bReportingErrors([&] { vAppendFile(sPath); });
        return m_spectra.GetSize() < CUVSpectrumVector::kMaxSpectra;
    });
    m_spectra.UpdateAllViews();
    vRefillList();
}

void COverlayDlg::vAppendFile(const QString& sPath)
{
    try
    {
        m_bAdded |= m_spectra.bAppendFile(sPath);
    }
    catch (const CArchiveException&)
    {
        vWarn(IDS_NO_PERTINENT_FILES);
    }
}

void COverlayDlg::OnFromWindows()
{
    const auto onApplied = [this](bool bCopied) {
        m_bAdded |= bCopied;
        m_bChanged = true;
        vRefillList();
    };
    COverlayToWindowDlg(m_spectra, onApplied, this).DoModal();
}
