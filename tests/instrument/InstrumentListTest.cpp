#include "instrument/OnTheBench.h"

#include "instrument/Attachment.h"
#include "libs/device/AutoSamplerInstrument.h"
#include "libs/device/XYStageInstrument.h"
#include "libs/utility/Service.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace
{
struct InstrumentList : OnTheBench
{
    /// Opens the dialog whether a monitor is open or not.
    void InTheDialog(auto... steps)
    {
        analyst.Do([] { CAttachment(theApp()).OnToolsInstruments(); }, steps...);
    }

    void vStartDetached(const SBenchSetup& setup)
    {
        vStartWith(setup);
        Monitor().OnCloseDocument();
    }

    static SStep ExpectDevice(SamplingDevice iDevice)
    {
        return Inspect([=](QWidget&) {
            EXPECT_EQ(Instrument().iGetSamplingDevice(), iDevice);
            EXPECT_EQ(Monitor().m_method.m_instr.iGetSamplingDevice(), iDevice);
        });
    }
};

CCells Listed(QWidget& dialog)
{
    return Table(*dialog.findChild<QTreeWidget*>()->model());
}

SStep ExpectCell(int iColumn, const QString& sText)
{
    return Inspect([=](QWidget& dialog) { EXPECT_EQ(Listed(dialog).at(0).at(iColumn), sText); });
}
} // namespace

TEST_F(InstrumentList, OpenAndCloseMonitorHandTheLinkOverAndBack)
{
    vStartDetached({.iModel = Model::Q8800});
    analyst.Run(Command::Instruments, ExpectCell(3, "USB"),
                ExpectAvailable({"Open Monitor"}, {"Close Monitor", "Serial Number", "Associate"}),
                Press("Open Monitor"));

    Monitor().m_bRefusesToClose = true;
    InTheDialog(Press("Close Monitor"), ExpectAvailable({"Close Monitor"}, {"Open Monitor"}),
                Inspect([](QWidget&) { Monitor().m_bRefusesToClose = false; }), Press("Close Monitor"),
                Inspect([this](QWidget&) { EXPECT_TRUE(WindowTitles().isEmpty()); }), Press("Open Monitor"));
    EXPECT_TRUE(Instrument().bIsCommunicating());
}

TEST_F(InstrumentList, ABrokenLinkLosesItsRowAndTheOtherRowsStayTrue)
{
    CBench other({.iModel = Model::Q6400});
    vStartDetached({.iModel = Model::Q8800});
    qputenv("VANTREL_SERIAL_PORTS", other.sPort().toLocal8Bit());

    const auto pull = Inspect([this](QWidget& dialog) {
        EXPECT_EQ(Listed(dialog).size(), 2);
        bench->vPullCable();
        QTest::qWait(500);
    });
    InTheDialog(pull, Press("Open Monitor"), ExpectMessage("has been broken"), ExpectCell(3, other.sPort()),
                Press("Open Monitor"));
    EXPECT_EQ(Instrument().iGetInstrAttached(), Model::Q6400);
    vEnd();
}

TEST_F(InstrumentList, SomeModelsAreListedOnlyWhileTheyAreAttached)
{
    vStartWith({.iModel = Model::Q5210});
    InTheDialog(ExpectCell(0, "Q-5210 Spectrophotometer"), Press("Close"));
    Monitor().OnCloseDocument();
    InTheDialog(ExpectAvailable({}, {"Open Monitor", "Close Monitor", "Serial Number"}), Press("Close"));
}

TEST_F(InstrumentList, PairingFollowsTheButtonAndEndsWithTheLink)
{
    vStartWith({.iModel = Model::Q9100, .bAutoSampler = true});
    InTheDialog(Photo("instruments-sampler"), Press("Break"), ExpectDevice(SamplingDevice::None), ExpectCell(5, ""),
                Press("Associate"), ExpectDevice(SamplingDevice::AutoSampler), Press("Close Monitor"),
                Press("Associate"), Press("Close"));
    EXPECT_EQ(theApp().m_aAutoSamplers.at(0)->m_pInstrument, nullptr);
}

TEST_F(InstrumentList, TheStageChangesOnlyWithTheMonitorsConsent)
{
    vStartWith({.iModel = Model::Q8800, .bXYStage = true});
    const auto Busy = [](bool bBusy) { return Inspect([=](QWidget&) { ViewOf(Monitor()).m_bIdle = !bBusy; }); };
    const SStep manual = Press("XY stage manual mode");
    InTheDialog(Photo("instruments-stage"), Busy(true), Press("Break"), ExpectDevice(SamplingDevice::XYStage), manual,
                Busy(false), Press("Break"), ExpectDevice(SamplingDevice::None), Press("Associate"),
                ExpectDevice(SamplingDevice::XYStage), Inspect([](QWidget&) {
                    EXPECT_FALSE(Monitor().m_method.m_bXYStageManual);
                    EXPECT_EQ(ViewOf(Monitor()).m_pStage, theApp().m_pXYStage.get());
                }),
                manual, Press("Close Monitor"), Press("Associate"), Press("Open Monitor"));
    EXPECT_TRUE(Monitor().m_method.m_bXYStageManual);

    InTheDialog(Press("Break"), Press("Close"));
    EXPECT_FALSE(theApp().m_pXYStage);
}

