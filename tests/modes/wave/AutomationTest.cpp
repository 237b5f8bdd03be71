#include "framework/MessageBox.h"
#include "modes/scan/ScanSrvrItem.h"
#include "support/PrivateBus.h"
#include "support/legacy/OlderFiles.h"
#include "support/wave/WaveWindow.h"

#include <QAction>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class WaveAutomation : public WaveWindow
{
protected:
    static CScanIPFrame* pEditingWindow()
    {
        for (QWidget* pWindow : QApplication::topLevelWidgets())
            if (auto* pFrame = dynamic_cast<CScanIPFrame*>(pWindow); pFrame && pFrame->isVisible())
                return pFrame;
        return nullptr;
    }

    /// Of the whole process, in bytes.
    static qint64 iResident()
    {
        QFile statm("/proc/self/statm");
        statm.open(QIODevice::ReadOnly);
        return statm.readAll().split(' ').value(1).toLongLong() * 4096;
    }

    CPrivateBus bus;
    CBusClient client;
};
} // namespace

TEST_F(WaveAutomation, ACommandLineClientReadsTheDataOfAWindow)
{
    Open(Write("flat.UDS", MakeRunFile({pTea().get(), pFlat("flat", 0.25).get()})));
    const auto Call = [](const QString& sPath, const QString& sMethod, const QStringList& arguments = {}) {
        return RunClient("gdbus", QStringList{"call", "--session", "--dest", "org.orvane.Vantrel", "--object-path",
                                              sPath, "--method", "org.orvane." + sMethod} +
                                      arguments)
            .trimmed();
    };
    const QString sDocument = Call("/ScanDocuments", "ScanDocuments.GetActiveDocument").section('\'', 1, 1);
    EXPECT_EQ(Call(sDocument, "ScanDocument.GetNumData"), "(2,)");
    const QString sData = Call(sDocument, "ScanDocument.GetData", {"1"}).section('\'', 1, 1);
    EXPECT_EQ(Call(sData, "ScanData.GetY", {"3"}), "(0.25,)");

    EXPECT_EQ(client.Handle("/ScanDocuments", "GetDocument", {TempPath("flat.UDS")}), sDocument);
    analyst.Run(Command::Close);
    EXPECT_NE(client.Error(sData, "GetNumPoints"), "");
    EXPECT_EQ(client.Handle("/ScanDocuments", "GetActiveDocument"), "/");
}

TEST_F(WaveAutomation, LoadDataFileAnswersZeroWhateverHappens)
{
    CScanDoc& doc = Open(Write("tea.UDS", *pTea()));
    const QString sDocument = doc.DataVector().sHandle();
    EXPECT_EQ(client.Call<short>(sDocument, "LoadDataFile", {Write("two.UDS", Copies(*pTea(), 2))}), 0);
    EXPECT_THAT(WindowTitles(), ElementsAre("tea.UDS", "two.UDS"));
    EXPECT_EQ(doc.GetSize(), 2);

    // The message is shown, but the caller, here another program, has had its answer by then.
    QProcess caller;
    caller.start("gdbus", {"call", "-e", "-d", Automation::kService, "-o", sDocument, "-m",
                           "org.orvane.ScanDocument.LoadDataFile", TempPath("none.UDS")});
    SStep message = ExpectMessage("none.UDS");
    message.act = [&caller, expect = message.act](QWidget& box) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return caller.state() == QProcess::NotRunning; }, 60'000));
        EXPECT_EQ(caller.readAllStandardOutput(), "(int16 0,)\n");
        expect(box);
    };
    analyst.Do([] {}, message);
    EXPECT_EQ(doc.GetSize(), 2);
}

