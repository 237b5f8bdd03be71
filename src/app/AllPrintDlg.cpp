#include "app/AllPrintDlg.h"

#include "app/DataFiles.h"
#include "app/Strings.h"
#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "framework/Strings.h"
#include "libs/method/FileDialogPath.h"
#include "libs/spectrum/UVSpectrumVector.h"

#include <QListWidget>
#include <QPushButton>

namespace
{
constexpr int kMaxFiles = 100;
constexpr int kPathRole = Qt::ToolTipRole;

SFileTypes PrintableTypes()
{
    using enum TemplateId;
    return theApp().FileTypes({Wave, Time, Color, Appli, DNA});
}
} // namespace

CAllPrintDlg::CAllPrintDlg(QWidget* pParent) : CDialog("Plot Spectra[Plural]", pParent, 20041), m_pList(new QListWidget)
{
    m_pList->setSortingEnabled(true);
    m_pList->setSelectionMode(QAbstractItemView::NoSelection);
    m_pList->setMinimumSize(380, 240);
    Form().Note("Print file list");
    Form().Add(m_pList, 1);

    vSetButtons("&Print", "Cancel");
    pAddButton("&Select File", [this] { OnSelectFile(); });
    vAddHelpButton();
    pOkButton()->setEnabled(false);
}

void CAllPrintDlg::OnSelectFile()
{
    const auto choice = AskOpenFile({.filters = PrintableTypes().Filters(),
                                     .sInitialPath = CFileDialogPath().sGetPath(DialogKind::Data),
                                     .bMultiple = true,
                                     .pParent = this});
    if (!choice)
        return;

    m_pList->clear();
    for (const QString& sPath : choice->paths)
    {
        if (!bCheckNotEmpty(sPath))
            continue;
        if (m_pList->count() == kMaxFiles)
        {
            vInform(IDS_TOO_MANY_PRINT_FILES);
            break;
        }
        if (m_pList->count() == 0)
            CFileDialogPath::vRemember(DialogKind::Data, sPath);
        (new QListWidgetItem(sFileName(sPath), m_pList))->setData(kPathRole, sPath);
    }
    pOkButton()->setEnabled(m_pList->count() > 0);
}

void CAllPrintDlg::OnOK()
{
    if (!pOkButton()->isEnabled())
        return;
    if (!bHasPrinter())
        return vWarn(IDS_NO_PRINTER);

    CProgress progress("Printing...", m_pList->count());
    for (int iRow = 0; iRow < m_pList->count(); progress.bStep())
    {
        switch (PrintFile(m_pList->item(iRow)->data(kPathRole).toString()))
        {
        case Outcome::DealtWith: delete m_pList->takeItem(iRow); break;
        case Outcome::NotForPrinter: ++iRow; break;
        case Outcome::Aborted: return vWarn(IDS_PLOT_ABORTED);
        }
    }
    if (m_pList->count() == 0)
        return EndDialog(true);
    vInform(IDS_FILES_NOT_PRINTED);
    pOkButton()->setEnabled(false);
}

CAllPrintDlg::Outcome CAllPrintDlg::PrintFile(const QString& sPath)
{
    if (!bCheckDataFile(sPath))
        return Outcome::Aborted;
    const std::vector<CDocTemplate*> templates = PrintableTypes().templates;
    const auto found = std::ranges::find_if(
        templates, [&](const CDocTemplate* pTemplate) { return bHasExtension(sPath, pTemplate->Type().sExtension); });
    if (found == templates.end())
        return Outcome::NotForPrinter;

    const std::unique_ptr<CDocument> pDocument = (*found)->pCreateDetached();
    if (!pDocument->OnOpenDocument(sPath))
        return Outcome::DealtWith; // The user has been told, and trying again would not help.

    auto* pSpectra = dynamic_cast<CUVSpectrumVector*>(pDocument.get());
    if (!pSpectra || pSpectra->DataSets().empty())
        return Outcome::NotForPrinter;
    if (const CMethodReportParam& report = pSpectra->DataAt(0).ReportParam();
        report.m_bReportTemplate || report.m_bExcelReport)
        return Outcome::NotForPrinter;

    pDocument->SetTitle(sFileName(sPath));
    return pSpectra->bPrintDirect() ? Outcome::DealtWith : Outcome::Aborted;
}
