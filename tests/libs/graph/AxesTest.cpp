#include "libs/graph/Ticks.h"
#include "support/Analyst.h"
#include "support/graph/TestGraphs.h"

namespace
{

QStringList Labels(const CTicks& ticks)
{
    QStringList texts;
    for (const double dValue : ticks.Values())
        texts << ticks.Text(dValue);
    return texts;
}

STestCurve Ramp(double dFrom, double dTo, double dTop)
{
    return STestCurve::Of([=](double dX) { return dTop * (dX - dFrom) / (dTo - dFrom); }, dFrom, dTo);
}

TEST(Ticks, AreRoundAndShareTheirDecimals)
{
    const struct
    {
        CDoubleRange range;
        double dMostSteps;
        double dWanted;
        QString sLabels;
    } cases[] = {
        {{190, 1100}, 6, 0, "200 400 600 800 1000"}, {{1100, 190}, 6, 0, "200 400 600 800 1000"},
        {{-0.1, 0.3}, 4, 0, "−0.1 0.0 0.1 0.2 0.3"}, {{0.9995, 1.0005}, 2, 0, "0.9995 1.0000 1.0005"},
        {{0, 3e9}, 3, 0, "0 1e+09 2e+09 3e+09"},     {{0, 10}, 8, 2.5, "0.0 2.5 5.0 7.5 10.0"},
        {{0, 100}, 4, 2.5, "0 25 50 75 100"}, // a wanted step that would crowd the axis is multiplied up
    };
    for (const auto& each : cases)
        EXPECT_EQ(Labels(CTicks(each.range, each.dMostSteps, each.dWanted)).join(' '), each.sLabels);
}

TEST(Ticks, StayFewAndDistinctOnAnyRange)
{
    for (const CDoubleRange range : {CDoubleRange{5, 5},
                                     {0, 0},
                                     {NAN, 1},
                                     {-INFINITY, INFINITY},
                                     {-1.7e308, 1.7e308},
                                     {1e-320, 2e-320},
                                     {1, 1 + 1e-15},
                                     {1e9, 1e9 + 0.1}})
    {
        for (const double dWanted : {0.0, 1e-300, double(NAN)})
        {
            QStringList labels = Labels(CTicks(range, 10, dWanted));
            EXPECT_THAT(labels.size(), testing::AllOf(testing::Ge(2), testing::Le(11))) << range.dLow;
            EXPECT_EQ(labels.removeDuplicates(), 0) << range.dLow;
        }
    }
}

TEST(Axes, FollowTheScalesOfAddedTracesUntilRangesAreChosen)
{
    CTestGraphs graphs;
    graphs.AddCurve("a", Ramp(400, 600, 1));
    graphs.AddCurve("b", Ramp(300, 500, 2));
    EXPECT_EQ(graphs.GetXRange(), (CDoubleRange{300, 600}));
    EXPECT_THAT(graphs.GetYRange().dHigh, testing::AllOf(testing::Gt(2), testing::Lt(2.5)));

    graphs.vSetRange({450, 350}, {0, 1});
    graphs.AddCurve("c", Ramp(200, 900, 3));
    EXPECT_EQ(graphs.Ranges(), (SAxisRanges{{450, 350}, {0, 1}}));

    graphs.GetAt(2).vSetVisible(false);
    graphs.vResetAxes();
    EXPECT_EQ(graphs.GetXRange(), (CDoubleRange{600, 300})) << "hidden traces do not count, and the direction stays";
}

TEST(Axes, GoBackThroughEarlierRangesAndRefuseUnusableOnes)
{
    CTestGraphs graphs;
    graphs.vSetRange({0, 10}, {0, 1});
    EXPECT_TRUE(graphs.bPushAxes({2, 8}, {0, 0.5}));
    EXPECT_TRUE(graphs.bPushAxes({3, 4}, {0, 0.5}));
    EXPECT_FALSE(graphs.bPushAxes({3, 3}, {0, 1}));
    EXPECT_FALSE(graphs.bPushAxes({3, 4}, {0, NAN}));
    EXPECT_EQ(graphs.XAxis().iGetStackSize(), 3);

    graphs.vUndoAxes();
    EXPECT_EQ(graphs.Ranges(), (SAxisRanges{{2, 8}, {0, 0.5}}));
    graphs.vUndoAxes();
    graphs.vUndoAxes();
    EXPECT_EQ(graphs.Ranges(), (SAxisRanges{{0, 10}, {0, 1}}));
}

TEST(Axes, ARescaledTraceDoesNotStretchTheCommonAxis)
{
    CTestGraphs graphs;
    graphs.AddCurve("spectrum", Ramp(400, 600, 1));
    graphs.AddCurve("derivative", Ramp(400, 600, -50)).vSetRescale(true);
    EXPECT_EQ(graphs.DataRanges().y, (CDoubleRange{0, 1}));

    graphs.GetAt(0).vSetVisible(false);
    EXPECT_EQ(graphs.DataRanges().y, (CDoubleRange{-50, 0})) << "alone, it takes the common axis";
}

TEST(Axes, ChangingModesConvertsAllTracesAndRetiresRangesOfTheOldUnits)
{
    CTestGraphs graphs;
    graphs.AddCurve("a", Ramp(400, 800, 1));
    graphs.AddCurve("b", Ramp(400, 800, 2)).vSetVisible(false);
    graphs.vSetRange({400, 500}, {0, 1});
    graphs.vSetResetAxesRange({450, 460}, {0, 3});

    graphs.vSetModes(XMode::Wavenumber, YMode::Transmittance);
    EXPECT_EQ(graphs.GetXRange(), (CDoubleRange{20000, 25000}));
    EXPECT_TRUE(graphs.GetYRange().bContains(10) && graphs.GetYRange().bContains(100));
    EXPECT_NEAR(graphs.GetAt(1).pGetData()->dGetDataByXValue(12500), 1, 1e-9);
    EXPECT_EQ(graphs.ScaleRanges().x, (CDoubleRange{12500, 25000}));

    graphs.vSetModes(XMode::Wavelength, YMode::Absorbance);
    EXPECT_EQ(graphs.ScaleRanges(), (SAxisRanges{{450, 460}, {0, 3}}));

    graphs.GetAt(1).pGetData()->vFixYMode(true);
    graphs.vSetModes(XMode::Wavelength, YMode::Transmittance);
    EXPECT_EQ(graphs.GetAt(0).pGetData()->eGetYMode(), YMode::Absorbance) << "one fixed trace holds all";
}

TEST(GraphOptions, NewGraphsStartFromTheSavedOnes)
{
    CGraphVectorOptions options;
    options.m_bShowGrid = false;
    options.vSave();
    CDefaultGraphColors palette;
    palette.m_colors[1] = Qt::magenta;
    palette.m_widths[1] = 3;
    palette.vSave();
    CStdLineTypeOptions lines;
    lines.m_styles[2].pointType = PointType::Diamond;
    lines.vSave();

    CTestGraphs graphs;
    CGraph2D& trace = graphs.AddCurve("a", Ramp(400, 500, 1));
    trace.vSetColorFromIndex(CDefaultGraphColors::kCount + 1);
    EXPECT_FALSE(graphs.m_display.bGrid);
    EXPECT_EQ(trace.GetColor(), QColor(Qt::magenta));
    EXPECT_EQ(trace.Style().iLineWidth, 3);
    EXPECT_EQ(graphs.GetAtStd(2).Style().pointType, PointType::Diamond);
}

} // namespace
