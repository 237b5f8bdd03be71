#include "libs/spectrum/PageMargins.h"
#include "libs/method/MethodOptions.h"
#include "libs/method/MethodReportParam.h"

#include <gtest/gtest.h>

TEST(PageMargins, FollowTheReportParametersAndTheSavedOptions)
{
    CMethodReportParam report;
    report.m_lfPrintFont = CLogFont(9, "Serif");
    report.m_footer = {.m_bShow = true, .m_bCustom = true, .m_sText = "Lab 4"};
    SPageMargins margins = PageMargins(report, "/data/tea.UDS");
    EXPECT_EQ(margins.font, report.m_lfPrintFont);
    EXPECT_EQ(margins.sHeader, "tea.UDS");
    EXPECT_EQ(margins.sFooter, "Lab 4");
    EXPECT_TRUE(margins.bPageNumbers);

    CReportOptions options;
    options.m_bPageNumbers = false;
    options.vSave();
    report.m_header = {.m_bShow = true, .m_bCustom = true};
    report.m_footer.m_bCustom = false;
    margins = PageMargins(report, "/data/tea.UDS");
    EXPECT_EQ(margins.sHeader, "");
    EXPECT_EQ(margins.sFooter, "tea.UDS");
    EXPECT_FALSE(margins.bPageNumbers);

    report.m_footer.m_bShow = false;
    EXPECT_EQ(PageMargins(report, "/data/tea.UDS").sFooter, "");
}
