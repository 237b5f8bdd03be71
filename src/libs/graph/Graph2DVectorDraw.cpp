// What a graph collection draws inside its plots, and the pictures that it makes of itself.

#include "framework/LongWork.h"
#include "libs/graph/Graph2DVector.h"

#include "framework/Metafile.h"
#include "framework/TextFit.h"
#include "libs/data/Data2D.h"
#include "libs/graph/GraphPainter.h"
#include "libs/graph/LinesInBands.h"
#include "libs/graph/Strip.h"
#include "libs/graph/Ticks.h"

#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPicture>

namespace
{

const QColor kMajorGridColor(0xE0, 0xE3, 0xE8);
const QColor kMinorGridColor(0xF1, 0xF3, 0xF5);
const QColor kRangeMarkerColor(0x12, 0x8A, 0x4B);
const QColor kPeakMarkerColor(0xD6, 0x40, 0x2B);

void vDrawGridLines(QPainter& painter, const CPlot& plot, int iDivisions, const QColor& color)
{
    constexpr double kAnyNumber = 100;
    QList<QLineF> lines;
    for (const double dX : CTicks(plot.x, kAnyNumber, plot.tickStep.x).Values(iDivisions))
        lines.emplace_back(plot.dMapDrawX(dX), plot.area.top(), plot.dMapDrawX(dX), plot.area.bottom());
    for (const double dY : CTicks(plot.y, kAnyNumber, plot.tickStep.y).Values(iDivisions))
        lines.emplace_back(plot.area.left(), plot.dMapDrawY(dY), plot.area.right(), plot.dMapDrawY(dY));
    painter.setPen(plot.bPrinting ? QPen(color.darker(108), plot.dUnit / 2) : QPen(color, plot.dUnit));
    painter.drawLines(lines);
}

void vDrawPicture(CGraph2DVector& graphs, QPaintDevice& device)
{
    QPainter painter(&device);
    const QRect all(0, 0, device.width(), device.height());
    painter.fillRect(all, Qt::white);
    graphs.DrawAll(painter, all, graphs.GetFont());
}

} // namespace

std::vector<CPlot> CGraph2DVector::DrawAll(QPainter& painter, const QRectF& rect, const CLogFont& font, bool bLegend)
{
    vPrepareDraw();
    painter.save();
    std::vector<CPlot> plots = CGraphPainter(*this, painter, font).Draw(rect, bLegend && m_display.bLegend);
    painter.restore();
    return plots;
}

void CGraph2DVector::vDraw(QPainter& painter, const CPlot& plot) const
{
    vDrawGrid(painter, plot);
    if (m_display.bStdLines)
        for (const CGraph2D& line : m_stdGraphs)
            line.vDraw(painter, plot);
    if (!bDrawTracesInBands(painter, plot))
        vInTurn(plot.graphs, [&](int i) { GetAt(i).vDraw(painter, plot.ForTrace(GetAt(i).bGetRescale())); });
    vDrawMarkers(painter, plot);
}

bool CGraph2DVector::bDrawTracesInBands(QPainter& painter, const CPlot& plot) const
{
    // Marks lie beneath their own trace and points above it: a trace with either is drawn whole, in turn.
    static const qint64 kNothingDrawn = [] {
        QPicture nothing;
        QPainter(&nothing).end();
        return nothing.size();
    }();
    std::vector<const CGraph2D*> graphs;
    for (const int i : plot.graphs)
    {
        const CGraph2D& graph = GetAt(i);
        if (!graph.m_pData)
            continue;
        if (!graph.Style().bHasLines() || graph.Style().bHasPoints())
            return false;
        QPicture marks;
        {
            QPainter recorder(&marks);
            graph.vDrawMarks(recorder, plot.ForTrace(graph.bGetRescale()));
        }
        if (marks.size() != kNothingDrawn)
            return false;
        graphs.push_back(&graph);
    }
    std::vector<STraceLines> traces(graphs.size());
    vInParallel(std::ssize(graphs), [&](qsizetype i) {
        const CGraph2D& graph = *graphs[i];
        traces[i] = {&graph.Style(), graph.Lines(plot.ForTrace(graph.bGetRescale()))};
    });
    return bDrawInBands(painter, traces, plot.dUnit);
}

