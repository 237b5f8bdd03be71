#include "framework/Metafile.h"
#include "libs/graph/LabelPlacer.h"
#include "libs/utility/NumberText.h"
#include "support/Analyst.h"
#include "support/graph/TestGraphs.h"

#include <QBuffer>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QSvgGenerator>

namespace
{

const CPlot kPlot{.area = {0, 0, 200, 100}, .x = {0, 100}, .y = {0, 1}};

/// A device that keeps each text drawn on it, with its place, and draws nothing.
class CTextRecorder : public QPaintDevice
{
public:
    struct SText
    {
        QPointF at; ///< On the base line.
        QString sText;
        double dAscent;
        double dHeight;

        double dMiddle() const { return at.y() - dAscent + dHeight / 2; }
    };

    explicit CTextRecorder(QSize size) : m_size(size), m_engine(texts) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }

    std::vector<SText> texts;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric)
        {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    class CEngine : public QPaintEngine
    {
    public:
        explicit CEngine(std::vector<SText>& texts) : QPaintEngine(AllFeatures), m_texts(texts) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& point, const QTextItem& item) override
        {
            const QFontMetricsF metrics(item.font(), paintDevice());
            m_texts.push_back({m_transform.map(point), item.text(), metrics.ascent(), metrics.height()});
        }
        Type type() const override { return User; }

    private:
        std::vector<SText>& m_texts;
        QTransform m_transform;
    };

    QSize m_size;
    mutable CEngine m_engine;
};

QImage Drawn(CGraph2DVector& graphs, std::vector<CPlot>* pPlots = nullptr, QSize size = {900, 600})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const std::vector<CPlot> plots = graphs.DrawAll(painter, image.rect(), CLogFont());
    if (pPlots)
        *pPlots = plots;
    return image;
}

/// Whether a pixel near the point has much of the hue of a trace.
bool bHasColorNear(const QImage& image, QPointF point, const QColor& color)
{
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            if (const QColor pixel = image.pixelColor(point.toPoint() + QPoint(x, y));
                pixel.saturation() > 50 && std::abs(pixel.hue() - color.hue()) < 8)
                return true;
    return false;
}

void vAddSeries(CTestGraphs& graphs, int iCount)
{
    for (int i = 0; i < iCount; ++i)
    {
        const double dTurned = (i + 0.5) / iCount;
        const auto value = [=](double dX) {
            return dBand(dX, 435, 42, 0.55 * (1 - dTurned)) + dBand(dX, 590, 26, 1.1 * dTurned) +
                   dBand(dX, 545, 30, 0.25 * dTurned) + dBand(dX, 305, 24, 0.3) + 0.01;
        };
        graphs.AddCurve(QString("pH %1").arg(3 + 0.2 * i, 0, 'f', 1),
                        STestCurve::Of(value, 700, 260).WithNoise(0.001, i));
    }
}