// The window of a run that is not saved, or of changes, keeps them: the file would take their place, and closing then
// would save it over the run's kept file.
TEST_F(WaveAutomation, LoadDataFileLeavesWhatIsNotSavedToTheAnalyst)
{
    const QString sOther = Write("other.UDS", *pFlat("other", 1));
    const struct
    {
        const char* pName;
        std::function<void(CScanDoc&)> leave;
    } cases[] = {
        {"a run that its window holds", [](CScanDoc& doc) { doc.vDetachFromFile(); }},
        {"a change", [](CScanDoc& doc) { doc.SetModifiedFlag(); }},
    };
    for (const auto& [pName, leave] : cases)
    {
        CScanDoc& doc = Open(Write("run.UDS", *pTea()));
        leave(doc);
        const QString sError = client.Error(doc.DataVector().sHandle(), "LoadDataFile", {sOther});
        EXPECT_THAT(sError.toStdString(), testing::HasSubstr("not saved")) << pName;
        EXPECT_THAT(Names(doc), ElementsAre("tea")) << pName;
        EXPECT_EQ(WindowTitles().size(), 1) << pName;
        doc.SetModifiedFlag(false);
        doc.m_bUnsaved = false;
        doc.OnCloseDocument();
    }
}

TEST_F(WaveAutomation, EveryWayOfReadingANativeFileTakesTheSameFiles)
{
    auto& doc = static_cast<CUVWaveDoc&>(Open(Write("base.UDS", *pFlat("base", 1))));
    const QString sGraph = client.Handle("/", "CreateObject", {"UVWave"});
    const auto bGrows = [&](const std::function<void()>& read) {
        const CHeldMessages told;
        const int iBefore = doc.GetSize();
        bSucceeds(read);
        return doc.GetSize() > iBefore;
    };
    const struct
    {
        const char* pszWay;
        std::function<bool(const QString&)> bTakes;
    } ways[] = {
        {"open",
         [](const QString& sPath) {
             const CHeldMessages told;
             return theApp().OpenDocumentFile(sPath) != nullptr;
         }},
        {"overlay", [&](const QString& sPath) { return bGrows([&] { doc.bAppendFile(sPath); }); }},
        {"drop", [&](const QString& sPath) { return bGrows([&] { doc.bAppendBytes(Bytes(sPath)); }); }},
        {"Load", [&](const QString& sPath) { return client.Error(sGraph, "Load", {Bytes(sPath)}).isEmpty(); }},
        {"LoadDataFile",
         [&](const QString& sPath) {
             // What the call has to tell is shown once it has answered.
             const CHeldMessages told;
             client.Call<short>(doc.DataVector().sHandle(), "LoadDataFile", {sPath});
             QTest::qWait(1);
             return Names(doc).contains(sBaseName(sPath));
         }},
    };

    // Each spectrum is named after its file.
    const auto pSound = pFlat("sound", 1);
    const auto pOld = pFlat("old", 1);
    CUVProcScanFile old = MakeRunFile({pOld.get()});
    old.m_iMinorVersion = 0;
    const auto pLong = pTestScan("long", STestCurve::Of([](double x) { return x; }, 1, 1600));
    const struct
    {
        QString sPath;
        bool bTaken;
    } files[] = {
        {Write("sound.UDS", *pSound), true},
        {Write("old.UDS", old), false},
        {Write("long.UDP", ToProcess({pLong.get()}, QStringList(10, "Median Smoothed, 101, 100"))), false},
    };
    for (const auto& file : files)
        for (const auto& way : ways)
            EXPECT_EQ(way.bTakes(file.sPath), file.bTaken) << way.pszWay << " " << qPrintable(sFileName(file.sPath));
}

