#include "framework/Profile.h"
#include "libs/utility/Folders.h"
#include "libs/utility/LogFont.h"
#include "libs/utility/Service.h"
#include "support/Analyst.h"

#include <QDir>
#include <QPainter>
#include <QPicture>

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

// A file or the settings may hold a face that names no family, as a blank one or one of commas and blanks. Qt keeps
// such a font without any family, and a print preview that records a text in it stops the program.
TEST(DefaultFonts, AFaceThatNamesNoFamilyGivesTheDefaultOne)
{
    for (const char* pFace : {"", " ", ",", " , ,"})
    {
        CLogFont font;
        font.m_sFaceName = pFace;
        EXPECT_EQ(font.Font().families(), QStringList{CLogFont().m_sFaceName}) << '"' << pFace << '"';
        QPicture picture;
        QPainter painter(&picture);
        font.vMap(painter);
        painter.drawText(QPoint(0, 10), "Abs");
    }
    CLogFont font;
    font.m_sFaceName = "DejaVu Serif";
    EXPECT_EQ(font.Font().families(), QStringList{"DejaVu Serif"});
}

TEST(SavePath, IsTriedWithoutLeavingAnything)
{
    const QString sFolder = TempPath("data");
    CAnalyst().Do([&] { EXPECT_FALSE(bIsSavePathCheck(sFolder)); }, ExpectMessage(sFolder));
    QDir().mkpath(sFolder);
    EXPECT_TRUE(bIsSavePathCheck(sFolder));
    EXPECT_TRUE(QDir(sFolder).isEmpty(QDir::Files | QDir::Hidden));
}