TEST(Plot, ALongCurveKeepsEverySpikeAndGrowsOnlyWithTheWidth)
{
    STestCurve rising = STestCurve::Of([](double) { return 0.5; }, -50, 150, 0.002);
    rising.y[30'001] = 0.97;
    rising.y[30'002] = 0.04;
    rising.y[60'000] = NAN;
    rising.y[60'001] = kNotComputed;
    rising.y[60'002] = 0.8;

    for (const STestCurve& curve : {rising, rising.Reversed()})
    {
        for (const CDoubleRange x : {CDoubleRange{0, 100}, CDoubleRange{100, 0}})
        {
            CPlot plot = kPlot;
            plot.x = x;
            const std::vector<CDoublePt> points = plot.Points(curve.x, curve.y, 1);
            const std::vector<QPolygonF> lines = plot.Lines(curve.x, curve.y);
            ASSERT_EQ(lines.size(), 1);
            EXPECT_LE(std::max<size_t>(points.size(), lines[0].size()), 2 * 200 + 2);
            for (const int i : {30'001, 30'002, 60'002})
            {
                const CDoublePt spike{rising.x[i], rising.y[i]};
                EXPECT_EQ(std::ranges::count(points, spike), 1) << i;
                EXPECT_TRUE(std::ranges::any_of(lines[0], [&](QPointF point) {
                    return QLineF(point, plot.Map(spike)).length() <= 1;
                })) << i;
            }
            EXPECT_LE(lines[0].boundingRect().left(), 0) << "the line reaches both edges";
            EXPECT_GE(lines[0].boundingRect().right(), 200);
        }
    }
}

TEST(Plot, LinesBreakAtGapsAndKeepTheirSlopeWhereTheyLeaveThePlot)
{
    const std::vector<double> x{0, 10, 20, 30, 40, 50};
    EXPECT_THAT(kPlot.Lines(x, std::vector<double>{0, 0.5, NAN, 0.2, kNotComputed, 1}),
                testing::ElementsAre(QPolygonF({{0, 100}, {20, 50}}), QPolygonF(QList<QPointF>{{60, 80}}),
                                     QPolygonF(QList<QPointF>{{100, 0}})));

    const std::vector<QPolygonF> lines = kPlot.Lines(std::array{-1e6, 1e6}, std::array{-1e4, 1e4});
    ASSERT_EQ(lines.size(), 1);
    for (const QPointF& point : lines[0])
    {
        EXPECT_NEAR(point.y(), 100 - point.x() / 2, 1e-6);
        EXPECT_TRUE(kPlot.area.adjusted(-9, -9, 9, 9).contains(point));
    }
}

// Where a trace of one pixel is wider than a pixel of the screen, its pieces are drawn apart.
TEST(DoubleScale, APageOfThePreviewShowsATraceAsTheScreenDoesAndCheaply)
{
    if (qGuiApp->devicePixelRatio() < 2)
        GTEST_SKIP() << "for the run at double scale";
    const STestCurve noise = STestCurve::Of([](double) { return 0.5; }, 0, 100, 0.01).WithNoise(0.08);
    const std::vector<QPolygonF> lines = kPlot.Lines(noise.x, noise.y);
    ASSERT_EQ(lines.size(), 1);
    ASSERT_GT(lines[0].size(), 300);
    const SGraphStyle style{.color = Qt::darkCyan};
    const auto draw = [&](QPaintDevice& device) {
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing);
        style.vDrawLines(painter, lines, 1);
    };
    const auto blank = [] {
        QImage image(QSize(200, 100) * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        return image;
    };

    QImage screen = blank();
    draw(screen);
    QPicture page;
    draw(page);
    QImage preview = blank();
    QPainter(&preview).drawPicture(0, 0, page);
    EXPECT_TRUE(preview == screen);

    QBuffer svg;
    QSvgGenerator shapes;
    shapes.setOutputDevice(&svg);
    QPainter(&shapes).drawPicture(0, 0, page);
    EXPECT_EQ(svg.data().count("<path") + svg.data().count("<polyline"), 1) << "the pieces are outlined together";
}

TEST(LabelPlacer, CrowdedLabelsNeverOverlapNorLeaveThePlot)
{
    const QRectF area(0, 0, 400, 200);
    CLabelPlacer placer(area, 4);
    std::vector<QRectF> boxes;
    for (int i = 0; i < 80; ++i)
    {
        const auto box = placer.Place({5.0 * i, 100.0 + i % 3}, {32, 10});
        if (!box)
            continue;
        EXPECT_TRUE(area.contains(*box));
        for (const QRectF& other : boxes)
            EXPECT_FALSE(other.intersects(*box));
        boxes.push_back(*box);
    }
    EXPECT_GT(boxes.size(), 400 / 32) << "more than one row is used";
    EXPECT_LT(boxes.size(), 80);
}

TEST(LabelPlacer, ALabelStepsAsideFromTheFlankOfATallerBand)
{
    CLabelPlacer placer({0, 0, 400, 200}, 4);
    placer.vAvoid(
        std::array{QPolygonF({{0, 190}, {195, 190}, {200, 150}, {205, 190}, {210, 190}, {214, 5}, {220, 190}})});
    const auto box = placer.Place({200, 150}, {32, 10});
    ASSERT_TRUE(box);
    EXPECT_LT(box->right(), 211);
}

TEST(LabelPlacer, TheLabelOfAnOvertoppedPeakStaysBesideItAndOffBothTraces)
{
    // Two bands, drawn every pixel; the second's apex lies just under the first's flank.
    const auto band = [](double dCentre, double dHeight) {
        QPolygonF line;
        for (double dX = 0; dX <= 400; ++dX)
            line << QPointF(dX, 195 - dHeight * std::exp(-std::pow((dX - dCentre) / 30, 2) / 2));
        return line;
    };
    const std::array lines{band(200, 180), band(205, 166)};
    const auto bCovers = [&](const QRectF& box) {
        return std::ranges::any_of(lines, [&](const QPolygonF& line) {
            return std::ranges::any_of(line, [&](QPointF point) { return box.contains(point); });
        });
    };

    CLabelPlacer placer({0, 0, 400, 200}, 4);
    for (const QPolygonF& line : lines)
        placer.vAvoid(std::array{line});
    const QPointF apexes[] = {lines[0][200], lines[1][205]};
    for (const QPointF& apex : apexes)
    {
        const auto box = placer.Place(apex, {32, 10});
        ASSERT_TRUE(box) << apex.x();
        EXPECT_FALSE(bCovers(*box)) << apex.x();
        EXPECT_LT(QLineF(box->center(), apex).length(), 40) << apex.x();
    }

    // Where there is no room at all there is no label, rather than one on a trace.
    CLabelPlacer crowded({0, 0, 400, 200}, 4);
    crowded.vAvoid(std::array{QPolygonF({{0, 100}, {400, 100}}), QPolygonF({{0, 110}, {400, 110}}),
                              QPolygonF({{0, 88}, {400, 88}})});
    for (int i = 1; i < 10; ++i)
        crowded.vAvoid(std::array{QPolygonF({{0, 100.0 + 12 * i}, {400, 100.0 + 12 * i}}),
                                  QPolygonF({{0, 100.0 - 12 * i}, {400, 100.0 - 12 * i}})});
    EXPECT_FALSE(crowded.Place({200, 100}, {32, 10}));
}

TEST(Drawing, EachLayoutPutsEveryTraceInItsOwnPlace)
{
    CTestGraphs graphs;
    for (int i = 1; i <= 5; ++i)
        graphs.AddCurve("level", STestCurve::Of([i](double) { return i; }, 400, 500));
    graphs.GetAt(1).vSetVisible(false);
    graphs.vSetRange({500, 400}, {0, 6});

    for (const auto& [presentation, iPlots] : {std::pair(Presentation::Overlay, 1),
                                               {Presentation::Arithmetic, 1},
                                               {Presentation::Stack, 4},
                                               {Presentation::Tile, 4}})
    {
        graphs.vSetPresentation(presentation);
        std::vector<CPlot> plots;
        const QImage image = Drawn(graphs, &plots);
        ASSERT_EQ(plots.size(), iPlots);
        for (const CPlot& plot : plots)
        {
            for (const CPlot& other : plots)
                EXPECT_EQ(plot.area.intersects(other.area), &plot == &other);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(bHasColorNear(image, plot.Map({470, i + 1.0}), graphs.GetAt(i).GetColor()),
                          i != 1 && (iPlots == 1 || plot.graphs.front() == i));
        }
    }
}

TEST(Drawing, ARescaledTraceFillsThePlotOnItsOwnAxis)
{
    CTestGraphs graphs;
    graphs.AddCurve("spectrum", STestCurve::Of([](double dX) { return dBand(dX, 500, 20); }, 600, 400));
    const auto slope = [](double dX) { return (500 - dX) / 400 * dBand(dX, 500, 20); };
    graphs.AddCurve("derivative", STestCurve::Of(slope, 600, 400)).vSetRescale(true);

    std::vector<CPlot> plots;
    const QImage image = Drawn(graphs, &plots);
    const CPlot own = plots.at(0).ForTrace(true);
    EXPECT_GT(own.dMapDrawY(slope(520)) - own.dMapDrawY(slope(480)), 0.75 * own.area.height());
    EXPECT_TRUE(bHasColorNear(image, own.Map({520, slope(520)}), graphs.GetAt(1).GetColor()));
}

TEST(Drawing, DegenerateDataStillGiveAFramedPlot)
{
    const STestCurve cases[] = {
        {},
        {{500}, {0.3}},
        {{500, 501}, {0.3, 0.3}},
        {{500, 501, 502}, {NAN, NAN, INFINITY}},
        {{500, 501, 502}, {-1e300, 1e30, 1e-300}},
    };
    for (const STestCurve& curve : cases)
    {
        CTestGraphs graphs;
        graphs.AddCurve("odd", curve).vSetStyle({.drawMode = DrawMode::LinesAndPoints, .lineStyle = LineStyle::Dot});
        graphs.m_display.gridIncrement = GridIncrement::Tenth;
        graphs.m_markers.start = 1e300;
        graphs.vResetAxes();
        std::vector<CPlot> plots;
        Drawn(graphs, &plots);
        ASSERT_EQ(plots.size(), 1);
        EXPECT_GT(plots[0].area.width(), 700);
        EXPECT_TRUE(std::isfinite(plots[0].y.dSpan()) && plots[0].y.dSpan() > 0 && plots[0].x.dSpan() > 0);

        Drawn(graphs, &plots, {20, 20});
        EXPECT_TRUE(plots.empty()) << "no room";
    }
}

TEST(Drawing, AMetafileGrowsWithThePictureAndNotWithThePoints)
{
    const auto metafileSize = [](double dStep) {
        CTestGraphs graphs;
        graphs.AddCurve("noise", Holmium(1, dStep).WithNoise(0.002));
        return graphs.Metafile().size();
    };
    EXPECT_LT(metafileSize(0.002), 1.2 * metafileSize(0.05));
}

TEST(Drawing, ThePictureForOtherProgramsIsAMetafileAndAnImageOfTheSameSize)
{
    CTestGraphs graphs;
    graphs.AddCurve("Holmium oxide", Holmium());
    QMimeData data;
    graphs.vAddPicture(data);
    const auto image = data.imageData().value<QImage>();
    EXPECT_EQ(QSize(image.widthMM(), image.heightMM()), QSize(120, 80));

    const QString sSvg = MetafileAsSvg(data.data(CMetafile::kMimeType), "graph");
    for (const char* pText : {"Holmium oxide", "Wavelength (nm)", "451.4"})
        EXPECT_TRUE(sSvg.contains(pText)) << pText;
}

TEST(Drawing, EveryPlotOfALowStackKeepsTwoLabelsThatStayApart)
{
    CTestGraphs ten;
    for (int i = 0; i < 10; ++i)
        ten.AddCurve("band", STestCurve::Of([](double dX) { return dBand(dX, 500, 40, 0.62); }, 700, 300));
    ten.vSetPresentation(Presentation::Stack);
    // Half the gap between two plots of the stack, in pixels.
    constexpr double kHalfGap = 4.5;
    for (const int iHeight : {230, 260, 600})
    {
        CTextRecorder device({600, iHeight});
        QPainter painter(&device);
        const std::vector<CPlot> plots = ten.DrawAll(painter, QRect(0, 0, 600, iHeight), CLogFont());
        painter.end();
        ASSERT_EQ(plots.size(), 10);
        for (const CPlot& plot : plots)
        {
            std::vector<CTextRecorder::SText> labels;
            for (const CTextRecorder::SText& text : device.texts)
                if (bool bNumber = false;
                    text.sText.toDouble(&bNumber),
                    bNumber && text.at.x() < plot.area.left() &&
                        std::abs(text.dMiddle() - plot.area.center().y()) <= plot.area.height() / 2 + kHalfGap)
                    labels.push_back(text);
            ASSERT_GE(labels.size(), 2) << iHeight;
            std::ranges::sort(labels, {}, &CTextRecorder::SText::dMiddle);
            // Digits reach no higher than the ascent, and no lower than the base line.
            for (size_t i = 1; i < labels.size(); ++i)
                EXPECT_GE(labels[i].dMiddle() - labels[i - 1].dMiddle(), labels[i].dAscent) << iHeight;
            if (iHeight == 230)
            {
                EXPECT_DOUBLE_EQ(labels.front().sText.toDouble(), plot.y.dHigh);
                EXPECT_DOUBLE_EQ(labels.back().sText.toDouble(), plot.y.dLow);
            }
        }
    }
}

TEST(Drawing, AShortenedLegendKeepsWhatTellsItsEntriesApart)
{
    CTestGraphs points;
    QStringList parts;
    for (int i = 1; i <= 4; ++i)
    {
        parts << QString("%1 (%2.0, 50.0)").arg(i).arg(100 + 50 * i);
        points.AddCurve("Sample " + parts.back(),
                        STestCurve::Of([i](double dX) { return dBand(dX, 500, 30, i); }, 700, 300));
    }
    CTextRecorder device({500, 300});
    QPainter painter(&device);
    points.DrawAll(painter, QRect(0, 0, 500, 300), CLogFont());
    painter.end();
    for (const QString& sPart : parts)
        EXPECT_TRUE(std::ranges::any_of(device.texts, [&](const auto& text) { return text.sText.endsWith(sPart); }))
            << sPart.toStdString();
}

TEST(Drawing, Gallery)
{
    const auto show = [](CTestGraphs& graphs, Presentation presentation, const QString& sName, size_t iPlots) {
        graphs.vSetPresentation(presentation);
        CGraph2DView view;
        view.vSetGraphs(&graphs);
        view.resize(900, 600);
        EXPECT_EQ(view.Plots().size(), iPlots);
        Picture(view, sName);
    };
    CTestGraphs one, twelve, ten, four;
    one.AddCurve("Holmium oxide in perchloric acid", Holmium());
    vAddSeries(twelve, 12);
    vAddSeries(ten, 10);
    vAddSeries(four, 4);
    show(one, Presentation::Overlay, "graph-one", 1);
    show(twelve, Presentation::Overlay, "graph-overlay", 1);
    show(ten, Presentation::Stack, "graph-stack", 10);
    show(four, Presentation::Tile, "graph-tile", 4);
}

} // namespace
