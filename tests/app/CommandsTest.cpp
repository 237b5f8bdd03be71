#include "app/Shell.h"

#include "app/CommentInputDlg.h"
#include "app/ProgramVersion.h"
#include "app/QuerySaveDialog.h"
#include "app/SplashWnd.h"

#include <QListWidget>

namespace
{
using Commands = Shell;

SStep ChooseEntry(const QString& sEntry)
{
    return Inspect([=](QWidget& dialog) {
        auto& list = *dialog.findChild<QListWidget*>();
        list.setCurrentItem(list.findItems(sEntry, Qt::MatchExactly).value(0));
        Picture(dialog, "file-new");
    });
}
} // namespace

TEST(ProgramVersion, TheRevisionIsALetter)
{
    EXPECT_EQ(sVersionText({1, 0, 0, 25}), "Version 1.0");
    EXPECT_EQ(sVersionText({2, 11, 2, 25}), "Version 2.11b");
    EXPECT_EQ(sBuildText({1, 0, 1, 25}), " ( Build 25 ) ");
}

TEST(Startup, AClientsProgramOpensAndAttachesNothingButServes)
{
    for (const QString sArgument : {"/Embedding", "--automation", "-Automation", ""})
    {
        QStringList happened;
        {
            SCommandLine commandLine = SCommandLine::Parse({sArgument});
            EXPECT_EQ(std::exchange(commandLine.bShowSplash, false), sArgument.isEmpty());
            CVantrel app(commandLine);
            app.m_hooks.connectInstruments = [&] { happened << "attached"; };
            app.vRegisterService([&] {
                happened << "serving";
                return std::shared_ptr<void>(nullptr,
                                             [&](void*) { happened << (app.GetMainWnd() ? "ended" : "late"); });
            });
            app.InitInstance();
            EXPECT_EQ(app.GetMainWnd()->acceptDrops(), sArgument.isEmpty());
        }
        EXPECT_EQ(happened.join(' '), sArgument.isEmpty() ? "attached serving ended" : "serving ended");
    }
}

TEST_F(Commands, NewDocumentsAreNumberedByKind)
{
    for (const char* pEntry : {"Q-8800/8800H Method", "Q-6400 Method", "Sample Table"})
        analyst.Run(Command::New, ChooseEntry(pEntry), Press("OK"));
    analyst.Run(Command::New, ChooseEntry("nothing"), Press("OK"));
    EXPECT_THAT(WindowTitles(), ElementsAre("UVMethod1", "UVMethod2", "SampleTable1"));
    EXPECT_TRUE(MainFrame().GetActiveDocument()->IsModified());
}

TEST_F(Commands, ThereIsOneReadDataWindow)
{
    EXPECT_FALSE(theApp().pFindTakeDataView());
    analyst.Run(Command::ReadData);
    analyst.Open(Scan("a.uds"));
    analyst.Run(Command::ReadData);
    EXPECT_THAT(WindowTitles(), ElementsAre("Read Data", "a.uds"));
    EXPECT_EQ(MainFrame().GetActiveView(), theApp().pFindTakeDataView());
}

TEST_F(Commands, AboutAndTheOneSplashShowTheVersion)
{
    analyst.Run(Command::About, Inspect([](QWidget& about) {
                    EXPECT_THAT(
                        sVisibleText(about).toStdString(),
                        testing::ContainsRegex("Quorlan Version [0-9]+\\.[0-9]+.*Program No. : .*Build [0-9]+"));
                    Picture(about, "about");
                }),
                Press("OK"));

    CSplashWnd::ShowSplashScreen(MainFrame());
    CSplashWnd::ShowSplashScreen(MainFrame());
    QWidgetList splashes = QApplication::topLevelWidgets();
    splashes.removeIf([](QWidget* pWindow) { return !dynamic_cast<CSplashWnd*>(pWindow); });
    ASSERT_EQ(splashes.size(), 1);
    Picture(*splashes.first(), "splash");
}

TEST_F(Commands, TheSaveQueryHasThreeAnswers)
{
    const std::pair<SStep, SaveQuery> cases[] = {{Press("Check target disk and retry to save"), SaveQuery::Retry},
                                                 {Press("Save to application directory"), SaveQuery::ApplicationFolder},
                                                 {Escape(), SaveQuery::DontSave}};
    for (const auto& [answer, expected] : cases)
    {
        CQuerySaveDialog dialog;
        bool bSaves = false;
        analyst.Do([&] { bSaves = dialog.DoModal(); }, Photo("save-query"), answer);
        EXPECT_EQ(dialog.m_nResult, expected);
        EXPECT_EQ(bSaves, expected != SaveQuery::DontSave);
    }
}

TEST_F(Commands, AnEmptyCommentCountsAsCancel)
{
    analyst.Do([] { EXPECT_FALSE(CCommentInputDlg("a.GDS").DoModal()); }, Press("OK"));
    CCommentInputDlg dialog("a.GDS");
    analyst.Do([&] { EXPECT_TRUE(dialog.DoModal()); }, Fill("Comment", "Lamp replaced"), Press("OK"));
    EXPECT_EQ(dialog.m_strComment, "Lamp replaced");
}
