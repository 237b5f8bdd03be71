#include "framework/Document.h"
#include "framework/Dialog.h"
#include "framework/Form.h"
#include "framework/MDIFrameWnd.h"
#include "framework/MessageBox.h"
#include "framework/Splitter.h"
#include "framework/TextFit.h"
#include "framework/ToolBar.h"
#include "framework/WinApp.h"
#include "support/Analyst.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{
/// Lines of text, printed ten to a page.
struct SNoteDoc : CDocument
{
    void Serialize(CArchive& archive) override
    {
        if (archive.IsStoring())
            archive.GetFile().write("NOTE" + lines.join('\n').toUtf8());
        else if (archive.GetFile().read(4) == "NOTE")
            lines = QString(archive.GetFile().readAll()).split('\n');
        else
            throw CArchiveException();
    }
    QStringList lines;
};

struct SNoteView : CView
{
    SNoteView() { vShowPaneBorder(); }
    SNoteDoc& Doc() const { return *static_cast<SNoteDoc*>(GetDocument()); }
    void vMapCommands() override
    {
        On(Command::Paste, [this] {
            Doc().lines << QString(300, 'x');
            Doc().SetModifiedFlag();
        });
        On(Command::Print, &CView::OnFilePrint);
        On(Command::PrintPreview, &CView::OnFilePrintPreview);
        On(Command::Save).Enabled([this] { return Doc().IsModified(); });
    }
    void OnPrint(QPainter& painter, CPrintInfo& info) override
    {
        const QString sText = Doc().lines.mid(10 * (info.m_nCurPage - 1), 10).join('\n');
        painter.drawText(info.m_rectDraw, 0, sText + QString("\n%1/%2").arg(info.m_nCurPage).arg(info.m_nMaxPage));
        if (10 * info.m_nCurPage >= Doc().lines.size())
            info.m_nMaxPage = info.m_nCurPage;
    }
};

struct SNoteFrame : CMDIChildWnd
{
    void OnCreateClient() override
    {
        pSplitter = pSetClient(std::make_unique<CTorSplitterWnd>(*this));
        pSplitter->pSetPane(0, pCreateMainView());
        pSplitter->pSetPane(1, std::make_unique<CView>());
        pSplitter->vSetProportions({2, 1});
    }
    CTorSplitterWnd* pSplitter = nullptr;
};

struct SNoteApp : CWinApp
{
    bool InitInstance() override
    {
        LoadStdProfileSettings(2);
        pTemplate = AddDocTemplate(std::make_unique<CDocTemplate>(
            SDocType{.iID = 7,
                     .sName = "Note",
                     .sFilterName = "Notes (*.not)",
                     .sExtension = ".NOT",
                     .menu = {{"&File", {Command::Open, Command::Separator, Command::Save}}},
                     .document = pMake<SNoteDoc>,
                     .frame = pMake<SNoteFrame>,
                     .view = pMake<SNoteView>}));
        SetMainWnd(std::make_unique<CMDIFrameWnd>(CMenuItems{{"&File", {Command::Open}}}));
        GetMainWnd()->resize(1200, 800);
        GetMainWnd()->show();
        return true;
    }
    void WinHelp(int iContext) override { iHelp = iContext; }
    bool bHasHelpTopic(int) const override { return true; }

    CDocTemplate* pTemplate = nullptr;
    int iHelp = -1;
};

class Documents : public testing::Test
{
protected:
    Documents() { app.InitInstance(); }

    static QString Note(const QString& sName, int iLines = 1)
    {
        QStringList lines;
        for (int i = 1; i <= iLines; ++i)
            lines << QString("line %1").arg(i);
        vWriteFile(TempPath(sName), "NOTE" + lines.join('\n').toUtf8());
        return TempPath(sName);
    }
    CMDIFrameWnd& Main() const { return *app.GetMainWnd(); }

    SNoteApp app;
    CAnalyst analyst;
};
} // namespace

