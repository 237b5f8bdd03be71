#include "libs/graph/Ticks.h"
#include "support/Analyst.h"
#include "support/graph/TestGraphs.h"

#include <array>
#include <cmath>

namespace
{

QStringList Labels(const CTicks& ticks)
{
    QStringList texts;
    for (const double dValue : ticks.Values())
        texts << ticks.Text(dValue);
    return texts;
}

/// CIE L*a*b* of an sRGB colour under D65.
std::array<double, 3> Lab(const QColor& color)
{
    const auto linear = [](double dValue) {
        return dValue <= 0.04045 ? dValue / 12.92 : std::pow((dValue + 0.055) / 1.055, 2.4);
    };
    const double dR = linear(color.redF()), dG = linear(color.greenF()), dB = linear(color.blueF());
    const auto f = [](double dT) { return dT > 216.0 / 24389 ? std::cbrt(dT) : (24389.0 / 27 * dT + 16) / 116; };
    const double dX = f((0.4124 * dR + 0.3576 * dG + 0.1805 * dB) / 0.95047);
    const double dY = f(0.2126 * dR + 0.7152 * dG + 0.0722 * dB);
    const double dZ = f((0.0193 * dR + 0.1192 * dG + 0.9505 * dB) / 1.08883);
    return {116 * dY - 16, 500 * (dX - dY), 200 * (dY - dZ)};
}

double ColourDifference(const QColor& first, const QColor& second)
{
    const auto a = Lab(first), b = Lab(second);
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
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

TEST(GraphOptions, NoStandardLineStartsInTheColourOfATrace)
{
    // A difference of 25 is plainly seen between thin lines.
    constexpr double kClearlyOther = 25;
    const CDefaultGraphColors traces;
    const CStdLineTypeOptions lines;
    for (int i = 0; i < kNumStdLines; ++i)
    {
        const QColor line = lines.m_styles[i].color;
        for (const QColor& trace : traces.m_colors)
            EXPECT_GT(ColourDifference(line, trace), kClearlyOther) << i << ' ' << trace.name().toStdString();
        for (int j = 0; j < i; ++j)
            EXPECT_GT(ColourDifference(line, lines.m_styles[j].color), kClearlyOther) << i << ' ' << j;
    }
}

} // namespace
