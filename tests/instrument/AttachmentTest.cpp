#include "instrument/OnTheBench.h"

#include "instrument/Attachment.h"
#include "libs/device/AutoSamplerInstrument.h"
#include "libs/device/XYStageInstrument.h"

#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Attachment = OnTheBench;

TEST_F(Attachment, AnAutosamplerOnALaterPortIsPairedIfItIsWanted)
{
    bench.emplace(SBenchSetup{.iModel = Model::Q9100, .bAutoSampler = true});
    settings.vSet("ConnectCOM", bench->sPort());
    vStart();
    ASSERT_EQ(theApp().m_aAutoSamplers.size(), 1);
    EXPECT_EQ(Instrument().m_pAutoSampler, theApp().m_aAutoSamplers[0].get());
    EXPECT_EQ(Monitor().m_method.m_instr.iGetSamplingDevice(), SamplingDevice::AutoSampler);

    Monitor().OnCloseDocument();
    EXPECT_TRUE(theApp().m_aInstruments.empty());
    EXPECT_EQ(theApp().m_aAutoSamplers[0]->m_pInstrument, nullptr);

    settings.vSet("StartRT900", 0);
    vRestart();
    EXPECT_TRUE(theApp().m_aAutoSamplers.empty());
    EXPECT_EQ(Monitor().m_method.m_instr.iGetSamplingDevice(), SamplingDevice::None);
}

TEST_F(Attachment, AnAutosamplerFoundFirstWaitsForASlowInstrument)
{
    bench.emplace(SBenchSetup{.iModel = Model::Q4710, .bAutoSampler = true});
    settings.vSet("ConnectCOM", bench->sPort(BenchUnit::AutoSampler));
    vStart();
    EXPECT_EQ(Instrument().iGetSamplingDevice(), SamplingDevice::AutoSampler);
}

TEST_F(Attachment, ADeadConfiguredPortFallsBackToUsb)
{
    settings.vSet("ConnectCOM", TempPath("ttyDead"));
    vStartWith({.iModel = Model::Q8800});
    EXPECT_EQ(WindowTitles(), QStringList{"Q-8800 Spectrophotometer on USB"});
    EXPECT_FALSE(analyst.Enabled(Command::Instruments));
    analyst.Run(Command::Options, Tab("Startup"), ExpectAvailable({"Auto Parameter File"}), Escape());

    theApp().vConnectInstruments();
    EXPECT_EQ(WindowTitles().size(), 1);
}

TEST_F(Attachment, ANewModelIsFoundAtTheSpeedOfItsRow)
{
    SModel model = ModelInfo(Model::Q6901);
    model.iModel = static_cast<Model>(static_cast<int>(iHighestModelCode()) + 1);
    model.sName = "Q-1500 Spectrophotometer";
    model.aTypeNames.clear();
    model.iBaudRate = 9600;
    const CAddedModel added(model);
    vStartWith({.iModel = model.iModel});
    EXPECT_EQ(WindowTitles(), QStringList{"Q-1500 Spectrophotometer on " + bench->sPort()});
}

TEST_F(Attachment, AnInstrumentOnUsbEndsTheSearch)
{
    vStartWith({.iModel = Model::Q9100, .bUsb = true, .bAutoSampler = true});
    EXPECT_EQ(Instrument().GetComPorNumber(), "USB");
    EXPECT_TRUE(theApp().m_aAutoSamplers.empty());
}

TEST_F(Attachment, TheStageIsBoundOrElseEnded)
{
    vStartWith({.iModel = Model::Q8800, .bXYStage = true});
    EXPECT_EQ(Instrument().iGetSamplingDevice(), SamplingDevice::XYStage);
    Monitor().OnCloseDocument();
    EXPECT_FALSE(theApp().m_pXYStage);

    bench->vSetDefects({.iRefusal = Reason::Hardware}, BenchUnit::XYStage);
    analyst.Do([] { theApp().vConnectInstruments(); }, ExpectMessage("XY stage has refused"));
    EXPECT_FALSE(theApp().m_pXYStage);
    EXPECT_EQ(Instrument().iGetSamplingDevice(), SamplingDevice::None);

    vStartWith({.iModel = Model::Q2600, .bXYStage = true});
    EXPECT_FALSE(theApp().m_pXYStage);
    EXPECT_FALSE(analyst.Enabled(Command::GLPLog));
}

namespace
{

/// A lock of another program in the system's folder of serial-port locks, which the whole computer shares: the bench's
/// port has a name of its own there, and the lock goes with the test.
class CPlantedLock
{
public:
    CPlantedLock(const QString& sPort, const QByteArray& content) : m_sFile(sSerialLockFile(sPort))
    {
        QFile file(m_sFile);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) << qPrintable(m_sFile);
        file.write(content);
    }
    ~CPlantedLock() { QFile::remove(m_sFile); }

