#include "libs/utility/SpecList.h"
#include "support/Analyst.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace
{
struct CCountingTable : CTable
{
    void vRowsAreEntried(int iCount) override { iRows = iCount; }
    void vRowsAreSelected(int iCount) override { iSelected = iCount; }

    int iRows = 0;
    int iSelected = 0;
};

struct Grid : testing::Test
{
    Grid()
    {
        table.vSetColumns({{.sTitle = "Name", .bEditable = true, .iMaxChars = 4, .sIgnoredChars = "#"},
                           {.sTitle = "Conc", .bEditable = true, .range = {{0, 10}}, .iDecimals = 2},
                           {.sTitle = "Fixed"}});
        table.vSetMaxNumRows(3);
        for (const char* pName : {"a", "b", "c"})
            table.iInsertRow(-1, {pName, "1.00"});
        table.show();
    }

    QLineEdit* pEditor()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return table.findChild<QLineEdit*>();
    }

    void vType(const QString& sText, Qt::Key last)
    {
        ASSERT_TRUE(pEditor());
        pEditor()->selectAll();
        QTest::keyClicks(pEditor(), sText);
        QTest::keyClick(pEditor(), last);
    }

    CAnalyst analyst;
    CCountingTable table;
    QSignalSpy edits{&table, &CTable::CellEdited};
};
} // namespace

TEST_F(Grid, EnterStoresAndMovesDownAndEscapeDrops)
{
    table.vSetFocusEditCtrl(1, 1);
    vType("2.345", Qt::Key_Return);
    vType("10.004", Qt::Key_Return);
    EXPECT_FALSE(pEditor());

    table.vSetFocusEditCtrl(0, 0);
    vType("t#eapot", Qt::Key_Return);
    vType("lost", Qt::Key_Escape);
    table.vSetFocusEditCtrl(0, 2);
    EXPECT_FALSE(pEditor());

    EXPECT_EQ(Table(*table.model()), (CCells{{"teap", "1.00", ""}, {"b", "2.35", ""}, {"c", "10.00", ""}}));
    EXPECT_EQ(edits.size(), 3);
}

TEST_F(Grid, ARefusedNumberStaysInItsEditor)
{
    table.vSetFocusEditCtrl(0, 1);
    analyst.Do([&] { vType("10.01", Qt::Key_Return); }, ExpectMessage("between 0.00 and 10.00"));
    table.setCurrentCell(2, 0);
    analyst.Do([&] { EXPECT_FALSE(table.bKillEditCtrl()); }, ExpectMessage("between"));
    EXPECT_EQ(table.GetCellText(0, 1), "1.00");

    ASSERT_TRUE(pEditor());
    pEditor()->setText("3");
    EXPECT_TRUE(table.bKillEditCtrl());
    EXPECT_EQ(table.GetCellText(0, 1), "3.00");
    EXPECT_EQ(edits.size(), 1);
}

TEST_F(Grid, KeepsItsRowLimitAndTellsOfRowsAndSelection)
{
    EXPECT_EQ(table.iInsertRow(), -1);
    table.setRangeSelected({0, 0, 0, 2}, true);
    table.setRangeSelected({2, 0, 2, 2}, true);
    EXPECT_EQ(table.iSelected, 2);

    table.vDeleteSelectedRows();
    EXPECT_EQ(table.GetCellText(0, 0), "b");
    EXPECT_EQ(table.iRows, 1);
    EXPECT_EQ(table.iSelected, 0);
}

TEST(SpecList, ChecksOnlyTheRowsInUse)
{
    const std::pair<std::vector<SSpecListEntry>, SpecListCheck> cases[] = {
        {{{true, 175}, {false, 175}, {false, 0}, {false, 9000}}, SpecListCheck::Good},
        {{{true, 500}, {true, 3300.01}}, SpecListCheck::OutOfRange},
        {{{true, 500}, {true, 500}}, SpecListCheck::Duplicated},
        {{{true, 0}}, SpecListCheck::NotEntered}};

    CSpecList list;
    const QSignalSpy edits(&list, &CTable::CellEdited);
    for (const auto& [entries, result] : cases)
    {
        list.vSetWaveData(entries, {175, 3300}, 2);
        EXPECT_EQ(list.iSpecListCheck(), result);
        EXPECT_EQ(list.WaveData(), entries);
    }
    list.item(0, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(edits.size(), 1);
}