TEST_F(Documents, ClosingAsksAboutChangesAndAFailedSaveKeepsFileAndWindow)
{
    const QString sPath = Note("a.not");
    analyst.Open(sPath);
    analyst.Run(Command::Paste);
    analyst.Run(Command::Close, ExpectMessage("Save changes to a.not?", "Cancel"));
    FailWritesAfter(100);
    analyst.Run(Command::Close, ExpectMessage("Save changes", "Yes"), ExpectMessage("a.not"));
    AllowWrites();
    EXPECT_EQ(Bytes(sPath), "NOTEline 1");
    analyst.Run(Command::Close, ExpectMessage("Save changes", "Yes"));
    EXPECT_EQ(Bytes(sPath).size(), 311);
    EXPECT_TRUE(app.pTemplate->Documents().empty());
    EXPECT_FALSE(Main().GetActiveFrame());
}

TEST_F(Documents, ANewDocumentIsSavedUnderTheChosenNameWithItsExtension)
{
    const CDocument* pDocument = app.pTemplate->OpenDocumentFile({});
    EXPECT_EQ(Main().GetActiveFrame()->windowTitle(), "Note1");
    analyst.Run(Command::SaveAs, ChooseFile(TempPath("b")));
    EXPECT_EQ(pDocument->GetPathName(), TempPath("b.NOT"));
    EXPECT_EQ(Main().GetActiveFrame()->windowTitle(), "b.NOT");
}

TEST_F(Documents, OpeningReportsBadFilesAndKeepsTheRecentOnes)
{
    vWriteFile(TempPath("bad.not"), "junk");
    EXPECT_FALSE(analyst.Open(TempPath("bad.not"), ExpectMessage("Unexpected file format")));
    analyst.Run(Command::Open, ChooseFiles({Note("a.not"), Note("b.NOT"), Note("c.not")}));
    EXPECT_EQ(analyst.Open(TempPath("a.not")), app.pTemplate->Documents().front());
    EXPECT_EQ(Main().GetActiveFrame()->windowTitle(), "a.not");
    analyst.Run(Command::Close);
    EXPECT_EQ(Main().GetActiveFrame()->windowTitle(), "c.not");

    analyst.Run(Command::Exit);
    app.LoadStdProfileSettings(2);
    EXPECT_EQ(app.RecentFiles(), (QStringList{TempPath("c.not"), TempPath("b.NOT")}));
    QFile::remove(TempPath("c.not"));
    analyst.Do([&] { app.OnOpenRecentFile(0); }, ExpectMessage("Cannot find this file"));
    EXPECT_EQ(app.RecentFiles(), QStringList{TempPath("b.NOT")});
}

TEST_F(Documents, CommandsMenusAndToolbarsFollowTheActivePane)
{
    auto* pBar = new CToolBar(Main(), "Bar", {Command::Save, Command::Separator, Command::Paste});
    EXPECT_FALSE(bHasMenuItem(Main().GetMenu(), Command::Save));
    analyst.Open(Note("a.not"));
    EXPECT_TRUE(bHasMenuItem(Main().GetMenu(), Command::Save));
    analyst.WaitUntil([&] { return !pBar->actions()[0]->isEnabled(); });
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    QTest::keyClick(Main().windowHandle(), Qt::Key_V, Qt::ControlModifier);
    analyst.WaitUntil([&] { return pBar->actions()[0]->isEnabled(); });
    QTest::keyClick(Main().windowHandle(), Qt::Key_F1);
    analyst.WaitUntil([&] { return app.iHelp == kHelpBaseResource + 7; });

    CTorSplitterWnd& splitter = *static_cast<SNoteFrame*>(Main().GetActiveFrame())->pSplitter;
    EXPECT_NEAR(splitter.sizes()[0], 2 * splitter.sizes()[1], 3);
    QTest::mouseClick(splitter.pGetPane(1), Qt::LeftButton);
    EXPECT_FALSE(analyst.Enabled(Command::Paste));
    Picture(Main(), "frame");
    splitter.vDeletePane(1);
    EXPECT_TRUE(analyst.Enabled(Command::Paste));

    pBar->vSetSlot(1, Command::Print);
    pBar->vHideSlot(0);
    EXPECT_EQ(pBar->ShownCommands(), (std::vector{Command::Print, Command::Paste}));
    EXPECT_TRUE(Main().bRemoveMenuItem(Command::Save, true));
    EXPECT_EQ(Main().GetMenu().front().items, CMenuItems{Command::Open});
}

