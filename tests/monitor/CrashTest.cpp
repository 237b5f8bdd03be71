// The real program is killed in the middle of a photometry series, as a crash or a power cut would end it.

#include "app/KeptRuns.h"
#include "app/StartupOptionsProp.h"
#include "app/Vantrel.h"
#include "framework/Automation.h"
#include "framework/Profile.h"
#include "framework/Strings.h"
#include "libs/device/Ports.h"
#include "support/PrivateBus.h"
#include "support/monitor/MonitorWindow.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>

namespace
{
constexpr int kPatienceMs = 120'000;
constexpr Model kModel = Model::Q9100;

class Crash : public CMonitorWindow
{
protected:
    /// Photometry of three standards and then of twelve samples, each in a vial of the rack, so that nobody is asked.
    static void vPrepareMethod()
    {
        CUVMethod method(kModel);
        method.vSetMeasurementType({{}, MeasMode::Photometry});
        method.m_quant.m_wavelengths = {350};
        method.m_quant.m_iCalibType = CalibType::First;
        method.m_quant.m_standards = {{.m_dConc = 0}, {.m_dConc = 20}, {.m_dConc = 40}};
        method.vSetSamplingDevice(SamplingDevice::AutoSampler);
        CProfile(IDS_SETTINGS).vSet("StartMethod", int(StartMethod::Fixed));
        method.vWriteToRegistry(CStartupOptions::sFixedMethodSection(kModel));
    }

    static void vDieWithTheTest(QProcess& process)
    {
        process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    }

    /// The monitor keeps its sample table for the port of its instrument, which is one of the simulator's.
    static void vPrepareSampleTable(const QProcessEnvironment& environment)
    {
        CUVSampleTable table;
        for (int i = 1; i <= 12; ++i)
            table.m_entries.push_back({sFormat("Vial %d", i)});
        for (const QString& sPort : environment.value("VANTREL_SERIAL_PORTS").split(':', Qt::SkipEmptyParts))
            CProfile(sSafeFileName(sPort) + '/' + ModelInfo(kModel).sSettingsKey + "/Sample Table").vSave(table);
    }

    /// Starts the simulator as a program of its own, and gives the environment by which Vantrel finds it.
    QProcessEnvironment StartSimulator()
    {
        vDieWithTheTest(m_simulator);
        m_simulator.start(SIMULATOR_PROGRAM, {"--model", QString::number(int(kModel)), "--autosampler", "--speed", "20",
                                              "--folder", m_ports.path(), "--no-window"});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (QString sLine; sLine != "ready";)
        {
            EXPECT_TRUE(m_simulator.canReadLine() || m_simulator.waitForReadyRead(kPatienceMs))
                << "The simulator did not start";
            if (!m_simulator.canReadLine() && m_simulator.state() != QProcess::Running)
                return environment;
            sLine = QString::fromUtf8(m_simulator.readLine()).trimmed();
            if (const qsizetype iEquals = sLine.indexOf('='); iEquals > 0)
                environment.insert(sLine.left(iEquals), sLine.mid(iEquals + 1));
        }
        return environment;
    }

    /// The standards and the samples of the run in the file that have a reading.
    static std::pair<int, int> MeasuredIn(const QString& sPath)
    {
        CUVPhotometryDoc kept;
        try
        {
            kept.vLoadFile(sPath);
        }
        catch (const CException&)
        {
            return {};
        }
        const auto iMeasured = [](const CUVPhotometryData& series) {
            int iCount = 0;
            for (int i = 0; i < series.iGetNumSamp(); ++i)
                iCount += series.bIsSampleMeasured(i) ? 1 : 0;
            return iCount;
        };
        return {iMeasured(kept.Run().m_standards), iMeasured(kept.Run().m_unknowns)};
    }

    QTemporaryDir m_ports;
    QProcess m_simulator;
};
} // namespace

TEST_F(Crash, APhotometryRunKilledAtItsSeventhSampleIsOnTheDiskAndComesBackOnTheNextStart)
{
    vPrepareMethod();
    const QString sFile = sJoinPath(sFolder(Folder::Data), "Sample.UDQ");
    {
        CPrivateBus bus;
        // The program under test serves the bus, not this one.
        Automation::vStop();
        QProcess program;
        vDieWithTheTest(program);
        const QProcessEnvironment environment = StartSimulator();
        vPrepareSampleTable(environment);
        program.setProcessEnvironment(environment);
        program.start(VANTREL_PROGRAM, {});
        ASSERT_TRUE(program.waitForStarted());

        CBusClient client;
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.Error("/UVOle", "IsIdle").isEmpty(); }, kPatienceMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.Call<bool>("/UVOle", "IsIdle"); }, kPatienceMs));
        client.Call("/UVOle", "StartSeries");
        ASSERT_TRUE(QTest::qWaitFor([&] { return MeasuredIn(sFile).second >= 6; }, kPatienceMs));
        program.kill();
        ASSERT_TRUE(program.waitForFinished());
        // Its locks of the bench's ports stay in the folder that the whole computer shares, stale now.
        for (const QString& sPort : environment.value("VANTREL_SERIAL_PORTS").split(':', Qt::SkipEmptyParts))
        {
            if (const std::optional<SPortLock> lock = PortLock(sPort))
            {
                EXPECT_TRUE(lock->bIsStale() && bTakeOverStaleLock(*lock)) << qPrintable(sPort);
            }
        }
    }
    const auto [iStandards, iSamples] = MeasuredIn(sFile);
    EXPECT_EQ(iStandards, 3);
    EXPECT_GE(iSamples, 6);

    // What this process knows of the settings is older than what the program wrote.
    QSettings(IDS_MAKER.sText(), IDS_APP_TITLE.sText()).sync();
    const SStep photo{.sDescription = "a picture", .ready = [] {
                          if (CKeptRunsDlg* pOffer = pKeptRunsOffer())
                              Picture(*pOffer, "unfinished-run");
                          return pKeptRunsOffer() != nullptr;
                      }};
    analyst.Expect(photo, OpenKeptRuns());
    vAttach({.iModel = kModel, .bAutoSampler = true});
    analyst.vFinishSteps();
    ASSERT_EQ(Results<CUVPhotometryDoc>().size(), 1);
    const CUVPhotometryDoc& recovered = *Results<CUVPhotometryDoc>().front();
    // Held by its window until the analyst saves it or gives it up.
    EXPECT_EQ(recovered.GetTitle(), "Sample (incomplete)");
    EXPECT_THAT(CVantrel::UnsavedRuns(), testing::ElementsAre(sFile));
    Picture(MainFrame(), "unfinished-run-opened");
    EXPECT_EQ(recovered.Run().m_unknowns.iGetNumSamp(), iSamples);

    // It is offered again only while it is not decided: a crash with its window open offers it once more.
    vCrashLeaving(LeftRuns());
    vAttach({.iModel = kModel, .bAutoSampler = true});
    analyst.vFinishSteps();
    ASSERT_EQ(Results<CUVPhotometryDoc>().size(), 1);
}
