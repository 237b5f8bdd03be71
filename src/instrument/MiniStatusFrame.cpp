#include "instrument/MiniStatusFrame.h"

#include "framework/Profile.h"
#include "framework/Strings.h"
#include "framework/WinApp.h"
#include "instrument/Strings.h"
#include "libs/utility/Version.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace
{
constexpr int kHelpId = 20050;
constexpr int kNaturalPoints = 40;
constexpr int kMaxPoints = 80;
constexpr int kValueDigits = 15;

QSize CellSize(const QFont& font, const QString& sText)
{
    return QFontMetrics(font).size(Qt::TextSingleLine, sText) + QSize(4, 8);
}

int iDigitsWidth(const QFont& font, int iDigits)
{
    return CellSize(font, QString(iDigits, '9')).width();
}

/// Grows with the figures, so that they never touch the window's edge.
int iMargin(const QFont& font)
{
    return std::max(6, QFontMetrics(font).height() / 4);
}

int iGap(const QFont& font)
{
    return std::max(3, QFontMetrics(font).averageCharWidth() / 3);
}
} // namespace

CMiniStatusFrame::CMiniStatusFrame(const QString& sValueLabel, bool bTemperatureRow, QWidget* pOwner)
    : QWidget(pOwner, Qt::Tool), m_iRows(bTemperatureRow ? 4 : 3)
{
    const auto Row = [this](const QString& sCaption, const QString& sUnit) {
        const SRow row{new QLabel(sCaption, this), new QLabel(this), new QLabel(sUnit, this)};
        row.pCaption->setBuddy(row.pValue);
        row.pValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return row;
    };
    m_rows = {Row(sValueLabel, {}), Row("nm:", {}), Row("Slit:", IDS_NM), Row("Temp:", "°C")};

    const CProfile settings(IDS_SETTINGS);
    const QSize saved(settings.iGet(IDS_KEY_STATUS_WINDOW_WIDTH), settings.iGet(IDS_KEY_STATUS_WINDOW_HEIGHT));
    resize(saved.isEmpty() ? Need(kNaturalPoints) : saved);
    move(screen()->availableGeometry().center() - rect().center());
    vFit();
}

CMiniStatusFrame::~CMiniStatusFrame()
{
    vSaveSize();
}

void CMiniStatusFrame::vSetTexts(const QString& sValueLabel, const SReadingTexts& texts, bool bTemperatureRow)
{
    const QString values[] = {texts.sValue, texts.sWavelength, texts.sSlit, texts.sTemperature};
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].pValue->setText(values[i]);

    const int iRows = bTemperatureRow ? 4 : 3;
    if (iRows == m_iRows && sValueLabel == m_rows[0].pCaption->text())
        return;
    m_iRows = iRows;
    m_rows[0].pCaption->setText(sValueLabel);
    vFit();
}

QFont CMiniStatusFrame::FontOfSize(int iPoints) const
{
    QFont sized = font();
    sized.setPointSize(iPoints);
    return sized;
}

QSize CMiniStatusFrame::CaptionSize(const QFont& font) const
{
    QSize widest;
    for (const SRow& row : std::span(m_rows).first(m_iRows))
        widest = widest.expandedTo(CellSize(font, row.pCaption->text()));
    return widest;
}

int CMiniStatusFrame::iUnitWidth(const QFont& font) const
{
    int iWidest = 0;
    for (const SRow& row : std::span(m_rows).first(m_iRows))
        if (!row.pUnit->text().isEmpty())
            iWidest = std::max(iWidest, CellSize(font, row.pUnit->text()).width());
    return iWidest;
}

QSize CMiniStatusFrame::Need(int iPoints) const
{
    // Caption, value and unit columns; every value ends at the same place, whatever unit follows it.
    const QFont font = FontOfSize(iPoints);
    const QSize caption = CaptionSize(font);
    const int iUnits = iUnitWidth(font);
    return {2 * iMargin(font) + caption.width() + iGap(font) + iDigitsWidth(font, kValueDigits) +
                (iUnits > 0 ? iGap(font) + iUnits : 0),
            2 * iMargin(font) + m_iRows * caption.height() + (m_iRows - 1) * iGap(font)};
}

void CMiniStatusFrame::vFit()
{
    const int iMinPoints = bIsJapMode() ? 10 : 8;
    const auto bFits = [this](int iPoints) { return Need(iPoints).boundedTo(size()) == Need(iPoints); };
    const auto larger = std::views::iota(iMinPoints + 1, kMaxPoints + 1);
    setFont(FontOfSize(iMinPoints + static_cast<int>(std::ranges::partition_point(larger, bFits) - larger.begin())));

    const QSize caption = CaptionSize(font());
    const int iValueWidth = iDigitsWidth(font(), kValueDigits);
    const int iUnits = iUnitWidth(font());
    for (int i = 0; i < std::ssize(m_rows); ++i)
    {
        const auto [pCaption, pValue, pUnit] = m_rows[i];
        const int y = iMargin(font()) + i * (caption.height() + iGap(font()));
        int x = iMargin(font());
        for (const auto& [pLabel, iWidth] :
             {std::pair(pCaption, caption.width()), std::pair(pValue, iValueWidth), std::pair(pUnit, iUnits)})
        {
            pLabel->setGeometry(x, y, iWidth, caption.height());
            pLabel->setVisible(i < m_iRows);
            x += iWidth + iGap(font());
        }
    }
}

void CMiniStatusFrame::vSaveSize() const
{
    const CProfile settings(IDS_SETTINGS);
    settings.vSet(IDS_KEY_STATUS_WINDOW_WIDTH, width());
    settings.vSet(IDS_KEY_STATUS_WINDOW_HEIGHT, height());
}

void CMiniStatusFrame::resizeEvent(QResizeEvent*)
{
    vFit();
}

bool CMiniStatusFrame::event(QEvent* pEvent)
{
    // A tool window lends its keys to the shortcuts of the window beneath; these two are its own.
    if (pEvent->type() == QEvent::ShortcutOverride)
        if (const int iKey = static_cast<QKeyEvent*>(pEvent)->key(); iKey == Qt::Key_F1 || iKey == Qt::Key_Escape)
        {
            pEvent->accept();
            return true;
        }
    return QWidget::event(pEvent);
}

void CMiniStatusFrame::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Escape)
        close();
    else if (pEvent->key() == Qt::Key_F1)
        CWinApp::pGet()->WinHelp(kHelpBaseResource + kHelpId);
    else
        QWidget::keyPressEvent(pEvent);
}

void CMiniStatusFrame::closeEvent(QCloseEvent*)
{
    vSaveSize();
}
