#include "libs/quantitation/ResultTable.h"

#include "libs/quantitation/CalibFigures.h"
#include "libs/quantitation/StandardTable.h"
#include "support/Analyst.h"
#include "support/quantitation/TestRuns.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

using enum ResultForm;
using testing::ElementsAre;

namespace
{
/// Concentrations that equal the readings, between the limits 0.1 and 1.0.
STestRun Direct()
{
    STestRun run;
    run.WithoutStandards(CalibType::First).Quant().m_dLoLimit = 0.1;
    run.Quant().m_dHiLimit = 1;
    return run;
}

/// With bars for the tabs, so that they can be counted.
QStringList Lines(QString sText)
{
    return sText.replace('\t', '|').chopped(1).split('\n');
}

/// The concentration that coefficients give for a value: by the polynomial, or where that gives the value, by
/// Newton's method from a concentration near it.
double dConcOf(const std::array<double, 4>& a, bool bInverse, double dValue, double dNear)
{
    const auto polynomial = [&](double x) { return a[0] + x * (a[1] + x * (a[2] + x * a[3])); };
    if (bInverse)
        return polynomial(dValue);
    double dConc = dNear;
    for (int i = 0; i < 50; ++i)
        dConc -= (polynomial(dConc) - dValue) / (a[1] + dConc * (2 * a[2] + 3 * dConc * a[3]));
    return dConc;
}

QStringList Lines(const STestRun& run, ResultForm form, bool bComments = false)
{
    const auto pRun = run.pRun();
    const CResultTable table(pRun->m_unknowns);
    return Lines(form == List   ? table.Listed().sText()
                 : form == Page ? table.Page().sText()
                                : table.sText(form, bComments));
}
} // namespace

TEST(ResultTable, JudgesStrictlyAndKeepsItsColumns)
{
    const STestRun run = Direct().Samples({1.2346, 1.0, 0.0999, 2e9, 1e9});
    EXPECT_THAT(Lines(run, Export), ElementsAre("Samp.No./Name|Abs(500.00)|Conc(mg/l)", "1|1.235|1.235| HIGH|",
                                                "2|1.000|1.000||", "3|0.100|0.100| LOW|", "4|2000000000.000|*****||",
                                                "5|1000000000.000|1000000000.000| HIGH|"));
    EXPECT_EQ(Lines(run, RunText), Lines(run, Export));
    EXPECT_EQ(Lines(run, ResultForm::Record)[1], "1|1.235|1.235 | HIGH|");
    EXPECT_EQ(Lines(run, ResultForm::Record)[4], "4|2000000000.000|*****||");
    EXPECT_EQ(Lines(run, List)[1], "1|1.235|1.235 HIGH");
}

TEST(ResultTable, AResultOnALimitIsNotCarriedAcrossItByRoundingErrors)
{
    for (const double dConc : {0.0, 0.1, 0.3, 0.7, 1.0, 1.9})
    {
        STestRun run;
        run.Samples({0.01 + dConc / 10}).Quant().m_dLoLimit = dConc;
        run.Quant().m_dHiLimit = dConc;
        EXPECT_TRUE(Lines(run, Export)[1].endsWith("||")) << dConc;
    }
}

TEST(ResultTable, PutsStatisticsOnTheLastReplicateUnderTheirHeadings)
{
    STestRun run = Direct().Statistics(1).TableSamples({{1.1, 1.2, 1.3}, {0.4, 0.6, {}}});
    const QString sHeadings = "Samp.No./Name|Rep.|Abs(500.00)|Conc(mg/l)||Avg Conc|[SD]|[CV](%)";
    EXPECT_THAT(Lines(run, Export), ElementsAre(sHeadings, "1 A|1|1.100|1.100||", "|2|1.200|1.200||",
                                                "|3|1.300|1.300||1.200|0.1|8.33333| HIGH|", "2 B|1|0.400|0.400||",
                                                "|2|0.600|0.600||", "|3||||0.500|0.141421|28.284||"));
    EXPECT_EQ(Lines(run, RunText), Lines(run, Export));
    EXPECT_EQ(Lines(run, ResultForm::Record)[3], "|3|1.300|1.300 ||1.200|0.1|8.33333| HIGH");
    EXPECT_EQ(Lines(run, List)[0], "Samp.No./Name|Rep.|Abs(500.00)|Conc(mg/l)|Avg Conc [SD][CV] (%)");
    EXPECT_EQ(Lines(run, Page)[3], "|3|1.300|1.300|1.200 [0.1][8.33333] HIGH");

    run.Quant().m_bStatistics = false;
    EXPECT_EQ(Lines(run, Export)[3], "|3|1.300|1.300||");
    EXPECT_EQ(Lines(run, RunText)[3], "|3|1.300|1.300|");
    EXPECT_EQ(Lines(run, Export)[6], "|3|||");
    EXPECT_EQ(Lines(run, ResultForm::Record)[6], "|3||||");
}

