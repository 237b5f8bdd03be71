#include "libs/graph/GraphPainter.h"

#include "framework/TextFit.h"

#include "libs/data/Data2D.h"
#include "libs/graph/LabelPlacer.h"
#include "libs/utility/RunMark.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{

const QColor kInk(0x20, 0x24, 0x2A);
const QColor kFrameColor(0x4A, 0x50, 0x58);

// In screen pixels.
constexpr double kMajorTick = 5;
constexpr double kMinorTick = 2.5;
constexpr double kTickToLabel = kMajorTick + 3;

/// The gap between the plots of a stack, in lines.
constexpr double kStackGap = 0.6;

/// Among more traces than this nobody could tell which a label belongs to.
constexpr size_t kMostLabelledTraces = 3;
constexpr size_t kMostLabels = 200;

QString sXTitle(const CData2D& data, QString sUnits)
{
    const QStringList wavelengthNames{"Wavelength", "Wavenumber", "Energy"};
    if (sUnits.isEmpty())
        sUnits = data.GetXUnits();
    switch (data.eGetXQuantity())
    {
    case XQuantity::Wavelength: return QString("%1 (%2)").arg(wavelengthNames.at(int(data.eGetXMode())), sUnits);
    case XQuantity::Time: return QString("Time (%1)").arg(sUnits);
    case XQuantity::Other: break;
    }
    return sUnits;
}

QString sOrdinal(int iNumber)
{
    const int iLast = iNumber % 10;
    const bool bTeen = iNumber % 100 / 10 == 1;
    const char* pSuffix = bTeen || iLast > 3 || iLast == 0 ? "th" : iLast == 1 ? "st" : iLast == 2 ? "nd" : "rd";
    return QString::number(iNumber) + pSuffix;
}

/// The axis may have a unit text of its own for the Y mode.
QString sYTitle(const CData2D& data, const QString& sUnits)
{
    const int iOrder = data.iGetDerivativeOrder();
    const QString sUnit = sUnits.isEmpty() ? data.GetYUnits() : sDerivativeUnit(sUnits, data.GetXUnits(), iOrder);
    return iOrder == 0 ? sUnit : QString("%1 derivative (%2)").arg(sOrdinal(iOrder), sUnit);
}

QString sLabelText(LabelType type, const CData2D& data, CDoublePt point, size_t iIndex)
{
    switch (type)
    {
    case LabelType::X: return data.sFormatX(point.x);
    case LabelType::Y: return data.sFormatY(point.y);
    case LabelType::XAndY: return data.sFormatX(point.x) + ", " + data.sFormatY(point.y);
    case LabelType::Number: return QString::number(iIndex + 1);
    case LabelType::None: break;
    }
    return {};
}

/// The names as a legend of that width shows them: where they are too wide, they lose first the words that all of them
/// begin with, so that what tells them apart stays.
QStringList LegendNames(QStringList names, const QFontMetricsF& metrics, double dWidth)
{
    if (names.size() < 2 || std::ranges::none_of(names, [&](const QString& sName) {
            return dAdvanceUpTo(metrics, sName, dWidth) > dWidth;
        }))
        return names;
    QString sCommon = names.front();
    for (const QString& sName : names)
        sCommon.truncate(std::ranges::mismatch(sCommon, sName).in1 - sCommon.begin());
    if (const qsizetype iCut = sCommon.lastIndexOf(' ') + 1; iCut > 0)
        for (QString& sName : names)
            sName = QChar(0x2026) + sName.mid(iCut);
    return names;
}

} // namespace

double dPixelLength(const QPaintDevice& device)
{
    // Screens report anything near 96 dots per inch, and a line there must stay exactly one pixel wide.
    constexpr double kScreenDpi = 96;
    const double dLength = device.logicalDpiY() / kScreenDpi;
    return dLength < 1.4 ? 1 : dLength;
}

QString sTraceName(const CGraph2D& graph)
{
    return graph.pGetData() ? graph.pGetData()->GetNameForGraph() : QString();
}

