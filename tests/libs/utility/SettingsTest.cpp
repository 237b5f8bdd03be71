#include "framework/Profile.h"
#include "libs/utility/Folders.h"
#include "libs/utility/LogFont.h"
#include "libs/utility/Service.h"
#include "support/Analyst.h"

#include <QDir>

TEST(ServicePassword, IsKeptOnlyAsASaltedHashAndIgnoresCase)
{
    EXPECT_EQ(iGetService(), 0);
    EXPECT_FALSE(bIsServicePassword(""));

    vSetServicePassword("Holmium");
    const QString sFirst = CProfile("Settings").sGet("ServicePassword");
    vSetServicePassword("Holmium");
    EXPECT_NE(CProfile("Settings").sGet("ServicePassword"), sFirst);
    EXPECT_FALSE(sFirst.contains("holmium", Qt::CaseInsensitive));

    EXPECT_EQ(iGetService(), 1);
    EXPECT_TRUE(bIsServicePassword("hOLMIUM"));
    EXPECT_FALSE(bIsServicePassword("Holmiu"));

    vSetServicePassword({});
    EXPECT_EQ(iGetService(), 0);
}

TEST(DefaultFonts, AreSavedApart)
{
    CDefaultPrintLogFont print;
    print.m_dPointSize = 10.5;
    print.m_bBold = true;
    print.vSave();
    EXPECT_EQ(CDefaultPrintLogFont(), print);
    EXPECT_EQ(CLogFont(CDefaultLogFont()), CLogFont());
}

TEST(SavePath, IsTriedWithoutLeavingAnything)
{
    const QString sFolder = TempPath("data");
    CAnalyst().Do([&] { EXPECT_FALSE(bIsSavePathCheck(sFolder)); }, ExpectMessage(sFolder));
    QDir().mkpath(sFolder);
    EXPECT_TRUE(bIsSavePathCheck(sFolder));
    EXPECT_TRUE(QDir(sFolder).isEmpty(QDir::Files | QDir::Hidden));
}