// A mean is rounded once and shows as one figure on the screen, on every page and in every text, with the CV of the
// figures that it is taken from. 199.9794960 mg/l is 199.979 to the concentration's decimals, and the CV is that of
// this figure. The mean of the ratios 12 and 12.6898 is 12.345 to the decimals of the readings; a rounding to the two
// decimals of the concentration first would make it 12.34 or 12.3.
TEST(ResultTable, ShowsAMeanAsOneFigureInEveryForm)
{
    STestRun ratios;
    ratios.WithoutStandards().Statistics(2).samples = {{{1.2, 0.1}}, {{1.26898, 0.1}}};
    ratios.Quant().m_iQuantType = QuantType::Ratio;
    ratios.Quant().m_wavelengths = {260, 280};
    ratios.Quant().m_iConcPrecision = 2;
    const std::pair<STestRun, std::string> cases[] = {
        {Direct().Statistics(2).Samples({329.968641, 69.990351}), R"([^0-9]199\.979[^0-9].*183\.832.*91\.9259)"},
        {ratios, R"([^0-9]12\.345[^0-9].*0\.487762.*3\.95112)"}};
    for (const auto& [run, sPattern] : cases)
        for (const ResultForm form : {List, Page, RunText, Export, ResultForm::Record})
            EXPECT_THAT(Lines(run, form).at(2).toStdString(), testing::ContainsRegex(sPattern))
                << sPattern << ' ' << int(form);
}

// A printed CV is 100 SD / mean of the figures printed beside it, to the SD's rounding, and a spread too small for five
// decimals still shows as one.
TEST(ResultTable, PrintsACVThatThePrintedMeanAndSDGiveBack)
{
    const STestRun runs[] = {Direct().Statistics(1).TableSamples({{1.1, 1.2, 1.3}, {0.4, 0.6, 0.7}}),
                             Direct().Statistics(2).Samples({329.968641, 69.990351}),
                             Direct().Statistics(2).Samples({1.000002, 1.000008})};
    for (const STestRun& run : runs)
    {
        int iChecked = 0;
        for (const QString& sLine : Lines(run, Page).mid(1))
        {
            const QRegularExpressionMatch match =
                QRegularExpression(R"((\S+) \[(\S+)\]\[(\S+)\])").match(sLine.section('|', -1));
            if (!match.hasMatch())
                continue;
            const double dMean = match.captured(1).toDouble();
            const double dSD = match.captured(2).toDouble();
            const double dCV = match.captured(3).toDouble();
            ASSERT_GT(dSD, 0) << sLine.toStdString();
            EXPECT_NEAR(dCV, 100 * dSD / dMean, 1e-4 * dCV) << sLine.toStdString();
            ++iChecked;
        }
        EXPECT_GT(iChecked, 0);
    }
}

TEST(ResultTable, MarksStatisticsThatCannotBeComputed)
{
    const STestRun run = Direct().Statistics(1).TableSamples({{2e9, 4e9}, {2, {}}, {-1, 1}});
    EXPECT_THAT(Lines(run, Page).filter("|2|"),
                ElementsAre("|2|4000000000.000|*****|***** [*****][*****]", "|2|||2.000 [*****][*****] HIGH",
                            "|2|1.000|1.000|0.000 [1.41421][*****] LOW"));
    EXPECT_EQ(Lines(run, Export)[2], "|2|4000000000.000|*****||*****|*****|*****");
}

TEST(ResultTable, ShowsOneRowOfABlankAndJudgesItInTwoFormsOnly)
{
    STestRun run = Direct().TableSamples({{0.02, 0.03}, {0.52, 0.52}});
    run.numbers = {0, 1};
    run.table.m_entries[1].m_sComment = "two\nlines\tand a tab";
    const QString sComment = "Comment:|two lines and a tab";
    EXPECT_THAT(Lines(run, Export, true).mid(1),
                ElementsAre("BLK A|1|0.020|0.000||", "Comment:|about A", "1 B|1|0.520|0.500||", sComment,
                            "|2|0.520|0.500||", sComment));

    run.TableSamples({{0.02}, {0.52}});
    for (const ResultForm form : {List, Page, RunText, Export, ResultForm::Record})
        EXPECT_EQ(Lines(run, form)[1].contains("LOW"), form == List || form == RunText);
}