CGraphPainter::CGraphPainter(const CGraph2DVector& graphs, QPainter& painter, const CLogFont& font)
    : m_graphs(graphs), m_painter(painter), m_font(font.Font()), m_metrics(m_font, painter.device()),
      m_dLine(m_metrics.height()), m_dUnit(dPixelLength(*painter.device()))
{
    m_painter.setFont(m_font);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setRenderHint(QPainter::Antialiasing);
}

std::vector<CPlot> CGraphPainter::Draw(QRectF rect, bool bLegend)
{
    m_painter.setClipRect(rect, Qt::IntersectClip);
    rect.adjust(m_dLine / 3, m_dLine / 3, -m_dLine / 3, -m_dLine / 3);
    const QString sHeading = sTitle();
    const QRectF heading(rect.topLeft(), QSizeF(rect.width(), sHeading.isEmpty() ? 0 : 1.1 * m_dLine));
    rect.setTop(heading.bottom() + m_dLine / 2);
    if (bLegend && m_graphs.bHasOnePlot() && m_graphs.iGetNumberVisibleGraphs() > 1)
        rect.setRight(rect.right() - dDrawLegend(rect));

    const SGrid grid = Grid();
    std::vector<CPlot> plots = UnplacedPlots();
    const double dAxisTitle = 1.3 * m_dLine;
    vPlace(plots, grid,
           rect.adjusted(dAxisTitle, 0, pRescaledGraph() && plots.size() == 1 ? -dAxisTitle : 0, -dAxisTitle));
    if (plots.front().area.width() < 1 || plots.front().area.height() < 1)
        return {};

    for (const CPlot& plot : plots)
        vDrawPlot(plot, grid, !grid.bStacked || &plot == &plots.back());
    vDrawAxisTitles(plots, rect);

    QFont bold = m_font;
    bold.setBold(true);
    m_painter.setFont(bold);
    const double dRight = plots[grid.iColumns - 1].area.right();
    vDrawText({QPointF(plots.front().area.left(), heading.top()), QPointF(dRight, heading.bottom())}, Qt::AlignCenter,
              sHeading, kInk);
    return plots;
}

// Layout

CGraphPainter::SGrid CGraphPainter::Grid() const
{
    const int iCount = m_graphs.iGetNumberVisibleGraphs();
    if (m_graphs.bHasOnePlot())
        return {};
    if (m_graphs.eGetPresentation() == Presentation::Stack)
        return {.iRows = iCount, .bStacked = true};
    const int iColumns = int(std::ceil(std::sqrt(iCount)));
    return {.iColumns = iColumns, .iRows = (iCount + iColumns - 1) / iColumns, .bNamed = true};
}

const CGraph2D* CGraphPainter::pRescaledGraph() const
{
    const std::vector<int> common = m_graphs.GraphsOnCommonAxis();
    for (const int i : m_graphs.VisibleGraphs())
        if (m_graphs.GetAt(i).pGetData() && !std::ranges::count(common, i))
            return &m_graphs.GetAt(i);
    return nullptr;
}

std::vector<CPlot> CGraphPainter::UnplacedPlots() const
{
    const QPaintEngine::Type engine = m_painter.paintEngine()->type();
    const bool bRaster = engine == QPaintEngine::Raster;
    // A picture, such as a page of the print preview, is seen on the screen: a column to a pixel of it at full size
    // is as fine as the screen shows, and keeps the preview of many long traces quick.
    const double dColumnsPerPixel = engine == QPaintEngine::Picture ? 1 : 3;
    CPlot model;
    model.x = m_graphs.GetXRange();
    model.y = m_graphs.GetYRange();
    model.dUnit = m_dUnit;
    model.dResolution = bRaster ? m_painter.device()->devicePixelRatio() : std::min(1.0, dColumnsPerPixel / m_dUnit);
    model.bPrinting = !bRaster;

    std::vector<CPlot> plots(m_graphs.bHasOnePlot() ? 1 : 0, model);
    for (const int i : m_graphs.VisibleGraphs())
        (m_graphs.bHasOnePlot() ? plots.front() : plots.emplace_back(model)).graphs.push_back(i);
    if (!pRescaledGraph())
        return plots;

    for (CPlot& plot : plots)
    {
        std::optional<CDoubleRange> own;
        for (const int i : plot.graphs)
            if (const CGraph2D& graph = m_graphs.GetAt(i); graph.bGetRescale() && graph.pGetData())
                vExtend(own, Within(graph.pGetData()->Curve(), plot.x.dLow, plot.x.dHigh).y);
        if (own && plots.size() == 1)
            plot.secondY = RoomyRange(*own);
        else if (own)
            plot.y = RoomyRange(*own);
    }
    return plots;
}

