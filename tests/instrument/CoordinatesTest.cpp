#include "instrument/SetCoordinateDlg.h"

#include "framework/File.h"
#include "instrument/Dialogs.h"
#include "libs/utility/Table.h"

#include <QScopeGuard>
#include <QScrollArea>

#include <clocale>

namespace
{
using CPoints = std::vector<CDoublePt>;

struct CoordinateDialog : testing::Test
{
    CAnalyst analyst;
    const CXYStageParam three{.m_coords = {{20, 21}, {30, 31}, {40, 41}}};
};

CTable& Grid(QWidget& dialog)
{
    return *dialog.findChild<CTable*>();
}

SStep SelectRow(int iRow)
{
    return Inspect([=](QWidget& dialog) { Grid(dialog).setCurrentCell(iRow, 1); });
}

SStep ExpectRows(const CCells& rows, int iSelected)
{
    return Inspect([=](QWidget& dialog) {
        EXPECT_EQ(Table(dialog), rows);
        EXPECT_EQ(Grid(dialog).SelectedRows(), std::vector{iSelected});
    });
}
/// Whether the cell is in sight, in the table and in the dialog's fields, which scroll.
SStep ExpectInSight(int iRow, int iColumn)
{
    return Inspect([=](QWidget& dialog) {
        const auto* pFields = dialog.findChild<QScrollArea*>();
        ASSERT_TRUE(pFields);
        CTable& grid = Grid(dialog);
        const QRect cell = grid.visualRect(grid.model()->index(iRow, iColumn));
        EXPECT_TRUE(grid.viewport()->rect().contains(cell)) << iRow;
        const QRect inFields(grid.viewport()->mapTo(pFields->viewport(), cell.topLeft()), cell.size());
        EXPECT_TRUE(pFields->viewport()->rect().contains(inFields)) << iRow;
    });
}
} // namespace

TEST(Coordinates, AMatrixRunsColumnByColumnInWholeMillimetres)
{
    const CPoints full = MatrixPoints({10, 290, 11}, {10, 25, 11});
    ASSERT_EQ(full.size(), 121);
    EXPECT_EQ(full[1], CDoublePt(10, 11));
    EXPECT_EQ(full[11], CDoublePt(38, 10));
    EXPECT_EQ(full.back(), CDoublePt(290, 20));

    EXPECT_EQ(MatrixPoints({10, 11.5, 3}, {6.4, 16.4, 2}),
              (CPoints{{10, 6.4}, {10, 16.4}, {10, 6.4}, {10, 16.4}, {10, 6.4}, {10, 16.4}}));
}

TEST(Coordinates, AFileIsTakenWholeOrNotAtAll)
{
    const SSamplefolder holder{.rangeX = {10, 290}, .rangeY = {10, 100}};
    EXPECT_EQ(ParseCoordinateFile(" 12.5\t30\tnote\r\n\r\n290.04\t1e2\n", holder), (CPoints{{12.5, 30}, {290, 100}}));
    EXPECT_EQ(ParseCoordinateFile("", holder), CPoints());
    for (const char* pBad : {"12.5 \t30", "12.5", "\t30", "12,5\t30", "20\t100.1", "nan\t30", "1e999\t30", " "})
        EXPECT_EQ(ParseCoordinateFile("20\t20\n" + QByteArray(pBad), holder), std::nullopt) << pBad;
    EXPECT_EQ(ParseCoordinateFile(QByteArray("20\t20\n").repeated(122), holder), std::nullopt);
}

TEST_F(CoordinateDialog, TheLargestMatrixSurvivesSaveAndLoadUnderACommaLocale)
{
    QLocale::setDefault(QLocale::German);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const auto restore = qScopeGuard([] {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_NUMERIC, "C");
    });
    const auto elevenByEleven = Inspect([](QWidget& matrix) {
        const auto edits = matrix.findChildren<CNumberEdit*>();
        for (const auto& [i, pText] : {std::pair(0, "10.5"), std::pair(2, "11"), std::pair(5, "11")})
            edits.at(i)->vSetText(pText);
    });

    CSetCoordinateDlg saved({});
    bRun(analyst, saved, Press("Set matrix"), elevenByEleven, Photo("matrix"), Press("OK"),
         ExpectAvailable({"Delete"}, {"Insert", "Add"}), Photo("coordinates"), Press("Save"),
         ChooseFile(TempPath("points.txt")), Press("OK"));
    EXPECT_EQ(saved.m_stage.m_coords.size(), 121);
    EXPECT_TRUE(Bytes(TempPath("points.txt")).startsWith("10.5\t10.0\r\n10.5\t38.0\r\n"));

    CSetCoordinateDlg loaded(three);
    bRun(analyst, loaded, Press("Load"), ChooseFile(TempPath("points.txt")), Press("OK"));
    EXPECT_EQ(loaded.m_stage, saved.m_stage);
}