void CGraph2DVector::vDrawGrid(QPainter& painter, const CPlot& plot) const
{
    if (!m_display.bGrid)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (m_display.gridIncrement != GridIncrement::Major)
        vDrawGridLines(painter, plot, m_display.gridIncrement == GridIncrement::Half ? 2 : 10, kMinorGridColor);
    vDrawGridLines(painter, plot, 1, kMajorGridColor);
    painter.restore();
}

void CGraph2DVector::vDrawMarkers(QPainter& painter, const CPlot& plot) const
{
    const auto drawLine = [&](CDoublePt from, CDoublePt to, const SGraphStyle& style) {
        style.vDrawLines(painter, plot.Lines(std::array{from.x, to.x}, std::array{from.y, to.y}), plot.dUnit);
    };
    const auto drawUpright = [&](std::optional<double> x, const QColor& color) {
        if (x)
            drawLine({*x, plot.y.dLow}, {*x, plot.y.dHigh}, {.color = color, .lineStyle = LineStyle::Dash});
    };
    drawUpright(m_markers.start, kRangeMarkerColor);
    drawUpright(m_markers.end, kRangeMarkerColor);
    drawUpright(m_markers.peak, kPeakMarkerColor);
    if (m_markers.halfBandwidth)
        drawLine(m_markers.halfBandwidth->first, m_markers.halfBandwidth->second,
                 {.color = kPeakMarkerColor, .iLineWidth = 2});
}

void CGraph2DVector::vDrawLinePtn(CStrip& strip) const
{
    const std::vector<int> visible = VisibleGraphs();
    const int iSample = 2 * strip.iLineHeight();
    const int iGap = strip.iLineHeight() / 2;
    const int iMostText = strip.iWidth() - iSample - 4 * iGap;
    int iEntryWidth = 1;
    for (const int i : visible)
        iEntryWidth = std::max(iEntryWidth, iSample + 4 * iGap +
                                                std::min(iMostText, iAdvanceUpTo(strip.Painter().fontMetrics(),
                                                                                 sTraceName(GetAt(i)), iMostText)));

    const int iCount = int(visible.size());
    const int iAcross = std::max(1, strip.iWidth() / iEntryWidth);
    strip.vTakeEach((iCount + iAcross - 1) / iAcross, [&](int iLine, const QRect& line) {
        for (int k = iLine * iAcross; k < std::min(iCount, (iLine + 1) * iAcross); ++k)
        {
            const QRect entry = line.adjusted(k % iAcross * iEntryWidth, 0, 0, 0);
            const CGraph2D& graph = GetAt(visible[k]);
            graph.Style().vDrawSample(strip.Painter(), QRect(entry.topLeft(), QSize(iSample, entry.height())),
                                      dPixelLength(*strip.Painter().device()));
            const QRect text = entry.adjusted(iSample + iGap, 0, 0, 0);
            strip.vDrawText(text,
                            strip.sElided(sTraceName(graph), std::min(text.width(), iEntryWidth - iSample - iGap)));
        }
    });
}

QByteArray CGraph2DVector::Metafile()
{
    CMetafile metafile;
    vDrawPicture(*this, metafile);
    return metafile.Bytes();
}

void CGraph2DVector::vSaveMatefile(const QString& sPath)
{
    vWriteFile(sPath, Metafile());
}

void CGraph2DVector::vAddPicture(QMimeData& data)
{
    constexpr int kHundredthsPerDot = 8;
    constexpr int kDotsPerMetre = 100'000 / kHundredthsPerDot;
    QImage image(CMetafile::kDefaultFrame / kHundredthsPerDot, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    vDrawPicture(*this, image);
    data.setImageData(image);
    data.setData(CMetafile::kMimeType, Metafile());
}
