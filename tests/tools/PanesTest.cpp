#include "tools/ToolWindow.h"

#include "app/MainFrame.h"
#include "libs/method/SpecifySpec.h"
#include "libs/spectrum/ScanTables.h"
#include "tools/DataListing.h"
#include "tools/TakeDataView.h"
#include "tools/UVPeakView.h"

#include <QClipboard>
#include <QComboBox>

namespace
{

void vSpecify(CSpecifySpec& wavelengths, const std::vector<double>& values)
{
    wavelengths.m_entries = {};
    for (size_t i = 0; i < values.size(); ++i)
        wavelengths.m_entries[2 * i] = {true, values[i]};
}

TEST_F(Tools, ThePeakTableShadesItsSelectedPeakUnlessSpectraAreOverlaid)
{
    CScanDoc& document = OpenCurve("tea", TwoBands());
    auto& pane = dynamic_cast<CUVPeakView&>(*Frame().pGetLowerPane());
    pane.vSelectRow(1);
    EXPECT_EQ(document.GetAt(0).iGetSelPeak(), 1);
    Picture(MainFrame(), "peak-table");

    document.AddSpectrum(pTestScan("holmium", Holmium()));
    document.AddSpectrum(pTestScan("blank", Level(0)));
    document.GetAt(0).vSetVisible(false);
    document.UpdateAllViews();
    EXPECT_EQ(document.GetAt(0).iGetSelPeak(), -1);
    EXPECT_EQ(Table(*pane.findChild<QComboBox*>()->model()), (CCells{{"holmium"}, {"blank"}}));
    EXPECT_TRUE(pane.vSelectPeak(1, 3));
    EXPECT_EQ(document.GetAt(1).iGetSelPeak(), -1);

    analyst.Run(Command::Tile);
    EXPECT_TRUE(pane.vSelectPeak(1, 4));
    EXPECT_EQ(document.GetAt(1).iGetSelPeak(), 4);
    vClickAt(View(), {450, 0.3}, Qt::LeftButton, 1);
    EXPECT_EQ(pane.findChild<QComboBox*>()->currentText(), "blank");
    EXPECT_EQ(document.GetAt(1).iGetSelPeak(), -1);

    pane.vSelectPeak(1, 4);
    analyst.Run(Command::PeakTable);
    EXPECT_EQ(document.GetAt(1).iGetSelPeak(), -1) << "the shade goes with the pane";
}

TEST_F(Tools, ThePeakTableCopiesAndPrintsThePeaksOfAllSpectra)
{
    const auto triangle = [](double dX) { return 1 - std::abs(dX - 500) / 20; };
    CScanDoc& document = OpenCurve("tri", STestCurve::Of(triangle, 520, 480));
    document.AddSpectrum(pTestScan("blank", Level(0))).vSetVisible(false);
    Frame().SetActiveView(Frame().pGetLowerPane());
    EXPECT_FALSE(analyst.Enabled(Command::Save));

    analyst.Run(Command::Copy);
    const QString sHeadings = PeakTable(document.DataAt(0)).headings.join('\t') + "\t\n";
    EXPECT_EQ(QApplication::clipboard()->text(),
              "tri\n" + sHeadings + "1\t520.0\t500.0\t480.0\t1.000\t20.000\t480.0\t0.000\n\nblank\n" + sHeadings);

    analyst.Run(Command::Print, PrintInto(TempPath("peaks.pdf")));
    EXPECT_EQ(PdfPages(TempPath("peaks.pdf")).join('\f').simplified(), QApplication::clipboard()->text().simplified());

    analyst.Run(Command::EditSampleComment, Press("Cancel"));
    analyst.Run(Command::Report);
    EXPECT_TRUE(Frame().bIsPreviewing());
}

TEST_F(Tools, TheListingInterpolatesInEitherDirectionAndNeverPastAnEnd)
{
    const STestCurve rising{{499.04, 500, 501}, {0.1, 0.2, 0.4}};
    CScanDoc& document = OpenCurve("rising", rising);
    document.AddSpectrum(pTestScan("falling", rising.Reversed()));
    document.AddSpectrum(pTestScan("hidden", rising)).vSetVisible(false);
    vSpecify(*document.pGetSpecifySpec(), {500.5, 499, 501.1});
    analyst.Run(Command::DataTable);
    Picture(MainFrame(), "data-listing");
    Frame().SetActiveView(Frame().pGetLowerPane());
    analyst.Run(Command::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "Sample Name\t500.5nm(Abs)\t499.0nm(Abs)\t501.1nm(Abs)\n"
                                                 "rising\t0.300\t0.100\t\n"
                                                 "falling\t0.300\t0.100\t");

    for (int i = 0; i < 12; ++i)
        document.AddSpectrum(pTestScan(QString::number(i), rising));
    const STextTable table = SpecifiedValuesTable(document, *document.pGetSpecifySpec());
    ASSERT_EQ(table.rows.size(), 10);
    EXPECT_EQ(table.rows.back().front(), "7");
}

TEST_F(Tools, TheReadoutHoldsAHundredRowsAndCopiesThoseSelected)
{
    analyst.Run(Command::ReadData);
    auto& readout = dynamic_cast<CTakeDataView&>(*theApp().pFindTakeDataView());
    QTableView& table = *readout.findChild<QTableView*>();
    analyst.Run(Command::Print, PrintInto(TempPath("empty.pdf")));
    EXPECT_EQ(PdfPages(TempPath("empty.pdf")).join('\f').simplified(), "X Axis value Data Sample");

    for (int i = 1; i <= 100; ++i)
        ASSERT_TRUE(readout.bAddData(QString("%1nm").arg(400 + i), "0.5Abs", "tea"));
    analyst.Do([&] { EXPECT_FALSE(readout.bAddData("x", "y", "")); }, ExpectMessage("maximum number of data is 100"));
    EXPECT_FALSE(analyst.Enabled(Command::Copy) || pFindControl(readout, "Delete")->isEnabled());

    for (const int iRow : {4, 1})
        table.selectionModel()->select(table.model()->index(iRow, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    analyst.Run(Command::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "402nm\t0.5Abs\ttea\n405nm\t0.5Abs\ttea\n");
    Picture(MainFrame(), "read-data");

    const auto press = [&](const char* pButton) { return [&readout, pButton] { Press(pButton).act(readout); }; };
    analyst.Do(press("Delete"), ExpectMessage("delete the data?", "Yes"));
    EXPECT_EQ(Table(readout).at(1).front(), "403nm");
    analyst.Do(press("Delete All"), ExpectMessage("delete the all data?", "No"));
    EXPECT_EQ(Table(readout).size(), 98);
    table.edit(table.model()->index(0, 2));
    analyst.Do(press("Delete All"), ExpectMessage("delete the all data?", "Yes"));
    EXPECT_TRUE(Table(readout).empty());
    EXPECT_FALSE(pFindControl(readout, "Delete All")->isEnabled());
    analyst.Run(Command::Close);
}

} // namespace