TEST_F(WaveAutomation, WhatAClientHoldsIsBoundedInPoints)
{
    // 50 spectra of 44,000 points: four such graphs are within the allowance of ten million points, five are not.
    const QString sHalf =
        Write("half.UDS", Copies(*pTestScan("wide", STestCurve::Of([](double x) { return x; }, 1, 44000)), 50));
    const QByteArray half = Bytes(sHalf);
    CBusClient greedy;
    QStringList graphs;
    for (int i = 0; i < 5; ++i)
        graphs << greedy.Handle("/", "CreateObject", {"UVWave"});
    for (int i = 0; i < 4; ++i)
        greedy.Call(graphs[i], "Load", {half});
    const QString sRefusal =
        "A client can hold at most 10,000,000 points of data in its objects. Release some of them first.";
    EXPECT_EQ(greedy.Error(graphs[4], "Load", {half}), sRefusal);
    const QString sDocument = greedy.Handle(graphs[4], "GetDocument");
    analyst.Do([&] { greedy.Call<short>(sDocument, "LoadDataFile", {sHalf}); }, ExpectMessage(sRefusal));
    EXPECT_EQ(greedy.Call<int>(sDocument, "GetNumData"), 1);
    analyst.Run(Command::Close);
    // Loading again in place of the same data takes no more.
    greedy.Call(graphs[0], "Load", {half});

    // The collections count as well: the rest of the allowance takes 27 files of 44,000 points.
    const QString sOld = Write("old.dat", OlderFile(LegacyLine::Q4700, LegacyKind::Wavelength, {.pairs = [] {
                                                        std::vector<double> pairs;
                                                        for (int i = 0; i < 44000; ++i)
                                                            pairs.insert(pairs.end(), {200 + 0.01 * i, 0.5});
                                                        return pairs;
                                                    }()}));
    const QString sVector = greedy.Handle("/", "CreateObject", {"UV Wavelength Scan Data"});
    int iTaken = 0;
    while (iTaken < 100 && greedy.Error(sVector, "LoadFromFile", {sOld}).isEmpty())
        ++iTaken;
    EXPECT_EQ(iTaken, 27);
    greedy.Call(graphs[1], "Release");
    greedy.Call(graphs[4], "Load", {half});
    const QString sOther = client.Handle("/", "CreateObject", {"UVWave"});
    EXPECT_EQ(client.Error(sOther, "Load", {half}), "") << "another client";
    client.Call(sOther, "Release");
}

TEST_F(WaveAutomation, ClientsThatLeaveGiveBackTheMemoryOfTheirObjects)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers keep what is freed for themselves.";
#endif
    const qint64 iBefore = iResident();
    qint64 iHeld = 0;
    {
        std::vector<std::unique_ptr<CBusClient>> clients;
        for (int c = 0; c < Automation::kMostConnectionsPerPeer; ++c)
        {
            clients.push_back(std::make_unique<CBusClient>());
            for (int i = 0; i < Automation::kMaxObjectsPerClient; ++i)
                clients.back()->Handle("/", "CreateObject", {"UVWave"});
        }
        iHeld = iResident() - iBefore;
    }
    EXPECT_GT(iHeld, 10'000'000);
    EXPECT_TRUE(analyst.WaitUntil([&] { return iResident() - iBefore < iHeld / 4; }, 5));
}

TEST_F(WaveAutomation, TheDataCollectionLoadsOnlyFilesOfTheQ4700)
{
    const QString sVector = client.Handle("/", "CreateObject", {"UV Wavelength Scan Data"});
    const QString sOld = Write("old.dat", Older(LegacyLine::Q4700, LegacyKind::Wavelength));
    EXPECT_EQ(client.Handle(sVector, "GetData", {0}), "/");
    EXPECT_TRUE(client.Call<bool>(sVector, "LoadFromFile", {sOld}));
    EXPECT_TRUE(client.Call<bool>(sVector, "LoadFromFile", {sOld}));
    EXPECT_FALSE(client.Call<bool>(sVector, "LoadFromFile", {Write("tea.UDS", *pTea())}));
    EXPECT_TRUE(client.Error(sVector, "LoadFromFile", {TempPath("none")}).contains("Cannot find"));

    EXPECT_EQ(client.Call<int>(sVector, "GetNumData"), 2);
    EXPECT_THAT(client.Call<QList<double>>(client.Handle(sVector, "GetData", {1}), "GetYValues"),
                ElementsAre(0.1, 1, 2));
    EXPECT_EQ(client.Handle(sVector, "GetData", {-1}), "/");
}

