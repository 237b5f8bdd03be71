#include "libs/graph/GraphProps.h"
#include "support/Analyst.h"
#include "support/graph/TestGraphs.h"

#include <QScreen>
#include <QSignalSpy>

namespace
{

class CCountingGraphs : public CTestGraphs
{
public:
    void vHitTest(CGraph2DView&, int iGraph, CDoublePt) override { m_hits.push_back(iGraph); }

    std::vector<int> m_hits;
    int m_iDrawings = 0;
    std::function<void()> m_whileDrawing;

protected:
    void vPrepareDraw() override
    {
        ++m_iDrawings;
        if (m_whileDrawing)
            m_whileDrawing();
    }
};

struct GraphView : testing::Test
{
    GraphView()
    {
        graphs.AddCurve("low", STestCurve::Of([](double dX) { return dX / 1000; }, 600, 400));
        graphs.AddCurve("high", STestCurve::Of([](double dX) { return 1 + dX / 1000; }, 450, 600, 2));
        graphs.vSetRange({400, 600}, {0, 2});
        view.vAttach(&graphs);
        view.resize(900, 600);
        view.show();
        QApplication::processEvents();
    }

    void vDrag(CDoublePt from, CDoublePt to)
    {
        const QPoint end = PointOf(view, to);
        QTest::mousePress(&view, Qt::LeftButton, {}, PointOf(view, from));
        QTest::mouseMove(&view, end);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, end);
    }

    template <class... Steps>
    void vEditProperties(Steps... steps)
    {
        CPropertySheet sheet;
        sheet.AddPage<CGraphFontProp>(graphs);
        sheet.AddPage<CGraphGeneralProp>(view);
        sheet.AddPage<CGraphAxesProp>(graphs);
        sheet.AddPage<CGraphLineProp>(graphs);
        analyst.Do([&] { sheet.DoModal(); }, steps...);
    }

    CAnalyst analyst;
    CCountingGraphs graphs;
    CGraph2DView view;
};

TEST_F(GraphView, DraggingABoxZoomsInTheDirectionOfTheAxesAndRestoreScaleGoesBack)
{
    graphs.vSetRange({600, 400}, {0, 2});
    EXPECT_FALSE(view.CommandState(Command::RestoreScale).bEnabled);
    vDrag({420, 0.5}, {480, 1.5});
    EXPECT_NEAR(graphs.GetXRange().dLow, 480, 0.3);
    EXPECT_NEAR(graphs.GetXRange().dHigh, 420, 0.3);
    EXPECT_NEAR(graphs.GetYRange().dLow, 0.5, 0.01);
    EXPECT_NEAR(graphs.GetYRange().dHigh, 1.5, 0.01);
    EXPECT_TRUE(graphs.m_hits.empty());

    EXPECT_TRUE(view.bRunCommand(Command::RestoreScale));
    EXPECT_EQ(graphs.Ranges(), (SAxisRanges{{600, 400}, {0, 2}}));
}

TEST_F(GraphView, TheCursorTakesTheNearestTraceAndMovesWithoutDrawingTheTracesAgain)
{
    const int iDrawings = graphs.m_iDrawings;
    vClickAt(view, {470.4, 1.3});
    EXPECT_EQ(view.Readout(), QStringList({"470.0 nm", "1.470 Abs", "0.470 Abs"}));
    EXPECT_THAT(graphs.m_hits, testing::ElementsAre(1));

    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(graphs.Trace().dGetXValue(), 472);
    vDrag({472, 0.3}, {550.3, 0.9});
    EXPECT_EQ(graphs.Trace().dGetXValue(), 550) << "dragging the cursor does not zoom";

    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.Readout(), QStringList({"551.0 nm", "0.551 Abs", "1.551 Abs"})) << "rightwards also in falling data";
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(view.Readout(), QStringList({"400.0 nm", "0.400 Abs", "*****"}));

    QApplication::processEvents();
    EXPECT_EQ(graphs.m_iDrawings, iDrawings);
    graphs.GetAt(0).vSetColorFromIndex(5);
    QApplication::processEvents();
    EXPECT_EQ(graphs.m_iDrawings, iDrawings + 1);

    graphs.vSetModes(XMode::Wavenumber, YMode::Absorbance);
    EXPECT_EQ(graphs.Trace().dGetXValue(), 25000);
    graphs.vRemoveAll();
    EXPECT_TRUE(view.Readout().isEmpty());
}

TEST_F(GraphView, AChangeIsDrawnBeforeThePaintSoThatTheDrawingCanShowProgress)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto shown = [&] { return view.screen()->grabWindow(view.winId()).toImage(); };
    const QImage before = shown();
    std::vector<bool> inPaint;
    QImage meanwhile;
    graphs.m_whileDrawing = [&] {
        inPaint.push_back(view.testAttribute(Qt::WA_WState_InPaintEvent));
        // As the progress does, when it clears a menu away.
        view.repaint();
        meanwhile = shown();
    };
    graphs.vShowGrid(!graphs.m_display.bGrid);
    QApplication::processEvents();
    graphs.m_whileDrawing = nullptr;
    EXPECT_THAT(inPaint, testing::ElementsAre(false));
    EXPECT_EQ(meanwhile, before) << "a repaint while the graph is drawn shows the last picture";
    QApplication::processEvents();
    EXPECT_NE(shown(), before);
}

