#include "framework/Printing.h"

#include "framework/Command.h"
#include "framework/Dialog.h"
#include "framework/File.h"
#include "framework/FileDialog.h"
#include "framework/LongWork.h"
#include "framework/MessageBox.h"
#include "framework/Strings.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <dlfcn.h>

namespace
{
/// Measures like a printer and keeps nothing: the device of the counting pass.
class CNullDevice : public QPaintDevice
{
public:
    explicit CNullDevice(const QPaintDevice& model) : m_model(model) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric)
        {
        case PdmWidth: return m_model.width();
        case PdmHeight: return m_model.height();
        case PdmWidthMM: return m_model.widthMM();
        case PdmHeightMM: return m_model.heightMM();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return kPrintDpi;
        case PdmDepth: return m_model.depth();
        case PdmDevicePixelRatio: return 1;
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    struct SEngine : QPaintEngine
    {
        SEngine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem&) override {}
    };

    const QPaintDevice& m_model;
    mutable SEngine m_engine;
};

void vDrawPage(CPrintable& pages, QPainter& painter, CPrintInfo& info)
{
    constexpr int kMargin = kPrintDpi / 2;
    info.m_rectDraw = info.m_rectPage.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    vShowProgress(0, 1);
    painter.save();
    pages.OnPrint(painter, info);
    painter.restore();
}

int iCountPages(CPrintable& pages, CPrintInfo info, const QPrinter& printer)
{
    CNullDevice device(printer);
    QPainter painter(&device);
    info.m_bCounting = true;
    for (info.m_nCurPage = 1; info.m_nCurPage <= info.m_nMaxPage; ++info.m_nCurPage)
        vDrawPage(pages, painter, info);
    return info.m_nMaxPage;
}

/// Whether the print system refused the job that this thread handed to it last. Qt hands a job to the print system
/// when its painter ends, and does not say whether it was taken; the print system's library, which Qt loaded to hand
/// it over, keeps the answer for each thread.
bool bJobRefused(const QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
        return false;
    using LastError = int (*)();
    static const LastError lastError = [] {
        void* pLibrary = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
        return pLibrary ? reinterpret_cast<LastError>(dlsym(pLibrary, "cupsLastError")) : nullptr;
    }();
    constexpr int kFirstError = 0x0400; // the answers below it are kinds of success
    return lastError && lastError() >= kFirstError;
}

/// The printer writes a PDF by its name, and would follow a link there, or wait on a pipe for good: it writes into a
/// file of the program's own private folder, and the PDF is then put in its place as every file is. Nobody is asked
/// before a direct job, so it must not replace the PDF of an earlier one, or of another program: it takes a free name.
/// A failure is told.
PrintResult PrintToFile(CPrintable& pages, const CPrintInfo& info, QPrinter& printer, bool bDirect)
{
    const QString sFile = printer.outputFileName();
    QTemporaryFile draft(sJoinPath(sFolder(Folder::Temp), "print-XXXXXX.pdf"));
    if (!draft.open())
    {
        vWarn(IDS_FILE_UNWRITABLE.Format(draft.fileTemplate(), draft.errorString()));
        return PrintResult::Failed;
    }
    printer.setOutputFileName(draft.fileName());
    const bool bPrinted = (CWaitCursor(), bRunPages(pages, info, printer));
    printer.setOutputFileName(sFile);
    if (!bPrinted)
    {
        vWarn(IDS_FAILED_TO_START_PRINT);
        return PrintResult::Failed;
    }
    try
    {
        const QByteArray pdf = draft.readAll();
        const QString sTarget = bDirect ? sReserveFreePath(sFile) : sFile;
        const auto release = qScopeGuard([&] { vReleaseName(sTarget); });
        vWriteFile(sTarget, pdf);
        return PrintResult::Printed;
    }
    catch (const CException& error)
    {
        vWarn(IDS_FAILED_TO_START_PRINT.sText() + '\n' + error.sMessage());
        return PrintResult::Failed;
    }
}

QString sPdfName(const QString& sDocName)
{
    return sSafeFileName(sBaseName(sDocName)) + ".pdf";
}

/// Without a printer, the dialog offers a PDF named after the document in the data folder, rather than one in the
/// home folder. Answers whether it did.
bool bProposePdf(QPrinter& printer, const QString& sDocName)
{
    if (sDocName.isEmpty() || !printer.outputFileName().isEmpty() || !printer.printerName().isEmpty())
        return false;
    printer.setOutputFileName(sJoinPath(sFolder(Folder::Data), sPdfName(sDocName)));
    return true;
}