CTicks CGraphPainter::YTicks(CDoubleRange range, double dHeight) const
{
    // Labels may stand closer in a low plot, so that it still gets a few.
    const double dSteps = std::max(dHeight / (2.8 * m_dLine), std::min(3.0, dHeight / (1.1 * m_dLine)));
    return {range, std::min(dSteps, 12.0), range == m_graphs.GetYRange() ? m_graphs.YAxis().m_dLabelInc : 0};
}

CGraphPainter::SYLabels CGraphPainter::YLabels(CDoubleRange range, double dHeight) const
{
    const CTicks ticks = YTicks(range, dHeight);
    if (ticks.Values().size() >= 2)
        return {ticks, ticks.Values()};

    constexpr int kMostSteps = 20;
    const double dLow = std::min(range.dLow, range.dHigh);
    const double dHigh = std::max(range.dLow, range.dHigh);
    const auto bIsAt = [&](double dValue, double dEnd) { return std::abs(dValue - dEnd) <= 1e-9 * (dHigh - dLow); };
    std::optional<SYLabels> first;
    for (int iSteps = 2; iSteps <= kMostSteps; ++iSteps)
    {
        const CTicks finer(range, iSteps);
        const std::vector<double> values = finer.Values();
        if (values.size() < 2)
            continue;
        SYLabels ends{finer, {values.front(), values.back()}};
        if (bIsAt(values.front(), dLow) && bIsAt(values.back(), dHigh))
            return ends;
        if (!first)
            first = std::move(ends);
    }
    return first.value_or(SYLabels{ticks, ticks.Values()});
}

CTicks CGraphPainter::XTicks(const CPlot& plot) const
{
    const double dWanted = m_graphs.XAxis().m_dLabelInc;
    const double dPitch = dLabelWidth(CTicks(plot.x, 10, dWanted)) + (dWanted > 0 ? 0.5 : 1.5) * m_dLine;
    return {plot.x, std::min(plot.area.width() / dPitch, dWanted > 0 ? 100.0 : 14.0), dWanted};
}

double CGraphPainter::dLabelWidth(const CTicks& ticks) const
{
    double dWidth = 0;
    for (const double dValue : ticks.Values())
        dWidth = std::max(dWidth, m_metrics.horizontalAdvance(ticks.Text(dValue)));
    return dWidth;
}