TEST_F(WaveAutomation, AClientsCollectionKeepsTheProgramUntilItIsReleased)
{
    Open(Write("tea.UDS", *pTea()));
    const QString sVector = client.Handle("/", "CreateObject", {"UV Wavelength Scan Data"});
    CMainFrame& main = *theApp().pGetMainFrame();
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(main.isHidden());
    EXPECT_TRUE(main.bIsAwaitingRelease());
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed()) << "Closing another window would end the program";
    EXPECT_THAT(WindowTitles(), IsEmpty());
    EXPECT_EQ(client.Call<int>(sVector, "GetNumData"), 0);

    client.Call(sVector, "Release");
    analyst.WaitUntil([&] { return !main.bIsAwaitingRelease(); });
    EXPECT_TRUE(main.isHidden());
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}

TEST_F(WaveAutomation, AnEmbeddedGraphIsEditedInAWindowOfItsOwn)
{
    const QString sGraph = client.Handle("/", "CreateObject", {"{AFAB9620-DF24-11CE-A979-0800097ADB7B}"});
    EXPECT_THAT(client.Call<QList<double>>(sGraph, "GetExtent"), ElementsAre(12000, 8000));
    client.Call(sGraph, "Load", {client.Call<QByteArray>(sGraph, "Store")});
    client.Call(sGraph, "Load", {Bytes(Write("tea.UDS", *pTea()))});
    EXPECT_NE(client.Error(sGraph, "Load", {QByteArray("nonsense")}), "");
    const QByteArray tooMany = Bytes(Write("many.UDS", Copies(*pTea(), CUVSpectrumVector::kMaxSpectra + 1)));
    EXPECT_THAT(client.Error(sGraph, "Load", {tooMany}).toStdString(), testing::HasSubstr("99"));
    CUVWaveDoc kept;
    kept.vLoadBytes(client.Call<QByteArray>(sGraph, "Store"));
    EXPECT_EQ(kept.GetSize(), 1);
    const auto picture = client.Call<QByteArray>(sGraph, "GetPicture");
    EXPECT_EQ(picture.mid(40, 4), " EMF");

    client.Call(sGraph, "Open");
    CScanIPFrame* pWindow = pEditingWindow();
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->GetMenu().front().items, (CMenuItems{Command::Copy, Command::Properties}));
    Picture(*pWindow, "wave-embedded");
    client.Call(sGraph, "GetExtent");
    QAction changed;
    client.vListen(sGraph, "Changed", &changed, SLOT(hover()));
    QSignalSpy changes(&changed, &QAction::hovered);
    analyst.Do([&] { pWindow->bRunCommand(Command::Derivative); }, Press("Calculate"));
    EXPECT_TRUE(analyst.WaitUntil([&] { return !changes.isEmpty(); }));
    pWindow->bRunCommand(Command::CancelEditServer);
    EXPECT_FALSE(pEditingWindow());
    EXPECT_THAT(WindowTitles(), IsEmpty());

    EXPECT_NE(client.Call<QByteArray>(sGraph, "GetPicture"), picture);
    CUVWaveDoc stored;
    stored.vLoadBytes(client.Call<QByteArray>(sGraph, "Store"));
    EXPECT_TRUE(stored.DataAt(0).bIsDerivative());

    client.Call(sGraph, "Open");
    client.Call(sGraph, "Release");
    EXPECT_FALSE(pEditingWindow());
}

TEST_F(WaveAutomation, AContainerCannotPullItsGraphFromUnderADialog)
{
    const QString sGraph = client.Handle("/", "CreateObject", {"UVWave"});
    const QByteArray native = Bytes(Write("tea.UDS", *pTea()));
    client.Call(sGraph, "Load", {native});
    client.Call(sGraph, "Open");

    const auto containerInterferes = Inspect([&](QWidget&) {
        EXPECT_NE(client.Error(sGraph, "Load", {native}), "");
        client.Call(sGraph, "Release");
    });
    analyst.Do([&] { pEditingWindow()->bRunCommand(Command::Smooth); }, containerInterferes, Press("Calculate"));
    ASSERT_TRUE(pEditingWindow());
    pEditingWindow()->close();
}