/// A PDF that was named after the document of the last job is named after this one's; a name of the user's own stays.
void vNameJob(QPrinter& printer, const QString& sDocName)
{
    const QString sLastFile = printer.outputFileName();
    if (!sDocName.isEmpty() && sFileName(sLastFile) == sPdfName(printer.docName()))
        printer.setOutputFileName(sJoinPath(sFolderOf(sLastFile), sPdfName(sDocName)));
    printer.setDocName(sDocName);
}

/// The print dialog takes the queue's own paper unless the analyst opens its properties, where the paper of the
/// printer is offered; Letter and some other sizes are not found there, so the paper of Print Setup is lost. The
/// dialog's choice of paper counts only when its properties were opened.
class CPrintDialog : public QPrintDialog
{
public:
    using QPrintDialog::QPrintDialog;

    bool bAsk()
    {
        // Qt looks at a file chosen to print into by opening it, and would wait on a pipe for good: it is looked at
        // here first, without being opened.
        if (auto* pButtons = findChild<QDialogButtonBox*>())
        {
            disconnect(pButtons, SIGNAL(accepted()), this, nullptr);
            connect(pButtons, &QDialogButtonBox::accepted, this, [this] {
                const auto* pFile = findChild<QLineEdit*>("filename");
                if (pFile && pFile->isEnabled() && !pFile->text().isEmpty() &&
                    !bReportingErrors([&] { vCheckWriteTarget(pFile->text()); }))
                    return;
                QMetaObject::invokeMethod(this, "_q_checkFields");
            });
        }
        const QPageSize paper = printer()->pageLayout().pageSize();
        if (exec() != QDialog::Accepted)
            return false;
        if (!m_bPaperOffered && !printer()->pageLayout().pageSize().isEquivalentTo(paper))
            printer()->setPageSize(paper);
        return true;
    }

private:
    void accept() override
    {
        // The properties are a dialog of their own, made when they are first opened.
        m_bPaperOffered = !findChildren<QDialog*>().isEmpty();
        QPrintDialog::accept();
    }

    bool m_bPaperOffered = false;
};

class CPrintSetupDlg : public CDialog
{
public:
    CPrintSetupDlg(QPrinter& printer, QWidget* pParent)
        : CDialog("Print Setup", pParent, int(Command::PrintSetup)), m_printer(printer),
          m_sFile(printer.outputFileName()), m_sPrinter(m_sFile.isEmpty() ? printer.printerName() : QString()),
          m_paper(printer.pageLayout().pageSize().id()), m_orientation(printer.pageLayout().orientation())
    {
        CChoices<QString> printers;
        for (const QString& sName : QPrinterInfo::availablePrinterNames())
            printers.emplace_back(sName, sName);
        printers.emplace_back("PDF file", QString());
        CChoices<QPageSize::PageSizeId> papers;
        for (const auto id : {QPageSize::A4, QPageSize::A3, QPageSize::B5, QPageSize::Letter, QPageSize::Legal})
            papers.emplace_back(QPageSize::name(id), id);
        if (m_sFile.isEmpty())
            m_sFile = sJoinPath(sFolder(Folder::Data), "Report.pdf");

        Form().ChoiceOf("&Printer:", m_sPrinter, printers);
        CForm& file = Form().Inline("&File:").EnabledIf([this] { return m_sPrinter.isEmpty(); });
        CField& fileField = file.Text({}, m_sFile).Check([this] {
            return QFileInfo(sFolderOf(m_sFile)).isDir() && !sFileName(m_sFile).isEmpty()
                       ? ""
                       : "Please enter a file in an existing folder.";
        });
        vFitPathField(*fileField.pWidget<QLineEdit>());
        file.Button("&Browse...", [this] {
            if (const auto choice = AskSaveFile({.filters = {{"PDF Files", ".pdf"}},
                                                 .sInitialPath = m_sFile,
                                                 .bConfirmOverwrite = false,
                                                 .pParent = this}))
                m_sFile = choice->sPath;
        });
        Form().ChoiceOf("Paper &size:", m_paper, papers);
        Form().Radios("Orientation:", m_orientation, {"P&ortrait", "L&andscape"}, Qt::Horizontal);
    }

private:
    void OnOK() override
    {
        if (!UpdateData())
            return;
        m_printer.setOutputFileName(m_sPrinter.isEmpty() ? sWithExtension(m_sFile, "pdf") : QString());
        if (!m_sPrinter.isEmpty())
            m_printer.setPrinterName(m_sPrinter);
        m_printer.setPageSize(QPageSize(m_paper));
        m_printer.setPageOrientation(m_orientation);
        EndDialog(true);
    }

