#include "libs/quantitation/SaveStandardDlg.h"

#include "support/Analyst.h"

#include <gtest/gtest.h>

TEST(SaveStandardDlg, DeletesTheStandardsOnlyWhenThatIsChosen)
{
    CAnalyst analyst;
    CSaveStandardDlg untouched("Q-4710 on USB");
    analyst.Do([&] { EXPECT_TRUE(untouched.DoModal()); },
               Inspect([](QWidget& dialog) { Picture(dialog, "save-standards"); }), Press("OK"));
    EXPECT_EQ(untouched.m_iChoice, CSaveStandardDlg::Choice::MeasureSamples);
    EXPECT_EQ(untouched.windowTitle(), "Q-4710 on USB");

    CSaveStandardDlg chosen({});
    analyst.Do([&] { chosen.DoModal(); }, Press("Delete Standard data and set up Method."), Press("OK"));
    EXPECT_EQ(chosen.m_iChoice, CSaveStandardDlg::Choice::DeleteStandards);
}
