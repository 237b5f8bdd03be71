// The ways of drawing faster give the very pixels of drawing each trace in turn from its points.

#include "libs/graph/LinesInBands.h"
#include "support/graph/TestGraphs.h"

#include <QPainter>
#include <QThreadPool>

namespace
{

/// Enough cores that the picture is cut into several bands on any machine.
struct SBands
{
    SBands() { QThreadPool::globalInstance()->setMaxThreadCount(7); }
    ~SBands() { QThreadPool::globalInstance()->setMaxThreadCount(iBefore); }
    int iBefore = QThreadPool::globalInstance()->maxThreadCount();
};

/// A noisy band at a height of its own for each trace, with some of it outside the plot.
std::vector<STestCurve> Curves(int iCount, double dStep, double dNoise)
{
    std::vector<STestCurve> curves;
    for (int i = 0; i < iCount; ++i)
        curves.push_back(
            STestCurve::Of([=](double dX) { return (0.3 + i / 20.0) * std::exp(-std::pow((dX - 500) / 90, 2)); }, 190,
                           810, dStep)
                .WithNoise(dNoise, i));
    return curves;
}

struct SCase
{
    const char* pszName;
    std::vector<STestCurve> curves;
    SGraphStyle style;
    bool bInBands = true;
    double dScale = 1;
    QRectF area{37.3, 21.6, 611.45, 402.7};
    CDoubleRange x{210, 790};
    CDoubleRange y{-0.05, 1.1};
    /// Every third trace is half transparent, so that the order in which they cover one another shows.
    bool bSeeThrough = true;
};

/// A grey grid beneath the traces, so that they are blended with more than white.
QImage Background(const SCase& c)
{
    QImage image((QSizeF(700, 450) * c.dScale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(c.dScale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::lightGray, 0));
    for (int i = 0; i < 700; i += 7)
        painter.drawLine(QLineF(i, 0, i + 50, 450));
    return image;
}

TEST(SamePicture, TracesDrawnInBandsGiveThePixelsOfTracesDrawnInTurn)
{
    const SBands bands;
    std::vector<STestCurve> gappy = Curves(24, 0.1, 0.01);
    for (STestCurve& curve : gappy)
        for (size_t i = 0; i < curve.y.size(); i += 397)
            for (size_t k : {i, i + 1, i + 3, i + 5})
                if (k < curve.y.size())
                    curve.y[k] = NAN; // gaps, and points alone between them
    std::vector<STestCurve> withLongPieces = Curves(20, 0.1, 0.01);
    withLongPieces.push_back(STestCurve::Of([](double dX) { return dX / 800; }, 100, 900, 400));
    std::vector<STestCurve> withPiecesAsWideAsABandsMargin = Curves(20, 0.1, 0.01);
    withPiecesAsWideAsABandsMargin.push_back(Curves(1, 15, 0.2).front());
    const SGraphStyle thick{.iLineWidth = 2};
    const SGraphStyle thin{.iLineWidth = 0};
    const SCase cases[] = {
        {"noise", Curves(24, 0.1, 0.01), {}},
        {"noise of many pixels, much of it above and below the plot", Curves(24, 0.1, 0.4), {}},
        {"gaps and lone points", gappy, {}},
        {"a line of half a pixel", Curves(20, 0.1, 0.01), thin},
        {"at double scale, half a pixel", Curves(20, 0.1, 0.01), thin, true, 2},
        {"a plot at whole pixels", Curves(20, 0.1, 0.01), {}, true, 1, QRectF(40, 20, 600, 400)},
        {"opaque traces", Curves(20, 0.1, 0.01), {}, true, 1, QRectF(40, 20, 600, 400), {210, 790}, {0, 1}, false},
        {"the plot wider than the curves",
         Curves(30, 0.1, 0.01),
         {},
         true,
         1,
         QRectF(37.3, 21.6, 611.45, 402.7),
         {100, 900}},
        {"a trace of long pieces", withLongPieces, {}, false},
        {"a trace of pieces as wide as a band's margin", withPiecesAsWideAsABandsMargin, {}, false},
        {"dashes", Curves(20, 0.1, 0.01), {.lineStyle = LineStyle::Dash}, false},
        {"wide lines", Curves(20, 0.1, 0.01), thick, false},
        {"at double scale, one pixel", Curves(20, 0.1, 0.01), {}, false, 2},
        {"few points", Curves(3, 1, 0.01), {}, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const CPlot plot{.area = c.area, .x = c.x, .y = c.y};
        std::vector<std::vector<QPolygonF>> lines;
        std::vector<SGraphStyle> styles;
        for (size_t i = 0; i < c.curves.size(); ++i)
        {
            lines.push_back(plot.Lines(c.curves[i].x, c.curves[i].y));
            SGraphStyle& style = styles.emplace_back(c.style);
            style.color = QColor::fromHsv(int(i) * 13 % 360, 220, 200, c.bSeeThrough && i % 3 == 0 ? 120 : 255);
        }
        std::vector<STraceLines> traces;
        for (size_t i = 0; i < lines.size(); ++i)
            traces.push_back({&styles[i], lines[i]});

        const auto draw = [&](bool bInBands) {
            QImage image = Background(c);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setClipRect(QRect(10, 5, 660, 430));
            painter.setClipRect(c.area, Qt::IntersectClip);
            if (bInBands)
                EXPECT_EQ(bDrawInBands(painter, traces, plot.dUnit), c.bInBands);
            else
                for (const STraceLines& trace : traces)
                    trace.pStyle->vDrawLines(painter, trace.lines, plot.dUnit);
            return image;
        };
        const QImage inBands = draw(true);
        const QImage inTurn = draw(false);
        if (c.bInBands)
            EXPECT_TRUE(inBands == inTurn);
        else
            EXPECT_TRUE(inBands == Background(c)) << "drew something although it answered that it did not";
    }
}

/// A collection of the curves in the mode with the ranges, drawn as today's view does: each trace in turn from its
/// points.
QImage DrawnAfresh(const std::vector<STestCurve>& curves, XMode xMode, SAxisRanges ranges, QSize size)
{
    CTestGraphs graphs;
    for (const STestCurve& curve : curves)
        graphs.AddCurve("", curve);
    graphs.vSetModes(xMode, YMode::Absorbance);
    graphs.vSetRange(ranges.x, ranges.y);
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    graphs.DrawAll(painter, picture.rect(), graphs.GetFont());
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

// What a trace keeps between drawings must be made again after each change that moves its lines.
TEST(SamePicture, EachChangeOfTheDataOrThePlotIsDrawnAsIfDrawnAfresh)
{
    const SBands bands;
    std::vector<STestCurve> curves = Curves(20, 0.2, 0.01);
    CTestGraphs graphs;
    for (const STestCurve& curve : curves)
        graphs.AddCurve("", curve);
    SAxisRanges ranges{{200, 800}, {0, 1.5}};
    graphs.vSetRange(ranges.x, ranges.y);
    QSize size(900, 600);
    XMode xMode = XMode::Wavelength;
    const auto drawn = [&] {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        graphs.DrawAll(painter, image.rect(), graphs.GetFont());
        return image;
    };
    const auto expectAsDrawnAfresh = [&](const char* pszAfter) {
        SCOPED_TRACE(pszAfter);
        EXPECT_TRUE(drawn() == DrawnAfresh(curves, xMode, ranges, size));
    };

    expectAsDrawnAfresh("the first drawing");
    expectAsDrawnAfresh("drawing again unchanged");
    curves[3] = curves[3].WithNoise(0.2, 99);
    graphs.GetAt(3).pGetData()->vSetPoints(curves[3].x, curves[3].y, YMode::Absorbance);
    expectAsDrawnAfresh("other values of the same number");
    size = {700, 650};
    expectAsDrawnAfresh("another size");
    ranges = {{300, 700}, {0.1, 1.2}};
    graphs.vSetRange(ranges.x, ranges.y);
    expectAsDrawnAfresh("other ranges");
    ranges = {{700, 300}, {0.1, 1.2}};
    graphs.vSetRange(ranges.x, ranges.y);
    expectAsDrawnAfresh("the axis turned round");
    // The values of the second mode take the place of those of the first, on the same axes.
    ranges = {{0, 60000}, {0, 1.5}};
    for (const XMode mode : {XMode::Wavenumber, XMode::Energy})
    {
        xMode = mode;
        graphs.vSetModes(xMode, YMode::Absorbance);
        graphs.vSetRange(ranges.x, ranges.y);
        expectAsDrawnAfresh(mode == XMode::Wavenumber ? "in wavenumbers" : "in energies, in place of wavenumbers");
    }
}

} // namespace