TEST(ResultTable, WritesTheMeanOfRatiosUnderItsHeading)
{
    STestRun run;
    run.WithoutStandards().Statistics(2).samples = {{{1.23456, 0.1}}, {{1.23456, 0.1}}};
    run.Quant().m_iQuantType = QuantType::Ratio;
    run.Quant().m_wavelengths = {260, 280};
    run.Quant().m_iConcPrecision = 2;
    EXPECT_THAT(Lines(run, Export), ElementsAre("Samp.No./Name|Abs(260.00)|Abs(280.00)|Ratio|Avg Ratio|[SD]|[CV](%)",
                                                "1|1.235|0.100|12.3456|", "2|1.235|0.100|12.3456|12.346|0|0|"));
    EXPECT_EQ(Lines(run, List)[2], "2|1.235|0.100|12.3456|12.346 [0][0]");
    EXPECT_EQ(Lines(run, Page)[2], Lines(run, List)[2]);
}

TEST(ResultTable, ListsTheDistributionOnTheStage)
{
    const auto pRun = STestRun().OnStage({{0.1, 0.2, 0.3}, {{}, 0.6, {}}}).pRun();
    const auto lines = [&](bool bComments) { return Lines(CResultTable(pRun->m_unknowns).sText(Export, bComments)); };
    EXPECT_THAT(lines(false).first(13),
                ElementsAre("Samp.No./Name|X coordinate|Y coordinate|Abs(500.00)", "1 A|10.0|20.0|0.100",
                            "|20.0|20.0|0.200", "|30.0|20.0|0.300", "||Average|0.200", "||Max|0.300", "||Min|0.100",
                            "||Range|0.200", "||3 sigma|0.300", "2 B|10.0|20.0|", "|20.0|20.0|0.600", "|30.0|20.0|",
                            "||Average"));
    EXPECT_EQ(lines(true)[2], "Comment:about A");

    pRun->m_settings.m_iStageStatistics = StageStatistics::AllSamples;
    EXPECT_THAT(lines(false).mid(7),
                ElementsAre("||Average|0.300", "||Max|0.600", "||Min|0.100", "||Range|0.500", "||3 sigma|0.648"));
    pRun->m_settings.m_iStageStatistics = StageStatistics::None;
    EXPECT_EQ(lines(false).size(), 7);
}

TEST(ResultTable, ListsCorrectionFactorsWithoutTheBlanks)
{
    STestRun run;
    run.TableSamples({{0.02}, {0.16}}).numbers = {0, 1};
    run.table.m_entries[1].m_dSolvent = 250;
    EXPECT_EQ(sCorrectionText(run.pRun()->m_unknowns, true), "");
    run.table.m_bConcRevision = true;
    EXPECT_THAT(Lines(sCorrectionText(run.pRun()->m_unknowns, true)),
                ElementsAre("Conc correction factor",
                            "Samp.No./Name|Weight(g)|Solvent(ml)|Dilution magnification|Correction factor",
                            "1 B|1.00000|250.000|1.00000|1.00000|"));
}