TEST_F(CoordinateDialog, FailuresAreToldAndChangeNothing)
{
    vWriteFile(TempPath("bad.txt"), "20\t20\n20\t999\n");
    const auto reverse = Inspect([](QWidget& matrix) { matrix.findChildren<CNumberEdit*>().at(4)->vSetText("10.5"); });
    CSetCoordinateDlg dialog(three);
    bRun(analyst, dialog, Press("Load"), ChooseFile(TempPath("bad.txt")), ExpectMessage("Failed to read"),
         Press("Set matrix"), reverse, Press("OK"), ExpectMessage("Start point >= End point"), Escape(),
         Inspect([](QWidget&) { FailWritesAfter(3); }), Press("Save"), ChooseFile(TempPath("full.txt")),
         ExpectMessage("Unable to write"), Press("OK"));
    EXPECT_EQ(dialog.m_stage, three);
}

TEST_F(CoordinateDialog, RowsAreInsertedAndDeletedAtTheSelection)
{
    CSetCoordinateDlg dialog(three);
    bRun(analyst, dialog, SelectRow(2), Press("Delete"), ExpectRows({{"1", "20.0", "21.0"}, {"2", "30.0", "31.0"}}, 1),
         Press("Insert"), ExpectRows({{"1", "20.0", "21.0"}, {"2", "", ""}, {"3", "30.0", "31.0"}}, 2), Press("OK"),
         ExpectMessage("Enter the numbers."), Inspect([](QWidget& open) {
             EXPECT_EQ(Grid(open).currentIndex(), Grid(open).model()->index(1, 1));
             Grid(open).vDeleteEditCtrl();
             Grid(open).vSetCellText(1, 1, "25.0");
             Grid(open).vSetCellText(1, 2, "26.0");
         }),
         Press("OK"));
    EXPECT_EQ(dialog.m_stage.m_coords, (CPoints{{20, 21}, {25, 26}, {30, 31}}));
}

TEST_F(CoordinateDialog, AnotherHolderClearsThePointsOrIsNotTaken)
{
    const SStep chooseSmall = Fill("Sample Holder", "50 x 50 mm");
    CSetCoordinateDlg kept(three);
    bRun(analyst, kept, chooseSmall, ExpectMessage("clear the coordinates?", "No"), ExpectText("10.0 - 290.0"),
         Inspect([](QWidget& dialog) { EXPECT_EQ(sFieldText(dialog, "Sample Holder"), "300 x 300 mm"); }), Press("OK"));
    EXPECT_EQ(kept.m_stage, three);

    CSetCoordinateDlg changed(three);
    bRun(analyst, changed, chooseSmall, ExpectMessage("clear the coordinates?", "Yes"), ExpectText("130.0 - 170.0"),
         Press("OK"));
    EXPECT_EQ(changed.m_stage, CXYStageParam{.m_iSampleHolder = 3});
}

TEST_F(CoordinateDialog, FieldsThatScrollFollowTheRowAddedOrDeletedAndTheCellRefused)
{
    CSetCoordinateDlg dialog(three);
    // Too large for the screen, its fields scroll; as low as a screen of 400 x 400 at double scale leaves it, they
    // show less than the whole table.
    QFont large = dialog.font();
    large.setPointSizeF(large.pointSizeF() * 3);
    dialog.setFont(large);
    std::vector<SStep> steps(24, Press("Add"));
    steps.insert(steps.begin(), Inspect([](QWidget& open) { open.resize(open.width(), 300); }));
    steps.insert(steps.begin() + 2, ExpectInSight(3, 1));
    const SStep backToTop = Inspect([](QWidget& open) {
        open.findChild<QScrollArea*>()->ensureVisible(0, 0);
        Grid(open).scrollToTop();
    });
    steps.insert(steps.end(), {ExpectInSight(26, 1), Photo("scrolled"), Inspect([](QWidget& open) {
                                   // The last row chosen, and all filled but the one before it.
                                   Grid(open).setCurrentCell(26, 1);
                                   for (int iRow = 3; iRow < 25; ++iRow)
                                       for (const int iColumn : {1, 2})
                                           Grid(open).vSetCellText(iRow, iColumn, "50.0");
                               }),
                               backToTop, Press("Delete"), ExpectInSight(25, 1), backToTop, Press("OK"),
                               ExpectMessage("Enter the numbers."), ExpectInSight(25, 1), Inspect([](QWidget& open) {
                                   EXPECT_TRUE(Grid(open).isAncestorOf(open.focusWidget()));
                                   Grid(open).vDeleteEditCtrl();
                               })});
    for (SStep& step : steps)
        analyst.Expect(std::move(step));
    bRun(analyst, dialog, Escape());
}