TEST_F(Documents, ACommandThatHadPiledUpDoesNotRunUnderTheDialogOfAnEarlierOne)
{
    analyst.Open(Note("a.not"));
    Main().vPostCommand(Command::SaveAs);
    Main().vPostCommand(Command::Close);
    analyst.Expect(ChooseFile(TempPath("b")));
    analyst.vFinishSteps();
    EXPECT_TRUE(app.pFindOpenDocument(TempPath("b.NOT")));
}

TEST_F(Documents, TilingFillsTheMainWindowAndNeverEnlargesIt)
{
    for (int i = 0; i < 5; ++i)
        app.pTemplate->OpenDocumentFile({});
    const QSize size = Main().size();
    for (const Command id : {Command::TileHorizontally, Command::TileVertically})
    {
        analyst.Run(id);
        QRegion covered;
        for (const CMDIChildWnd* pFrame : Main().ChildFrames())
        {
            EXPECT_FALSE(covered.intersects(pFrame->geometry()));
            covered += pFrame->geometry();
        }
        EXPECT_NEAR(covered.boundingRect().width(), Main().centralWidget()->width(), 3);
        EXPECT_NEAR(covered.boundingRect().height(), Main().centralWidget()->height(), 3);
    }

    Main().GetActiveView()->setMinimumWidth(900);
    QCoreApplication::processEvents();
    analyst.Run(Command::TileVertically);
    EXPECT_EQ(Main().size(), size);
}

TEST_F(Documents, AWindowThatNobodyMovedKeepsWithinTheMainWindowAsItsRoomChanges)
{
    app.pTemplate->OpenDocumentFile({});
    CMDIChildWnd& placed = *Main().GetActiveFrame();
    app.pTemplate->OpenDocumentFile({});
    CMDIChildWnd& moved = *Main().GetActiveFrame();
    const QSize wanted = placed.size();
    const QRect client = Main().Client().rect();
    ASSERT_TRUE(client.contains(placed.geometry()));
    moved.move(moved.pos() + QPoint(10, 10));
    const QRect byHand = moved.geometry();

    Main().resize(700, 500);
    analyst.WaitUntil([&] { return Main().Client().width() <= 700; });
    EXPECT_TRUE(Main().Client().rect().contains(placed.geometry()));
    EXPECT_EQ(moved.geometry(), byHand);

    Main().resize(1200, 800);
    analyst.WaitUntil([&] { return Main().Client().rect() == client; });
    EXPECT_EQ(placed.size(), wanted);
    EXPECT_EQ(moved.geometry(), byHand);
}

TEST_F(Documents, EveryPrintedPageKnowsTheTotal)
{
    analyst.Open(Note("a.not", 25));
    analyst.Run(Command::Print, PrintInto(TempPath("a.pdf")));
    const QStringList pages = PdfPages(TempPath("a.pdf"));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("1/3"));
    EXPECT_TRUE(pages[2].contains("line 25"));
    EXPECT_EQ(Printer().docName(), "a.not") << "the job takes the document's name, for the print queue";

    EXPECT_EQ(Print(*Main().GetActiveView(), true), PrintResult::Printed);
    EXPECT_EQ(PdfPages(TempPath("a (2).pdf")), pages);
}