TEST_F(GraphView, InAPickingDialogTheCursorFollowsTheMouseAndARightClickPicksAPoint)
{
    view.vSetHost(GraphHost::Picking);
    QSignalSpy picked(&view, &CGraph2DView::picked);
    vClickAt(view, {433.3, 0.4}, Qt::RightButton);
    QTest::mouseClick(&view, Qt::RightButton, {}, {3, 3});
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0][0].toDouble(), 433);

    QMouseEvent move(QEvent::MouseMove, PointOf(view, {444, 0.4}), QPointF(), Qt::NoButton, {}, {});
    QApplication::sendEvent(&view, &move);
    EXPECT_EQ(graphs.Trace().dGetXValue(), 444);

    vDrag({444, 0.5}, {480, 1.5});
    EXPECT_LT(graphs.GetXRange().dSpan(), 40);
    QTest::mouseDClick(&view, Qt::LeftButton);
    EXPECT_EQ(graphs.GetXRange().dSpan(), 200);
}

TEST_F(GraphView, StackingKeepsTheFirstTenVisibleTraces)
{
    for (int i = 0; i < 11; ++i)
        graphs.AddCurve("more", Holmium(1, 5));
    graphs.GetAt(0).vSetVisible(false);
    view.bRunCommand(Command::Stack);
    EXPECT_THAT(graphs.VisibleGraphs(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(view.CommandState(Command::Stack).checked, true);

    vClickAt(view, {500, 1}, Qt::LeftButton, 3);
    EXPECT_THAT(graphs.m_hits, testing::ElementsAre(4));
}

TEST_F(GraphView, ALiveTraceGrowsOnSteadyAxes)
{
    graphs.vRemoveAll();
    CData2D live(XQuantity::Time);
    live.vSetScale({0, 60}, {0, 2});
    graphs.Add(std::make_unique<CGraph2D>(&live));
    const QImage empty = view.grab().toImage();
    const QRectF area = view.Plots().at(0).area;

    live.vAppend(0, 1.1);
    live.vAppend(27, 1.1);
    graphs.UpdateAllViews();
    const QImage grown = view.grab().toImage();
    EXPECT_EQ(view.Plots().at(0).area, area);
    EXPECT_NE(grown.pixel(PointOf(view, {12, 1.1})), empty.pixel(PointOf(view, {12, 1.1})));
    EXPECT_EQ(grown.pixel(PointOf(view, {42, 1.1})), empty.pixel(PointOf(view, {42, 1.1})));
    graphs.vRemoveAll();
}

TEST_F(GraphView, TheAxesPageConvertsItsFieldsAndRefusesAnAxisWithoutWidth)
{
    vEditProperties(Tab("Axes"), Fill("X axis mode", "eV"), Press("Cancel"));
    EXPECT_EQ(graphs.pGetLeadingData()->eGetXMode(), XMode::Wavelength);

    vEditProperties(Tab("Axes"), Fill("X axis mode", graphs.pGetLeadingData()->GetXModeUnits(XMode::Wavenumber)),
                    Inspect([](QWidget& dialog) { EXPECT_EQ(sFieldText(dialog, "Right"), "25000"); }),
                    Photo("page-axes"), Fill("Left", "25000"), Press("OK"), ExpectMessage("must differ"),
                    Fill("Right", "17000"), Fill("Y label increment", "0.25"), Press("OK"));
    EXPECT_EQ(graphs.Ranges(), (SAxisRanges{{25000, 17000}, {0, 2}}));
    EXPECT_EQ(graphs.GetAt(1).pGetData()->eGetXMode(), XMode::Wavenumber);
    EXPECT_EQ(view.Plots().at(0).tickStep.y, 0.25);
}

TEST_F(GraphView, TheGeneralAndLinePagesApplyWhatWasSetForEachTrace)
{
    const SGraphStyle before = graphs.GetAt(0).Style();
    vEditProperties(Photo("page-font"), Tab("General"), Fill("Title", "Run 7"), Tick("Show gridlines", false),
                    Tick("Show trace display", false), Photo("page-general"), Tab("Line"), Fill("Line pattern", "Dot"),
                    Fill("Graph", "2  high"), Fill("Display mode", "Points"), Photo("page-line"), Press("OK"));
    EXPECT_EQ(graphs.m_display.sTitle, "Run 7");
    EXPECT_FALSE(view.bIsGridShown() || view.bIsTraceVisible());
    EXPECT_EQ(graphs.GetAt(0).Style(), (SGraphStyle{.color = before.color, .lineStyle = LineStyle::Dot}));
    EXPECT_EQ(graphs.GetAt(1).Style().drawMode, DrawMode::Points);
    EXPECT_EQ(graphs.GetAt(1).Style().lineStyle, LineStyle::Solid);
}

TEST_F(GraphView, PrintsOnePageWithItsLegend)
{
    const QString sPdf = TempPath("graph-print.pdf");
    analyst.Do([&] { view.bRunCommand(Command::Print); }, PrintInto(sPdf));
    const QStringList pages = PdfPages(sPdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Wavelength (nm)") && pages[0].contains("high"));
}

} // namespace