void CGraphPainter::vPlace(std::vector<CPlot>& plots, const SGrid& grid, const QRectF& rect) const
{
    const double dXLabels = kTickToLabel * m_dUnit + m_dLine;
    const double dAbove = grid.bNamed ? 1.2 * m_dLine : 0;
    const double dBetween = grid.bStacked ? kStackGap * m_dLine : dXLabels + dAbove + m_dLine / 4;
    const double dHeight = (rect.height() - dAbove - dXLabels - (grid.iRows - 1) * dBetween) / grid.iRows;

    const auto roomFor = [&](CDoubleRange y) {
        return dLabelWidth(YLabels(y, dHeight).ticks) + kTickToLabel * m_dUnit;
    };
    double dLeft = 0;
    double dRight = dLabelWidth(CTicks(m_graphs.GetXRange(), 10)) / 2 + m_dLine / 4;
    for (const CPlot& plot : plots)
    {
        dLeft = std::max(dLeft, roomFor(plot.y));
        dRight = std::max(dRight, plot.secondY ? roomFor(*plot.secondY) : 0);
    }

    const double dPitch = rect.width() / grid.iColumns;
    for (int i = 0; CPlot & plot : plots)
    {
        const QPointF corner(dLeft + i % grid.iColumns * dPitch, dAbove + i / grid.iColumns * (dHeight + dBetween));
        plot.area = QRectF(rect.topLeft() + corner, QSizeF(dPitch - dLeft - dRight, dHeight)).toRect();
        plot.tickStep = {XTicks(plot).dStep(), YTicks(plot.y, dHeight).dStep()};
        ++i;
    }
}

// Around the plots

QString CGraphPainter::sTitle() const
{
    // A lone trace's name carries the mark of its own data.
    if (const QString& sTitle = m_graphs.m_display.sTitle; !sTitle.isEmpty())
        return sMarkedIfIncomplete(sTitle, m_graphs.bIsComplete());
    if (m_graphs.iGetNumberVisibleGraphs() != 1)
        return {};
    return sTraceName(m_graphs.GetAt(m_graphs.iGetFirstVisibleGraph()));
}

void CGraphPainter::vDrawText(const QRectF& rect, int iAlignment, const QString& sText, const QColor& color) const
{
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    m_painter.setPen(color);
    m_painter.drawText(rect, iAlignment | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                       sElided(metrics, sText, Qt::ElideMiddle, rect.width() + m_dUnit));
}

void CGraphPainter::vDrawUpright(const QRectF& rect, const QString& sText, const QColor& color) const
{
    m_painter.save();
    m_painter.translate(rect.bottomLeft());
    m_painter.rotate(-90);
    vDrawText({QPointF(), rect.size().transposed()}, Qt::AlignHCenter, sText, color);
    m_painter.restore();
}

double CGraphPainter::dDrawLegend(const QRectF& rect) const
{
    const std::vector<int> visible = m_graphs.VisibleGraphs();
    const double dPitch = 1.15 * m_dLine;
    const size_t iRoom = size_t(std::max(1.0, rect.height() / dPitch));
    const size_t iListed = visible.size() <= iRoom ? visible.size() : iRoom - 1;
    const QString sRest = iListed < visible.size() ? QString("%1 more").arg(visible.size() - iListed) : QString();

    const double dMost = rect.width() / 5;
    QStringList names;
    for (size_t k = 0; k < iListed; ++k)
        names << sTraceName(m_graphs.GetAt(visible[k]));
    names = LegendNames(names, m_metrics, dMost);
    double dText = m_metrics.horizontalAdvance(sRest);
    for (const QString& sName : names)
        dText = std::max(dText, dAdvanceUpTo(m_metrics, sName, dMost));
    dText = std::min(dText, dMost);

    const double dSample = 1.3 * m_dLine;
    const double dGap = m_dLine / 3;
    QRectF text(rect.right() - dText, rect.top(), dText, m_dLine);
    for (size_t k = 0; k < iListed; ++k, text.translate(0, dPitch))
    {
        const CGraph2D& graph = m_graphs.GetAt(visible[k]);
        graph.Style().vDrawSample(m_painter, {text.left() - dGap - dSample, text.top(), dSample, m_dLine}, m_dUnit);
        vDrawText(text, Qt::AlignLeft, names[int(k)], kInk);
    }
    vDrawText(text, Qt::AlignLeft, sRest, kFrameColor);
    return dText + dSample + 2 * dGap;
}

