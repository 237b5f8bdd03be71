#include "libs/utility/LogFont.h"

#include "framework/Profile.h"

#include <QFontDialog>
#include <QPainter>
#include <algorithm>

namespace
{
constexpr double kSmallestPointSize = 1;
constexpr double kLargestPointSize = 200;
constexpr char kScreenSection[] = "Settings/ScreenFont";
constexpr char kPrinterSection[] = "Settings/PrinterFont";
} // namespace

CLogFont::CLogFont(double dPoints, QString sFace)
{
    // Older files leave these blank.
    if (!sFace.isEmpty())
        m_sFaceName = std::move(sFace);
    if (dPoints >= kSmallestPointSize)
        m_dPointSize = std::min(dPoints, kLargestPointSize);
}

QFont CLogFont::Font() const
{
    QFont font(m_sFaceName);
    // A face that names no family (blank, or only commas) leaves Qt's font without any, which it cannot record for a
    // print preview.
    if (std::ranges::all_of(font.families(), [](const QString& sFamily) { return sFamily.trimmed().isEmpty(); }))
        font.setFamily(CLogFont().m_sFaceName);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(m_dPointSize);
    font.setBold(m_bBold);
    font.setItalic(m_bItalic);
    return font;
}

void CLogFont::vMap(QPainter& painter) const
{
    painter.setFont(Font());
}

bool CLogFont::bEdit(QWidget* pParent, bool bForPrinter)
{
    QFontDialog dialog(Font(), pParent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setOption(QFontDialog::ScalableFonts, bForPrinter);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    const QFont font = dialog.selectedFont();
    *this = CLogFont(font.pointSizeF(), font.family());
    m_bBold = font.bold();
    m_bItalic = font.italic();
    return true;
}

void CLogFont::vFields(CFields& f)
{
    f("FaceName", m_sFaceName);
    f("PointSize", m_dPointSize, kSmallestPointSize, kLargestPointSize);
    f("Bold", m_bBold);
    f("Italic", m_bItalic);
}

CDefaultLogFont::CDefaultLogFont()
{
    CProfile(kScreenSection).vLoad(*this);
}

void CDefaultLogFont::vSave()
{
    CProfile(kScreenSection).vSave(*this);
}

CDefaultPrintLogFont::CDefaultPrintLogFont()
{
    CProfile(kPrinterSection).vLoad(*this);
}

void CDefaultPrintLogFont::vSave()
{
    CProfile(kPrinterSection).vSave(*this);
}