TEST(StandardTable, ChecksAStandardOnItsLastRow)
{
    STestRun run;
    run.Standards({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).Quant().m_wavelengths = {500, 600};
    run.Quant().m_iStandardReplicates = 2;
    run.Quant().m_standards[0].m_bManual = true;
    run.standards = {{}, {{0.3, 0.1}, {}}, {{0.5, 0.1}, {0.5, 0.1}}, {}};
    EXPECT_THAT(Lines(CStandardTable(run.pRun()->m_standards).sText(false)),
                ElementsAre("Std.No./Name|Rep.|Abs(500.00)|Abs(600.00)|Abs corr|Conc(mg/l)|diff|RD|t",
                            "1 S1|1|||0.000|0.000", "|2|||0.000|0.000|0.000||", "2 S2|1|0.300|0.100|0.200|1.000",
                            "|2||||1.000|0.000|0.00 %|", "3 S3|1|0.500|0.100|0.400|2.000",
                            "|2|0.500|0.100|0.400|2.000|0.000|0.00 %|", "4 S4|1||||3.000", "|2||||3.000"));
}

TEST(CalibFigures, DescribeEachKindOfCalibration)
{
    STestRun run;
    EXPECT_THAT(Lines(GetCalibrationData(*run.pRun())),
                ElementsAre("Calibration type:|1st order", "Formula:|Abs = f(Conc)", "Force curve through zero:|No",
                            "Min Conc (mg/l):|0.000", "Max Conc (mg/l):|2.000", "A0:|0.01", "A1:|0.1", "R:|1.000000",
                            "R2:|1.000000", "Lower Concentration Limit (mg/l):|0.000",
                            "Upper Concentration Limit (mg/l):|1000.000"));
    const auto iReportLines = [&] { return SCalibFigures::Of(*run.pRun(), FiguresFor::Report).iLineCount(); };
    EXPECT_EQ(iReportLines(), 10);

    run.Quant().m_iCalibType = CalibType::Segmented;
    EXPECT_THAT(Lines(GetCalibrationData(*run.pRun())).mid(3, 2),
                ElementsAre("Seg #|Start (mg/l)|End (mg/l)|A0|A1", "1|0.000|1.000|0.01|0.1"));
    EXPECT_EQ(iReportLines(), 7);
    run.WithoutStandards(CalibType::Third);
    EXPECT_EQ(iReportLines(), 8);
    run.WithoutStandards();
    EXPECT_EQ(GetCalibrationData(*run.pRun()), "");
}

// A reader who recomputes a printed concentration from the printed coefficients gets the printed figure: within half
// its last decimal, by its own rounding, and a fifth more, by the coefficients' rounding. So in every type, fitted or
// typed in, in both directions, and on the screen, the page and in the text alike.
TEST(CalibFigures, GiveBackEveryPrintedConcentration)
{
    // A line of 0.000468493 + 0.0107038 c, bent a little for the higher orders, read to three decimals.
    std::vector<CDoublePt> standards;
    for (const double c : {0.0, 5.0, 10.0, 20.0, 30.0, 40.0, 50.0})
        standards.push_back(
            {c, std::round(1000 * (0.000468493 + c * (0.0107038 + c * (-4.12345e-7 + c * 3e-9)))) / 1000});
    const std::vector<double> readings{0.107, 0.2, 0.429, 0.52};
    // Typed in with more digits than four decimals hold.
    const std::array<double, 4> typed{0.0012345, 0.0104321, -4.12345e-7, 3.1e-9};

    for (const CalibDirection iDirection : {CalibDirection::ValueOfConc, CalibDirection::ConcOfValue})
        for (const bool bManual : {false, true})
            for (const CalibType iType : {CalibType::First, CalibType::Second, CalibType::Third, CalibType::Segmented})
            {
                if (bManual && iType == CalibType::Segmented)
                    continue;
                CCalibOptions options;
                options.m_iDirection = iDirection;
                options.vSave();
                STestRun run;
                if (bManual)
                    run.WithoutStandards(iType).Samples(readings).Quant().m_coefficients = typed;
                else
                    run.Standards(standards).Samples(readings).Quant().m_iCalibType = iType;
                const auto pRun = run.pRun();
                const bool bInverse = iDirection == CalibDirection::ConcOfValue;
                const STextTable results = CResultTable(pRun->m_unknowns).Page();
                for (const FiguresFor iReader : {FiguresFor::Text, FiguresFor::Report, FiguresFor::Pane})
                {
                    const SCalibFigures figures = SCalibFigures::Of(*pRun, iReader);
                    // Each row: its lowest concentration and its coefficients.
                    std::vector<std::pair<double, std::array<double, 4>>> printed;
                    if (iType == CalibType::Segmented)
                        for (const QStringList& row : figures.segments.rows)
                            printed.push_back({row[1].toDouble(), {row[3].toDouble(), row[4].toDouble()}});
                    else
                    {
                        std::array<double, 4> a{};
                        for (const auto& [sLabel, sValue] : figures.head)
                            if (sLabel.size() == 3 && sLabel.startsWith('A'))
                                a.at(sLabel.mid(1, 1).toInt()) = sValue.toDouble();
                        printed.push_back({0, a});
                    }
                    ASSERT_FALSE(printed.empty());
                    for (int i = 0; i < std::ssize(readings); ++i)
                    {
                        const double dShown = results.rows.at(i).at(2).toDouble();
                        const auto segment = std::ranges::find_if(printed.rbegin(), printed.rend() - 1,
                                                                  [&](auto& row) { return row.first <= dShown; });
                        EXPECT_NEAR(dConcOf(segment->second, bInverse, readings[i], dShown), dShown, 0.7e-3)
                            << int(iType) << (bManual ? " typed" : " fitted") << (bInverse ? " inverse " : " ")
                            << int(iReader) << ' ' << readings[i];
                    }
                }
            }
}

// A typed-in coefficient too small for the decimals of the page still shows its digits.
TEST(CalibFigures, ShowTypedInCoefficientsThatAreNotZeroAsNotZero)
{
    STestRun run;
    run.WithoutStandards(CalibType::Second).Quant().m_coefficients = {0.0123, 0.5, -4.12345e-7, 0};
    for (const FiguresFor iReader : {FiguresFor::Text, FiguresFor::Report, FiguresFor::Pane})
    {
        const SCalibFigures figures = SCalibFigures::Of(*run.pRun(), iReader);
        const auto a2 = std::ranges::find(figures.head, QString("A2:"), &std::pair<QString, QString>::first);
        ASSERT_NE(a2, figures.head.end());
        EXPECT_EQ(a2->second.toDouble(), -4.12345e-7) << int(iReader) << ' ' << a2->second.toStdString();
    }
    EXPECT_THAT(Lines(GetCalibrationData(*run.pRun())), testing::Contains("A0:|0.0123"));
}
