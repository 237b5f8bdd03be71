#include "tools/ToolWindow.h"

#include "libs/method/SpecifySpec.h"

#include <QLineEdit>
#include <QPushButton>

namespace
{

/// Puts these wavelengths in use, from the first row on.
SStep Specify(const std::vector<double>& values)
{
    return Inspect([=](QWidget& dialog) {
        for (CTable* pTable : dialog.findChildren<CTable*>())
        {
            auto* pList = dynamic_cast<CSpecList*>(pTable);
            if (!pList || !pList->isVisible())
                continue;
            std::vector<SSpecListEntry> entries(SSpecifiedValues::kCount);
            std::ranges::transform(values, entries.begin(), [](double dValue) { return SSpecListEntry{true, dValue}; });
            pList->vSetWaveData(entries, {175, 3300}, 2);
        }
    });
}

/// The wavelength list edits this entry, with its text selected.
SStep Editing(const QString& sEntry)
{
    return Inspect([=](QWidget& dialog) {
        const auto* pEditor = dialog.findChild<CSpecList*>()->findChild<QLineEdit*>();
        ASSERT_TRUE(pEditor && pEditor->isVisible()) << sEntry.toStdString();
        EXPECT_EQ(pEditor->selectedText(), sEntry);
    });
}

/// Presses the "Select" button, or toggles the box, of a row of the standard-line page; the factors are rows 3 to 5.
SStep InRow(int iRow, const QString& sText)
{
    return Inspect([=](QWidget& dialog) {
        QList<QAbstractButton*> buttons = InReadingOrder<QAbstractButton>(dialog);
        buttons.removeIf([&](const QAbstractButton* pButton) {
            return !pButton->isVisible() || !pButton->text().startsWith(sText);
        });
        buttons.at(iRow)->click();
    });
}

TEST_F(Tools, TheSavedWavelengthsAreCheckedAndServeNewWindows)
{
    analyst.Run(Command::Options, Tab("Wavelength"), Specify({500, 500}), Press("OK"),
                ExpectPlainMessage("is duplicated"), Editing("500.00"), Specify({500, 0}), Press("OK"),
                ExpectPlainMessage("is not entered"), Specify({500, 3400}), Press("OK"),
                ExpectPlainMessage("out of range"), Editing("3400.00"), Specify({500.004, 260}),
                Photo("page-wavelength"), Press("OK"));
    EXPECT_THAT(OpenCurve("tea", TwoBands()).pGetSpecifySpec()->Used(), testing::ElementsAre(500, 260));
}

TEST_F(Tools, TheWavelengthsOfAWindowFollowTheAxesPage)
{
    CScanDoc& document = OpenCurve("tea", TwoBands());
    const QString sWavenumbers = document.DataAt(0).GetXModeUnits(XMode::Wavenumber);
    const std::vector<double> saved = CSpecifySpec().Used();
    analyst.Run(Command::Properties, Tab("Wavelength"), Specify({500}), Tab("Axes"), Fill("X axis mode", sWavenumbers),
                Press("Cancel"));
    EXPECT_EQ(document.pGetSpecifySpec()->Used(), saved);

    analyst.Run(Command::Properties, Tab("Wavelength"), Specify({500, 400}), Tab("Axes"),
                Fill("X axis mode", sWavenumbers), Press("OK"));
    EXPECT_THAT(document.pGetSpecifySpec()->Used(), testing::ElementsAre(20000, 25000));
    EXPECT_EQ(document.pGetSpecifySpec()->iGetXAxisMode(), XMode::Wavenumber);
    EXPECT_EQ(CSpecifySpec().Used(), saved);
}

TEST_F(Tools, AStandardLineNeedsAReadableFileAndIsDrawnWithItsFactor)
{
    const QString sLine = Write("limit.USD", QByteArray("nm Abs\n300 0.4\n700 0.4\n"));
    const QString sFactor = Write("half.UFA", QByteArray("nm Factor\n300 0.5\n700 0.5\n"));
    CScanDoc& document = OpenCurve("tea", TwoBands());
    analyst.Run(Command::Properties, Tab("Standard line"), InRow(1, "No."), Press("OK"),
                ExpectMessage("Choose a file."), InRow(1, "Select"), ChooseFile(Write("bad.USD", QByteArray("?"))),
                ExpectMessage("cannot be read"), InRow(1, "Select"), ChooseFile(sLine), InRow(4, "No."),
                InRow(4, "Select"), ChooseFile(sFactor), Photo("page-standard-line"), Tab("Standard lines/points"),
                Fill("Graph", "2"), Fill("Line pattern", "Dot"), Fill("Graph", "1"), Photo("page-standard-style"),
                Press("OK"));
    ASSERT_TRUE(document.GetAtStd(1).pGetData());
    EXPECT_DOUBLE_EQ(document.GetAtStd(1).pGetData()->dGetDataByXValue(500), 0.2);
    EXPECT_EQ(document.GetAtStd(1).Style().lineStyle, LineStyle::Dot);
    EXPECT_EQ(document.GetAtStd(0).Style(), CStdLineTypeOptions().m_styles[0]);
    EXPECT_FALSE(CStdLineOptions().m_slots[1].bUsed) << "the saved lines are another matter";

    // A line is read before its factor and before the next line, and a factor whose line is not used is not read.
    const QString sGone = Write("gone.USD", QByteArray("nm Abs\n300 0.1\n700 0.1\n"));
    QFile::remove(sFactor);
    analyst.Run(Command::Properties, Tab("Standard line"), InRow(2, "No."), InRow(2, "Select"), ChooseFile(sGone),
                Inspect([&](QWidget&) { QFile::remove(sGone); }), Press("OK"), ExpectMessage("half.UFA"),
                InRow(1, "No."), Press("OK"), ExpectMessage("gone.USD"), InRow(2, "No."), Press("OK"));
    EXPECT_FALSE(document.GetAtStd(1).pGetData());
}

TEST_F(Tools, ApplyIsOfferedAfterAChangeAndOutlastsCancel)
{
    CScanDoc& document = Open(Write("run.UDS", Copies(*pTestScan("tea", TwoBands()), 2)));
    const double dFirstWavelength = document.pGetSpecifySpec()->m_entries[0].dValue;
    analyst.Run(Command::Properties, Tab("Information"), Fill("Spectrum", "2: tea 2"), Tab("Wavelength"), Tab("Report"),
                Tab("Standard lines/points"), Fill("Graph", "3"), IsEnabled("Apply", false),
                Fill("Line pattern", "Solid"), Press("Apply"), IsEnabled("Apply", false), Tab("Axes"),
                Fill("X axis mode", "cm-1"), Press("Apply"), Photo("properties-apply"), Fill("X axis mode", "nm"),
                Press("Apply"), Tab("Information"), Fill("Sample", "coffee"), Press("Cancel"));
    EXPECT_EQ(document.GetAtStd(2).Style().lineStyle, LineStyle::Solid);
    EXPECT_EQ(Names(document), (QStringList{"tea 1", "tea 2"}));
    EXPECT_EQ(document.DataAt(1).ReportParam().m_iXMode, XMode::Wavelength);
    EXPECT_NEAR(document.pGetSpecifySpec()->m_entries[0].dValue, dFirstWavelength, 0.01);
}

TEST_F(Tools, TheSavedStandardLinesServeNewWindows)
{
    analyst.Run(Command::Options, Tab("Standard line"), InRow(2, "No."), InRow(2, "Select"),
                ChooseFile(Write("limit.USD", QByteArray("nm Abs\n300 0.4\n700 0.4\n"))), Tab("Standard lines/points"),
                Fill("Graph", "3"), Fill("Display mode", "Points"), Press("OK"));
    const CGraph2D& line = OpenCurve("tea", TwoBands()).GetAtStd(2);
    EXPECT_TRUE(line.pGetData());
    EXPECT_EQ(line.Style().drawMode, DrawMode::Points);
}

} // namespace
