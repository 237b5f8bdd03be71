#pragma once

#include <QPageLayout>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;
class QPrinter;
class QWidget;

/// Pages are drawn in dots of this resolution, on every printer.
inline constexpr int kPrintDpi = 300;

/// The state of a print job or a preview.
struct CPrintInfo
{
    static constexpr int kUnknownPage = 0xFFFF;

    // OnPreparePrinting may set these.
    QString m_strDocName;
    bool m_bDirect = false;                                ///< No print dialog.
    std::optional<QPageLayout::Orientation> m_orientation; ///< For this job only; else the printer's own.

    /// The last page. If it is unknown when the pages begin, they are first run through without output until OnPrint
    /// sets it; so every page that is really drawn knows the total.
    int m_nMaxPage = kUnknownPage;

    // The page loop sets these.
    int m_nCurPage = 1;
    bool m_bCounting = false; ///< The pass without output: costly drawing can be skipped.
    QRect m_rectPage;         ///< The printable area; its top left is (0, 0).
    QRect m_rectDraw; ///< That less half an inch on each side. Set anew for each page, so OnPrint may change it.

    bool bIsLandscape() const { return m_rectPage.width() > m_rectPage.height(); }
};

/// Something with pages: a view, a dialog's result, a document without a window. OnPrint must be able to draw any page
/// at any time. The painter's state is restored after each page.
class CPrintable
{
public:
    virtual ~CPrintable() = default;

    /// What a job is called, and its PDF after it, unless OnPreparePrinting says otherwise.
    virtual QString sJobName() const { return {}; }
    /// Before the print dialog or the preview. False gives up.
    virtual bool OnPreparePrinting(CPrintInfo&) { return true; }
    /// Before each run through the pages, when their size is known.
    virtual void OnBeginPrinting(QPainter&, CPrintInfo&) {}
    virtual void OnPrint(QPainter& painter, CPrintInfo& info) = 0;
    /// Once after OnPreparePrinting, however the job or the preview ended.
    virtual void OnEndPrinting(CPrintInfo&) {}
};

enum class PrintResult
{
    Printed,
    Cancelled,
    NoPrinter, ///< A direct job had nowhere to go. The user has been told.
    Failed     ///< The user has been told.
};

/// Prints, after the print dialog unless bDirect or the pages ask to go without it.
PrintResult Print(CPrintable& pages, bool bDirect = false, QWidget* pParent = nullptr);

/// The program's printer, as Print Setup and the print dialog left it.
QPrinter& Printer();
/// Whether a direct job has somewhere to go: a printer, or a PDF file that the user has chosen.
bool bHasPrinter();
void vPrintSetup(QWidget* pParent = nullptr);

/// The one page loop, for the printer and the preview. False when the device fails.
bool bRunPages(CPrintable& pages, CPrintInfo info, QPrinter& printer);
