#include "modes/scan/ScanSrvrItem.h"
#include "support/PrivateBus.h"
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
