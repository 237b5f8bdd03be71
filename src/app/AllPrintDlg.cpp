#include "app/AllPrintDlg.h"

#include "app/BatchFileList.h"
#include "app/DataFiles.h"
#include "app/Strings.h"
#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "framework/Strings.h"
#include "libs/method/FileDialogPath.h"
#include "libs/spectrum/UVSpectrumVector.h"

#include <QPushButton>

namespace
{
SFileTypes PrintableTypes()
{
    using enum TemplateId;
    return theApp().FileTypes({Wave, Time, Color, Appli, DNA});
}
} // namespace

CAllPrintDlg::CAllPrintDlg(QWidget* pParent)
    : CDialog("Plot Spectra", pParent, HelpTopic::PlotSpectra), m_pList(new CBatchFileList)
{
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

    m_pList->vSetFiles(choice->paths, [] { vInform(IDS_TOO_MANY_PRINT_FILES); });
    pOkButton()->setEnabled(m_pList->count() > 0);
}

void CAllPrintDlg::OnOK()
{
    if (!pOkButton()->isEnabled())
        return;
    if (!bHasPrinter())
        return vWarn(IDS_NO_PRINTER);

    CProgress progress("Printing...", m_pList->count(), true);
    for (int iRow = 0; iRow < m_pList->count();)
    {
        switch (PrintFile(m_pList->sPathAt(iRow)))
        {
        case Outcome::DealtWith: delete m_pList->takeItem(iRow); break;
        case Outcome::NotForPrinter: ++iRow; break;
        case Outcome::Aborted: return vWarn(IDS_PLOT_ABORTED);
        }
        // What is left stays in the list.
        if (!progress.bStep())
            return;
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
    CDocTemplate* pTemplate = PrintableTypes().pFindFor(sPath);
    if (!pTemplate)
        return Outcome::NotForPrinter;

    const std::unique_ptr<CDocument> pDocument = pTemplate->pCreateDetached();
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