    bool bIsThere() const { return QFile::exists(m_sFile); }

private:
    const QString m_sFile;
};

qint64 iEndedProcess()
{
    QProcess process;
    process.start("true");
    process.waitForStarted();
    const qint64 iPid = process.processId();
    process.waitForFinished();
    return iPid;
}

} // namespace

TEST_F(Attachment, APortHeldByAnotherProgramIsToldAndALockLeftBehindIsTakenOver)
{
    QProcess holder;
    holder.start("sleep", {"600"});
    ASSERT_TRUE(holder.waitForStarted());
    const QByteArray sLive = QByteArray::number(holder.processId());
    const QByteArray sEnded = QByteArray::number(iEndedProcess());
    const QByteArray sHost = QSysInfo::machineHostName().toUtf8();
    vStartWith({.iModel = Model::Q9100, .bUsb = false});
    const QString sPort = bench->sPort();
    Monitor().OnCloseDocument();

    // As Qt's programs write their locks, and as the older tools do.
    const std::pair<QByteArray, QString> aHeld[] = {
        {sLive + "\nsleep\n" + sHost + '\n', "held by the program sleep (process " + sLive + " of the user "},
        {"      " + sLive + '\n', "held by the program sleep (process " + sLive},
        {sLive + "\nVantrel\nlab-7\n", "held by the program Vantrel (process " + sLive + ") on the computer lab-7"},
        {"", "which names no process"},
    };
    for (const auto& [content, sTold] : aHeld)
    {
        SCOPED_TRACE(content.toStdString());
        const CPlantedLock lock(sPort, content);
        analyst.Do([] { theApp().vConnectInstruments(); }, ExpectMessage(sTold));
        EXPECT_TRUE(theApp().m_aInstruments.empty());
        EXPECT_TRUE(lock.bIsThere());
        analyst.Do([] { CAttachment(theApp()).OnToolsInstruments(); }, ExpectMessage(sTold), Escape());
    }

    {
        // A pipe planted as the lock is no lock that can be read, and keeps nothing waiting.
        const QString sFile = sSerialLockFile(sPort);
        ASSERT_EQ(mkfifo(QFile::encodeName(sFile).constData(), 0644), 0);
        analyst.Do([] { theApp().vConnectInstruments(); }, ExpectMessage("which names no process"));
        EXPECT_TRUE(theApp().m_aInstruments.empty());
        QFile::remove(sFile);
    }

    // A killed program that its parent has not yet collected, and a number that has been given to another program
    // or that a process had before the computer started again.
    const pid_t iUncollected = fork();
    if (iUncollected == 0)
        _exit(0);
    const auto bEnded = [iUncollected] {
        QFile stat(QString("/proc/%1/stat").arg(iUncollected));
        return stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z ");
    };
    while (!bEnded())
        QThread::msleep(1);
    const QByteArray sUncollected = QByteArray::number(iUncollected);
    const QByteArray sBoot = QSysInfo::bootUniqueId();
    const QByteArray sOtherBoot = QByteArray(sBoot).replace(0, 1, sBoot.startsWith('0') ? "1" : "0");
    const QByteArray aLeftBehind[] = {
        sEnded + "\nVantrel\n" + sHost + '\n',                        // ended
        "  " + sEnded + '\n',                                         // ended, as older tools write
        sUncollected + "\nVantrel\n" + sHost + '\n',                  // not yet collected
        "  " + sUncollected + '\n',                                   // the same, as older tools write
        sLive + "\nVantrel\n" + sHost + '\n',                         // the number is another program's now
        sLive + "\nsleep\n" + sHost + "\n0123\n" + sOtherBoot + '\n', // written before the computer started
    };
    for (const QByteArray& content : aLeftBehind)
    {
        const CPlantedLock lock(sPort, content);
        theApp().vConnectInstruments();
        ASSERT_EQ(theApp().m_aInstruments.size(), 1) << content.toStdString();
        EXPECT_FALSE(PortLock(sPort).has_value()) << "the lock is this program's now";
        Monitor().OnCloseDocument();
    }
    // The number is still its own and the boot this one: held.
    {
        const QByteArray content = sLive + "\nsleep\n" + sHost + "\n0123\n" + sBoot + '\n';
        const CPlantedLock lock(sPort, content);
        analyst.Do([] { theApp().vConnectInstruments(); }, ExpectMessage("held by the program sleep"));
        EXPECT_TRUE(lock.bIsThere());
    }
    waitpid(iUncollected, nullptr, 0);
    holder.kill();
    holder.waitForFinished();
}