TEST_F(Documents, APdfGoesOnlyWhereAFileCanBeAndThePrintDialogNeverWaitsOnAPipe)
{
    analyst.Open(Note("a.not"));
    const QString sPipe = TempPath("pipe.pdf");
    ASSERT_EQ(mkfifo(QFile::encodeName(sPipe).constData(), 0600), 0);
    QFile::link(TempPath("nowhere.pdf"), TempPath("dangling.pdf"));
    const auto typeIn = [](const QString& sPath) {
        return Inspect([=](QWidget& dialog) {
            auto* pFile = dialog.findChild<QLineEdit*>("filename");
            ASSERT_TRUE(pFile && pFile->isEnabled()) << "the dialog offers no file";
            pFile->setText(sPath);
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    };
    for (const auto& [sPath, pSaid] :
         {std::pair(sPipe, "It is a pipe, not a file."), std::pair(TempPath("dangling.pdf"), "which is not there.")})
    {
        // Typed into the dialog, and chosen for direct jobs.
        analyst.Run(Command::Print, typeIn(sPath), ExpectMessage(pSaid), Escape());
        Printer().setOutputFileName(sPath);
        analyst.Do([&] { EXPECT_EQ(Print(*Main().GetActiveView(), true), PrintResult::Failed); }, ExpectMessage(pSaid));
        Printer().setOutputFileName({});
    }
    struct stat status = {};
    EXPECT_TRUE(lstat(QFile::encodeName(sPipe).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
    EXPECT_FALSE(QFileInfo::exists(TempPath("nowhere.pdf")));
}

TEST_F(Documents, ThePrintDialogNamesThePdfAfterTheDocumentInFront)
{
    analyst.Open(Note("a.not"));
    analyst.Run(Command::Print, PrintInto(TempPath("a.pdf")));
    analyst.Open(Note("b.not"));
    const auto proposesItsOwn = Inspect([](QWidget& dialog) {
        EXPECT_EQ(static_cast<QPrintDialog&>(dialog).printer()->outputFileName(), TempPath("b.pdf"));
    });
    analyst.Run(Command::Print, proposesItsOwn, Escape());
}

TEST_F(Documents, WithoutAPrinterTheDialogOffersAPdfInTheDataFolder)
{
    ASSERT_FALSE(bHasPrinter());
    analyst.Open(Note("c.not"));
    const auto proposesTheDataFolder = Inspect([](QWidget& dialog) {
        EXPECT_EQ(static_cast<QPrintDialog&>(dialog).printer()->outputFileName(),
                  sJoinPath(sFolder(Folder::Data), "c.pdf"));
    });
    analyst.Run(Command::Print, proposesTheDataFolder, Escape());
    EXPECT_FALSE(bHasPrinter());
}

TEST_F(Documents, ThePaperOfPrintSetupOutlastsAPrintDialogThatDidNotOfferIt)
{
    analyst.Open(Note("a.not"));
    QPrinter& printer = Printer();
    const auto restore = qScopeGuard([&, paper = printer.pageLayout().pageSize()] { printer.setPageSize(paper); });
    printer.setPageSize(QPageSize(QPageSize::Letter));
    UsePdfPrinter(TempPath("a.pdf"));
    // A queue that lacks the paper puts its own in place when the dialog is accepted with its properties unseen.
    const auto acceptOnQueue = Inspect([](QWidget& dialog) {
        auto& print = static_cast<QPrintDialog&>(dialog);
        print.printer()->setPageSize(QPageSize(QPageSize::A4));
        print.accept();
    });
    analyst.Run(Command::Print, acceptOnQueue);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(printer.pageLayout().fullRect(QPageLayout::Point).size(), QSizeF(612, 792));
}

TEST_F(Documents, APreviewSaysWhichPageItShowsWhenTurned)
{
    analyst.Open(Note("a.not", 25));
    analyst.Run(Command::PrintPreview);
    const auto button = [&](const QString& sText) {
        for (QPushButton* pButton : Main().findChildren<QPushButton*>())
            if (pButton->text() == sText)
                return pButton;
        ADD_FAILURE() << "no button " << sText.toStdString();
        return static_cast<QPushButton*>(nullptr);
    };
    const auto sPosition = [&] {
        for (const QLabel* pLabel : Main().findChildren<QLabel*>())
            if (pLabel->text().startsWith("Page "))
                return pLabel->text();
        return QString();
    };
    QPushButton* pPrevious = button("Pre&v Page");
    QPushButton* pNext = button("&Next Page");
    ASSERT_TRUE(pPrevious && pNext);
    EXPECT_EQ(sPosition(), "Page 1 of 3");
    EXPECT_FALSE(pPrevious->isEnabled());

    pNext->click();
    EXPECT_EQ(sPosition(), "Page 2 of 3");
    EXPECT_TRUE(pPrevious->isEnabled());
    pNext->click();
    EXPECT_EQ(sPosition(), "Page 3 of 3");
    EXPECT_FALSE(pNext->isEnabled());
    pPrevious->click();
    EXPECT_EQ(sPosition(), "Page 2 of 3");
    EXPECT_EQ(Main().findChild<QPrintPreviewWidget*>()->currentPage(), 2);
    Main().GetActiveFrame()->close();
}

TEST_F(Documents, APreviewSuspendsCommandsAndIsWhatClosingEnds)
{
    analyst.Open(Note("a.not", 25));
    analyst.Run(Command::PrintPreview);
    EXPECT_EQ(Main().findChild<QPrintPreviewWidget*>()->pageCount(), 3);
    Picture(Main(), "preview");
    EXPECT_FALSE(analyst.Enabled(Command::Paste));
    EXPECT_FALSE(analyst.Enabled(Command::Exit));
    EXPECT_FALSE(Main().GetActiveFrame()->close());
    EXPECT_TRUE(analyst.Enabled(Command::Paste));
}

TEST_F(Documents, ANameFromAFileReachesEveryPlaceCutAndWithItsDirectionNeutralised)
{
    // A pile of marks that takes minutes to lay out, and an override that would show "exe.pdf" for "fdp.exe".
    const QString sMarks = QString(QChar(0x301)).repeated(400'000);
    const QString sName = QChar(0x202E) + QString("Report e") + sMarks + " fdp.exe" + QChar(0x2066) + QChar(0x200F);
    const QSet<char16_t> turning{0x61C,  0x200E, 0x200F, 0x202A, 0x202B, 0x202C,
                                 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};

    CDocument* pDocument = analyst.Open(Note("n.not"));
    ASSERT_TRUE(pDocument);
    CDialog dialog(sName);
    dialog.Form().Note("Please insert sample 1: \"" + sName + "\".");
    dialog.show();
    const struct
    {
        const char* pPlace;
        std::function<QString()> shown;
        QString sStart;
        QString sEnd;
        qsizetype nMost;
    } cases[] = {
        {"message box",
         [&] {
             return sPlainMessageText(*pCreateMessageBox("Unable to execute DDE Program. Document: " + sName,
                                                         MessageIcon::Warning, Buttons::Ok, {}));
         },
         "Unable to execute DDE Program. Document: Report e", " fdp.exe", kMostInMessage},
        {"title of a message box",
         [&] { return pCreateMessageBox("Saved.", MessageIcon::None, Buttons::Ok, sName)->windowTitle(); }, "Report e",
         " fdp.exe", kMostInTitle},
        {"status bar",
         [&] {
             Main().SetMessageText("Executing DDE document: " + sName + "...");
             return Main().statusBar()->currentMessage();
         },
         "Executing DDE document: Report e", "fdp.exe...", kMostInStatus},
        {"window of a document",
         [&] {
             pDocument->SetTitle(sName);
             return Main().GetActiveFrame()->windowTitle();
         },
         "Report e", " fdp.exe", kMostInTitle},
        {"title of a dialog", [&] { return dialog.windowTitle(); }, "Report e", " fdp.exe", kMostInTitle},
        {"note of a dialog",
         [&] {
             QString sNote;
             for (const QLabel* pLabel : dialog.findChildren<QLabel*>())
                 if (pLabel->text().startsWith("Please"))
                     sNote = pLabel->text();
             return sNote;
         },
         "Please insert sample 1: \"Report e", " fdp.exe\".", kMostInMessage},
    };
    for (const auto& [pPlace, shown, sStart, sEnd, nMost] : cases)
    {
        SCOPED_TRACE(pPlace);
        const QString sShown = shown();
        EXPECT_TRUE(sShown.startsWith(sStart + QChar(0x301))) << qPrintable(sShown.left(60));
        EXPECT_TRUE(sShown.endsWith(sEnd)) << qPrintable(sShown.right(20));
        EXPECT_TRUE(std::ranges::none_of(sShown, [&](QChar c) { return turning.contains(c.unicode()); }));
        // Letter by letter, and no letter with more marks than a script needs.
        qsizetype nLetters = 0;
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, sShown);
        for (qsizetype iStart = 0, iEnd = letters.toNextBoundary(); iEnd > 0;
             iStart = iEnd, iEnd = letters.toNextBoundary(), ++nLetters)
            EXPECT_LE(iEnd - iStart, 32);
        EXPECT_LE(nLetters, nMost);
    }
}