TEST_F(InstrumentList, ServiceOfTheQ8800NeedsThePasswordAndTheInstrumentsConsent)
{
    vSetServicePassword("Sesame");
    vStartDetached({.iModel = Model::Q8800});
    const auto paste = Inspect([](QWidget& dialog) {
        QGuiApplication::clipboard()->setText("sesame");
        QTest::keySequence(pFindControl(dialog, "Password"), QKeySequence::Paste);
    });
    const SStep password = Fill("Password", "sESAME");
    const auto fail = Inspect([this](QWidget&) { bench->vSetDefects({.iFailure = Reason::Hardware}); });

    analyst.Run(Command::Instruments, Press("Instrument Name"), paste, Press("OK"), ExpectMessage("Wrong password."),
                password, Press("OK"), Fill("Instrument", "Q-8800H Spectrophotometer"), Press("OK"),
                ExpectMessage("Tolerance", "Yes"), ExpectCell(0, "Q-8800H Spectrophotometer"), fail,
                Press("Instrument Name"), password, Press("OK"), Fill("Instrument", "Q-8800 Spectrophotometer"),
                Press("OK"), ExpectMessage("Tolerance", "Yes"),
                ExpectMessage("Operation of the Q-8800H Spectrophotometer on USB cannot continue"),
                ExpectCell(0, "Q-8800H Spectrophotometer"), Photo("instruments"), Press("Open Monitor"));
    EXPECT_EQ(Instrument().bGetInstType(), 1);
}

TEST_F(InstrumentList, OtherModelsKeepTheirNumberAndVariantInTheProgram)
{
    vStartWith({.iModel = Model::Q4710});
    const auto vRename = [this](const QString& sAnswer) {
        InTheDialog(Press("Instrument Name"), Fill("Instrument", "Q-7610 Spectrophotometer"), Press("OK"),
                    ExpectMessage("Tolerance", sAnswer), Press("Close"));
    };
    vRename("No");
    EXPECT_TRUE(Monitor().GetTitle().startsWith("Q-4710"));
    vRename("Yes");
    EXPECT_TRUE(Monitor().GetTitle().startsWith("Q-7610"));
    EXPECT_EQ(Monitor().m_method.m_instr.m_iInstType, 3);

    InTheDialog(Press("Serial Number"), Fill("Serial Number", ""), Press("OK"), ExpectMessage("is not specified"),
                Fill("Serial Number", "SIM45_67890"), Press("OK"), ExpectMessage("xxxxx-xxxxx"),
                Fill("Serial Number", "SIM45-67890"), Press("OK"), ExpectCell(4, "SIM45-67890"), Press("Close"));
    EXPECT_TRUE(bench->Requests().empty());
}

TEST_F(InstrumentList, TheSerialNumberIsExchangedWholeAndCheckedBothWays)
{
    vSetServicePassword("Sesame");
    vStartWith({.iModel = Model::Q8800});
    const SStep password = Fill("Password", "Sesame");
    const auto shows = [](const QString& sText) {
        return Inspect([=](QWidget& dialog) {
            EXPECT_EQ(dynamic_cast<QLineEdit*>(pFindControl(dialog, "Serial Number"))->text(), sText);
        });
    };
    InTheDialog(Press("Serial Number"), password, Press("OK"), Fill("Serial Number", "AB123-45678"), Press("OK"),
                ExpectCell(4, "AB123-45678"), Press("Serial Number"), password, Press("OK"), shows("AB123-45678"),
                Press("OK"), Press("Instrument Name"), password, Press("OK"),
                Fill("Instrument", "Q-8800H Spectrophotometer"), Press("OK"), ExpectMessage("Tolerance", "Yes"),
                ExpectCell(4, "AB123-45678"), Press("Close"));
    std::vector<QString> aSent;
    for (const SCommand& request : bench->Requests())
        if (request.iOperation == Operation::SerialNumber)
            aSent.push_back(request.sText);
    EXPECT_THAT(aSent, testing::ElementsAre("AB123-45678", "AB123-45678", "AB123-45678"));
    EXPECT_EQ(Instrument().GetSerialNumber(), "AB123-45678");

    // A number on record that the dialog would not take is reported as it opens and shown whole.
    for (const QString& sOnRecord : {QString("AB123-456789"), QString("AB123 45678")})
    {
        Instrument().SetSerialNumber(sOnRecord);
        InTheDialog(Press("Serial Number"), password, Press("OK"), ExpectMessage("alphanumeric"), shows(sOnRecord),
                    Photo("serial-number-on-record"), Press("OK"), ExpectMessage("alphanumeric"),
                    Fill("Serial Number", "CD123-45678"), Press("OK"), ExpectCell(4, "CD123-45678"), Press("Close"));
    }
    EXPECT_EQ(Instrument().GetSerialNumber(), "CD123-45678");
}
