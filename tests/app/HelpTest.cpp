#include "app/Shell.h"

#include "app/HelpViewer.h"
#include "framework/HelpTopic.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

namespace
{
using Help = Shell;

CHelpViewer* pViewerOf(QWidget& owner)
{
    for (QObject* pChild : owner.children())
        if (auto* pViewer = dynamic_cast<CHelpViewer*>(pChild))
            return pViewer;
    return nullptr;
}
} // namespace

TEST(Guide, MarkersGiveTheNextHeadingItsContexts)
{
    vWriteFile(TempPath("index.md"), "# Start\n[Last](z.md)\n");
    vWriteFile(TempPath("a.md"), "# Unlisted\n");
    vWriteFile(TempPath("z.md"), "# Z\n```\n# a comment\n```\n<!-- help: 237 32803 0x500ED -->\n## One, Two\n");
    const CGuide guide(sFolderOf(TempPath("a.md")));

    QStringList titles;
    for (const SHelpTopic& topic : guide.Topics())
        titles << topic.sTitle;
    EXPECT_THAT(titles, ElementsAre("Start", "Z", "One, Two", "Unlisted"));
    EXPECT_THAT(guide.Topics()[2].contexts, ElementsAre(0x20000 + 237, 0x10000 + 32803, 0x50000 + 237));
    EXPECT_EQ(guide.pFindLink("z.md#one-two", "a.md"), &guide.Topics()[2]);
    EXPECT_FALSE(guide.sMarkdown("z.md").contains("help:"));
}

TEST(Guide, EveryLinkLeadsToATopic)
{
    static const QRegularExpression kLink(R"(\]\(([\w-]*(\.md)?(#[^)]*)?)\))");
    for (const SHelpTopic& topic : Guide().Topics() | std::views::filter([](auto& t) { return t.iOrdinal == 0; }))
        for (const QRegularExpressionMatch& link : kLink.globalMatch(Guide().sMarkdown(topic.sPage)))
            EXPECT_TRUE(Guide().pFindLink(link.captured(1), topic.sPage))
                << (topic.sPage + ": " + link.captured(1)).toStdString();
}

TEST_F(Help, EveryDialogAndPageHasATopic)
{
    for (const HelpTopic topic : AllHelpTopics())
        EXPECT_TRUE(theApp().RouteHelpContext(kHelpBaseResource + int(topic))) << int(topic);
}

TEST_F(Help, ContextsAreRedirectedByTheOpenSheet)
{
    EXPECT_EQ(theApp().RouteHelpContext(0x10000 + 57618), 0x10000 + 57616);
    EXPECT_EQ(theApp().RouteHelpContext(0x20000 + 199), 0x10000 + 32845);
    EXPECT_EQ(theApp().RouteHelpContext(0x20000 + 32805), 0x10000 + 32805);
    EXPECT_EQ(theApp().RouteHelpContext(0x20000 + 12345), std::nullopt);

    {
        const CHelpModeScope options(HelpMode::Options);
        EXPECT_EQ(theApp().RouteHelpContext(0x20000 + 237), 0x50000 + 237);
        EXPECT_EQ(theApp().RouteHelpContext(0x20000 + 7547), 0x20000 + 7547);
        EXPECT_EQ(theApp().RouteHelpContext(0x20000 + 2010), std::nullopt);
    }
    {
        // The report page inside the nucleic-acid sheet has that sheet's topic.
        const CHelpModeScope dna(HelpMode::DNAParameters);
        EXPECT_EQ(theApp().RouteHelpContext(0x20000 + 2010), 0x50000 + 6106);
        EXPECT_EQ(theApp().RouteHelpContext(0x20000 + 2012), 0x20000 + 2012);
    }
    {
        // The sample-table page inside the correction-factor sheet has a topic of its own.
        const CHelpModeScope correction(HelpMode::ConcCorrection);
        EXPECT_EQ(theApp().RouteHelpContext(0x20000 + 2012), 0x60000 + 2012);
        EXPECT_EQ(theApp().RouteHelpContext(0x20000 + 2010), std::nullopt);
        EXPECT_EQ(theApp().RouteHelpContext(0x20000 + 7548), 0x50000 + 7548);
    }
    EXPECT_EQ(theApp().RouteHelpContext(0x20000 + 2010), 0x50000 + 2010);
}

TEST_F(Help, F1OpensTheGuideAtTheTopicBesideAModalDialog)
{
    theApp().WinHelp(0x20000 + 12345);
    EXPECT_FALSE(pViewerOf(MainFrame()));

    analyst.Run(Command::Options, Tab("Colors"), Inspect([](QWidget& dialog) {
                    QTest::keyClick(&dialog, Qt::Key_F1);
                    CHelpViewer* pViewer = pViewerOf(dialog);
                    ASSERT_TRUE(pViewer && pViewer->isVisible());
                    EXPECT_EQ(pViewer->pGetTopic()->sTitle, "Colors");
                    EXPECT_GT(pViewer->findChild<QTextBrowser*>()->verticalScrollBar()->value(), 0);
                    Picture(*pViewer, "help-topic");
                }),
                Escape());

    analyst.Run(Command::HelpIndex);
    CHelpViewer& viewer = *pViewerOf(MainFrame());
    EXPECT_EQ(viewer.pGetTopic()->sPage, "index.md");
    emit viewer.findChild<QTextBrowser*>()->anchorClicked(QUrl("main-window.md"));
    EXPECT_EQ(viewer.pGetTopic()->sTitle, "The main window");
    Picture(viewer, "help-page");
}