void CGraphPainter::vDrawAxisTitles(const std::vector<CPlot>& plots, const QRectF& rect) const
{
    const std::vector<int> common = m_graphs.GraphsOnCommonAxis();
    const CData2D* pData = common.empty() ? m_graphs.pGetLeadingData() : m_graphs.GetAt(common.front()).pGetData();
    if (!pData)
        return;
    QRectF all;
    for (const CPlot& plot : plots)
        all |= plot.area;

    vDrawText({all.left(), rect.bottom() - m_dLine, all.width(), m_dLine}, Qt::AlignHCenter,
              sXTitle(*pData, m_graphs.XAxis().m_sUnits), kInk);
    QRectF side(rect.left(), all.top(), m_dLine, all.height());
    vDrawUpright(side, sYTitle(*pData, m_graphs.YAxis().m_sUnits), kInk);
    if (plots.front().secondY)
    {
        side.moveRight(rect.right());
        vDrawUpright(side, sYTitle(*pRescaledGraph()->pGetData(), {}), pRescaledGraph()->GetColor());
    }
}

// One plot

void CGraphPainter::vDrawPlot(const CPlot& plot, const SGrid& grid, bool bXLabels) const
{
    m_painter.save();
    m_painter.setClipRect(plot.area, Qt::IntersectClip);
    if (!plot.graphs.empty())
        m_painter.setPen(m_graphs.GetAt(plot.graphs.front()).Style().Pen(m_dUnit));
    m_graphs.vDraw(m_painter, plot);
    m_painter.restore();

    QRectF name;
    if (grid.bStacked || grid.bNamed)
    {
        const CGraph2D& graph = m_graphs.GetAt(plot.graphs.front());
        name = QRectF(plot.area.topLeft(), QSizeF(plot.area.width(), 1.2 * m_dLine));
        if (grid.bNamed)
            name.moveBottom(plot.area.top());
        else
            name = name.adjusted(
                std::max(name.width() / 2,
                         name.width() - dAdvanceUpTo(m_metrics, sTraceName(graph), name.width()) - m_dLine),
                0, -m_dLine / 2, 0);
        vDrawText(name, grid.bNamed ? Qt::AlignHCenter : Qt::AlignRight, sTraceName(graph), kInk);
    }
    vDrawPeakLabels(plot, name);

    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(
        QPen(kFrameColor, plot.bPrinting ? 0.75 * m_dUnit : m_dUnit, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.drawRect(plot.area);
    vDrawXAxis(plot, bXLabels);
    vDrawYAxis(plot, false);
    if (plot.secondY)
        vDrawYAxis(plot.ForTrace(true), true);
    m_painter.setRenderHint(QPainter::Antialiasing);
}

void CGraphPainter::vDrawXAxis(const CPlot& plot, bool bLabels) const
{
    const CTicks ticks = XTicks(plot);
    const double dEdge = plot.area.bottom();
    const auto drawMarks = [&](int iDivisions, double dLength) {
        for (const double dX : ticks.Values(iDivisions))
            m_painter.drawLine(QLineF(plot.dMapDrawX(dX), dEdge, plot.dMapDrawX(dX), dEdge + dLength * m_dUnit));
    };
    drawMarks(ticks.iMinorDivisions(), kMinorTick);
    drawMarks(1, kMajorTick);
    if (!bLabels)
        return;

    m_painter.save();
    const double dWidth = dLabelWidth(ticks);
    for (const double dX : ticks.Values())
        vDrawText({plot.dMapDrawX(dX) - dWidth / 2, dEdge + (kTickToLabel - 1) * m_dUnit, dWidth, m_dLine},
                  Qt::AlignHCenter, ticks.Text(dX), kInk);
    m_painter.restore();
}

void CGraphPainter::vDrawYAxis(const CPlot& plot, bool bSecond) const
{
    const auto [ticks, values] = YLabels(plot.y, plot.area.height());
    const double dEdge = bSecond ? plot.area.right() : plot.area.left();
    const double dOutwards = bSecond ? m_dUnit : -m_dUnit;
    const auto drawMark = [&](double dY, double dLength) {
        m_painter.drawLine(QLineF(dEdge, plot.dMapDrawY(dY), dEdge + dLength * dOutwards, plot.dMapDrawY(dY)));
    };
    if (plot.area.height() > 5 * m_dLine)
        for (const double dY : ticks.Values(ticks.iMinorDivisions()))
            drawMark(dY, kMinorTick);
    for (const double dY : values)
        drawMark(dY, kMajorTick);

    m_painter.save();
    const double dWidth = dLabelWidth(ticks);
    // A stack too low for two labels of the usual size keeps them in a smaller hand, each at its end and within
    // half of the gap to the neighbour.
    constexpr double kSmallest = 0.6;
    const bool bStacked = Grid().bStacked;
    const double dScale =
        bStacked ? std::clamp((plot.area.height() + kStackGap * m_dLine) / (2 * m_dLine), kSmallest, 1.0) : 1;
    if (dScale < 1)
    {
        QFont small = m_font;
        small.setPointSizeF(dScale * m_font.pointSizeF());
        m_painter.setFont(small);
    }
    const double dInset = bStacked ? (dScale - kStackGap) * m_dLine / 2 : 0;
    const auto dMiddleOf = [&](double dY) {
        return std::min(std::max(plot.dMapDrawY(dY), plot.area.top() + dInset), plot.area.bottom() - dInset);
    };
    const double dLeft = dEdge + kTickToLabel * dOutwards - (bSecond ? 0 : dWidth);
    for (const double dY : values)
        vDrawText({dLeft, dMiddleOf(dY) - m_dLine / 2, dWidth, m_dLine}, Qt::AlignRight, ticks.Text(dY),
                  bSecond ? pRescaledGraph()->GetColor() : kInk);
    m_painter.restore();
}

void CGraphPainter::vDrawPeakLabels(const CPlot& plot, const QRectF& taken) const
{
    struct SLabel
    {
        QPointF anchor;
        QString sText;
        QColor color;
    };
    const SGraphDisplay& display = m_graphs.m_display;
    if (display.labelType == LabelType::None || plot.graphs.size() > kMostLabelledTraces)
        return;

    CLabelPlacer placer(plot.area, 0.4 * m_dLine);
    placer.vReserve(taken);
    std::vector<SLabel> labels;
    for (const int iGraph : plot.graphs)
    {
        const CGraph2D& graph = m_graphs.GetAt(iGraph);
        const CData2D* pData = graph.pGetData();
        if (!pData)
            continue;
        const CPlot own = plot.ForTrace(graph.bGetRescale());
        const std::vector<CDoublePt> points = graph.Labels();
        for (size_t i = 0; i < points.size(); ++i)
            if (own.bContains(points[i]))
                labels.push_back({own.Map(points[i]), sLabelText(display.labelType, *pData, points[i], i),
                                  plot.graphs.size() > 1 ? graph.GetColor().darker(115) : kInk});
        placer.vAvoid(graph.Lines(own));
    }
    std::ranges::stable_sort(labels, {}, [](const SLabel& label) { return label.anchor.y(); });
    labels.resize(std::min(labels.size(), kMostLabels));

    m_painter.save();
    QFont small = m_font;
    small.setPointSizeF(0.9 * m_font.pointSizeF());
    m_painter.setFont(small);
    const QFontMetricsF metrics(small, m_painter.device());
    const bool bUpright = display.annotationMode == AnnotationMode::Vertical;
    for (const SLabel& label : labels)
    {
        const QSizeF size(metrics.horizontalAdvance(label.sText), metrics.ascent());
        const std::optional<QRectF> box = placer.Place(label.anchor, bUpright ? size.transposed() : size);
        if (!box)
            continue;
        if (bUpright)
            vDrawUpright(*box, label.sText, label.color);
        else
            vDrawText(*box, Qt::AlignHCenter, label.sText, label.color);

        m_painter.setPen(QPen(kFrameColor, 0.6 * m_dUnit, Qt::SolidLine, Qt::FlatCap));
        m_painter.drawLine(placer.Leader(label.anchor, *box));
    }
    m_painter.restore();
}
