#include "tools/SpecCompWnd.h"

#include "libs/graph/GraphStyle.h"
#include "libs/graph/Ticks.h"

#include <QPainter>

namespace
{

CDoubleRange Spread(std::span<const double> values)
{
    std::optional<CDoubleRange> range;
    vExtend(range, values);
    return range && range->dSpan() > 0 ? *range : CDoubleRange{0, 1};
}

} // namespace

CSpecCompWnd::CSpecCompWnd(QWidget* pParent) : QFrame(pParent)
{
    setFrameShape(QFrame::Box);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void CSpecCompWnd::vSetPoints(std::span<const double> x, std::span<const double> y)
{
    m_x.assign(x.begin(), x.end());
    m_y.assign(y.begin(), y.end());
    const CDoubleRange values = Spread(y);
    const double dMargin = values.dSpan() / 10;
    m_plot.x = DrawableRange(Spread(x));
    m_plot.y = {std::min(values.dLow, 0.0) - dMargin, values.dHigh + dMargin};
    update();
}

void CSpecCompWnd::paintEvent(QPaintEvent* pEvent)
{
    QFrame::paintEvent(pEvent);
    if (m_x.empty())
        return;
    m_plot.area = contentsRect();
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawLine(m_plot.Map({m_plot.x.dLow, 0}), m_plot.Map({m_plot.x.dHigh, 0}));
    painter.setRenderHint(QPainter::Antialiasing);
    SGraphStyle{.color = palette().color(QPalette::Text)}.vDrawLines(painter, m_plot.Lines(m_x, m_y), 1);
}