    QPrinter& m_printer;
    QString m_sFile;
    QString m_sPrinter;
    QPageSize::PageSizeId m_paper;
    QPageLayout::Orientation m_orientation;
};
} // namespace

PrintResult Print(CPrintable& pages, bool bDirect, QWidget* pParent)
{
    CPrintInfo info{.m_strDocName = pages.sJobName(), .m_bDirect = bDirect};
    const auto end = qScopeGuard([&] { pages.OnEndPrinting(info); });
    if (!pages.OnPreparePrinting(info))
        return PrintResult::Cancelled;

    QPrinter& printer = Printer();
    const auto restoreJob = qScopeGuard([&, orientation = printer.pageLayout().orientation()] {
        if (info.m_orientation)
            printer.setPageOrientation(orientation);
        printer.setPrintRange(QPrinter::AllPages);
        printer.setCopyCount(1);
    });
    vNameJob(printer, info.m_strDocName);
    if (info.m_orientation)
        printer.setPageOrientation(*info.m_orientation);
    if (info.m_bDirect && !bHasPrinter())
    {
        vWarn(IDS_NO_PRINTER);
        return PrintResult::NoPrinter;
    }
    if (!info.m_bDirect)
    {
        const bool bProposed = bProposePdf(printer, info.m_strDocName);
        if (!CPrintDialog(&printer, pParent ? pParent : pDialogParent()).bAsk())
        {
            // A later direct job still finds no printer.
            if (bProposed)
                printer.setOutputFileName({});
            return PrintResult::Cancelled;
        }
    }

    const QString sChosenFile = printer.outputFileName();
    // Refused before the pages are drawn.
    if (!sChosenFile.isEmpty() && !bReportingErrors([&] { vCheckWriteTarget(sChosenFile); }))
        return PrintResult::Failed;
    if (!sChosenFile.isEmpty())
        return PrintToFile(pages, info, printer, info.m_bDirect);
    const bool bPrinted = (CWaitCursor(), bRunPages(pages, info, printer));
    if (!bPrinted)
        vWarn(IDS_FAILED_TO_START_PRINT);
    return bPrinted ? PrintResult::Printed : PrintResult::Failed;
}

QPrinter& Printer()
{
    // Made on first use, as asking the print system takes time, and destroyed while the QApplication is still there.
    static std::unique_ptr<QPrinter> pPrinter;
    if (!pPrinter)
    {
        pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        qAddPostRoutine([] { pPrinter.reset(); });
    }
    return *pPrinter;
}

bool bHasPrinter()
{
    return !Printer().outputFileName().isEmpty() || !Printer().printerName().isEmpty();
}

void vPrintSetup(QWidget* pParent)
{
    CPrintSetupDlg(Printer(), pParent).DoModal();
}

bool bRunPages(CPrintable& pages, CPrintInfo info, QPrinter& printer)
{
    printer.setResolution(kPrintDpi);
    if (info.m_orientation)
        printer.setPageOrientation(*info.m_orientation);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    info.m_rectPage = QRect(0, 0, printer.width(), printer.height());
    pages.OnBeginPrinting(painter, info);
    if (info.m_nMaxPage == CPrintInfo::kUnknownPage)
        info.m_nMaxPage = iCountPages(pages, info, printer);

    // Each page is drawn, and then finished by the device: a PDF file compresses it, which for a graph of many long
    // curves takes longer than drawing it and tells nobody how far it has come. That runs aside while a bar creeps on.
    const auto finish = [&](int iPage, auto step) {
        const CProgressStep part(2 * iPage - 1, 2 * info.m_nMaxPage);
        bool bFinished = false;
        vWaitFor([&] { bFinished = step(); });
        return bFinished;
    };
    int iLastDrawn = 0;
    for (info.m_nCurPage = 1; info.m_nCurPage <= info.m_nMaxPage; ++info.m_nCurPage)
    {
        if (printer.printRange() == QPrinter::PageRange && !printer.pageRanges().contains(info.m_nCurPage))
            continue;
        if (iLastDrawn > 0 && !finish(iLastDrawn, [&] { return printer.newPage(); }))
            return false;
        const CProgressStep part(2 * info.m_nCurPage - 2, 2 * info.m_nMaxPage);
        vDrawPage(pages, painter, info);
        iLastDrawn = info.m_nCurPage;
    }
    return finish(std::max(iLastDrawn, 1), [&] { return painter.end() && !bJobRefused(printer); }) &&
           printer.printerState() != QPrinter::Error;
}
