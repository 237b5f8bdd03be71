#include "app/Shell.h"

#include "framework/MessageBox.h"
#include "libs/files/UVPhotFile.h"
#include "support/legacy/OlderFiles.h"

#include <QFileDialog>

namespace
{
using Opening = Shell;

SStep ExpectRefusal(const QString& sPath)
{
    return ExpectMessage("The selected file:" + sPath + " can not be used in this program.");
}

SStep ExpectFilter(const QString& sPattern)
{
    return Inspect([=](QWidget& dialog) {
        EXPECT_TRUE(dynamic_cast<QFileDialog&>(dialog).selectedNameFilter().contains(sPattern))
            << sPattern.toStdString();
    });
}

QStringList Extensions(const std::vector<CDocTemplate*>& templates)
{
    QStringList extensions;
    for (const CDocTemplate* pTemplate : templates)
        extensions << pTemplate->Type().sExtension;
    return extensions;
}
} // namespace

TEST_F(Opening, TheExtensionAndTheContentChooseTheTemplate)
{
    const std::tuple<const char*, QString, TemplateId> cases[] = {
        {"a.uds", FileType::Wavelength, TemplateId::Wave},   {"a.UDT", FileType::TimeScan, TemplateId::Time},
        {"a.udc", FileType::Wavelength, TemplateId::Color},  {"a.GDS", FileType::GLPWavelength, TemplateId::GLPWave},
        {"w.udp", FileType::Wavelength, TemplateId::Wave},   {"t.udp", FileType::TimeScan, TemplateId::Time},
        {"v1.0.udd", FileType::Wavelength, TemplateId::DNA},
    };
    for (const auto& [pName, sType, id] : cases)
    {
        ASSERT_TRUE(analyst.Open(Write(pName, ScanFile(sType)))) << pName;
        EXPECT_EQ(ActiveTemplate(), id) << pName;
    }
}

TEST_F(Opening, TextFilesOfTheQ9100OpenByWhatTheyHold)
{
    // A time scan is never taken for a wavelength file, whatever those are to open as.
    theApp().m_iWaveFileOpenType = WaveOpenType::Color;
    const std::tuple<const char*, LegacyKind, TemplateId> cases[] = {
        {"w.txt", LegacyKind::Wavelength, TemplateId::Q91Wave},
        {"t.TXT", LegacyKind::Time, TemplateId::Q91Time},
        {"w.wdt", LegacyKind::Wavelength, TemplateId::Color},
        {"t.tdt", LegacyKind::Time, TemplateId::Q91Time},
    };
    for (const auto& [pName, kind, id] : cases)
    {
        vWriteFile(TempPath(pName), OlderFile(LegacyLine::Q91, kind));
        analyst.Run(Command::Open, ChooseFile(TempPath(pName)));
        EXPECT_EQ(ActiveTemplate(), id) << pName;
    }
    theApp().OnOpenRecentFile(3);
    EXPECT_EQ(ActiveTemplate(), TemplateId::Q91Wave);
    EXPECT_EQ(theApp().RecentFiles().size(), 4);
}

TEST_F(Opening, OlderInstrumentsFilesOpenInTheDocumentThatReadsThem)
{
    using enum LegacyLine;
    using enum LegacyKind;
    const std::tuple<const char*, QByteArray, TemplateId> cases[] = {
        {"w.UV1", OlderFile(Q6900, Wavelength), TemplateId::Wave},
        {"t.uv2", OlderFile(Q6900, Time), TemplateId::Time},
        {"q.UV3", OlderFile(Q6900, SOlderQuant{}), TemplateId::Photometry},
        {"c.UV4", OlderFile(Q6900, ColorProcessed), TemplateId::Color},
        {"s.UV4", OlderFile(Q6900, Wavelength), TemplateId::Color},
        {"a.uv5", OlderFile(Q6900, AppliProcessed), TemplateId::Appli},
        {"w.uts", OlderFile(Q86X, Wavelength), TemplateId::Wave},
        {"t.UTT", OlderFile(Q86X, Time), TemplateId::Time},
        {"q.utq", OlderFile(Q86X, SOlderQuant{}), TemplateId::Photometry},
    };
    for (const auto& [pName, bytes, id] : cases)
    {
        vWriteFile(TempPath(pName), bytes);
        analyst.Run(Command::Open, ChooseFile(TempPath(pName)));
        ASSERT_EQ(WindowTitles().size(), 1) << pName;
        EXPECT_EQ(ActiveTemplate(), id) << pName;
        analyst.Run(Command::Close);
    }

    // Each extension belongs to one line and one kind, whatever the other extensions of the line hold.
    const std::pair<const char*, QByteArray> others[] = {{"w.UV2", OlderFile(Q6900, Wavelength)},
                                                         {"t.UTS", OlderFile(Q86X, Time)},
                                                         {"q.UV3", OlderFile(Q4700, SOlderQuant{})},
                                                         {"t.utt", OlderFile(Q6900, Time)}};
    QStringList refused{Write("native.UV2", ScanFile(FileType::TimeScan))};
    for (const auto& [pName, bytes] : others)
    {
        vWriteFile(TempPath(pName), bytes);
        refused << TempPath(pName);
    }
    for (const QString& sPath : refused)
        EXPECT_FALSE(analyst.Open(sPath, ExpectRefusal(sPath))) << sPath.toStdString();
    EXPECT_TRUE(WindowTitles().isEmpty());
}

TEST_F(Opening, UnusableFilesAreRefusedWithOneMessage)
{
    CUVProcScanFile old = ScanFile();
    old.m_iMinorVersion = 0;
    CUVProcScanFile foreign = ScanFile();
    foreign.m_scans.push_back(foreign.m_scans.front());
    foreign.m_scans.back().m_data.m_run.m_instrument.m_iModelCode = 77;
    vWriteFile(TempPath("cut.uds"), Bytes(Scan("whole.uds")).chopped(5));
    vWriteFile(TempPath("notes.txt"), "Just some notes\n");

    for (const QString& sPath :
         {Write("x.uds", CUVPhotFile(CMasterDirObj(FileType::Photometry), {})), Scan("signed.uss"), Scan("a.doc"),
          Scan("wave.udt"), Write("old.uds", old), Write("foreign.uds", foreign), TempPath("cut.uds"),
          TempPath("notes.txt"), TempPath("missing.uds")})
        EXPECT_FALSE(analyst.Open(sPath, ExpectRefusal(sPath)));
    EXPECT_TRUE(WindowTitles().isEmpty());
}

TEST_F(Opening, QuotesAreStrippedUnlessTheyBelongToTheName)
{
    Scan("5\" disc.uds");
    Scan("5 disc.uds");
    vRestart(SCommandLine::Parse({TempPath("5\" disc.uds")}));
    analyst.Open('"' + TempPath("5 disc.uds") + '"');
    EXPECT_THAT(WindowTitles(), ElementsAre("5\" disc.uds", "5 disc.uds"));
}

TEST_F(Opening, TheOpenTypeAppliesToChosenFilesOnly)
{
    const QString sXenon = Write("xenon.uds", ScanFile(FileType::Wavelength, Model::Q2600));
    const std::tuple<WaveOpenType, QString, TemplateId> cases[] = {
        {WaveOpenType::Color, Scan("a.uds"), TemplateId::Color},
        {WaveOpenType::Appli, Scan("a.udp"), TemplateId::Appli},
        {WaveOpenType::Appli, Write("t.udp", ScanFile(FileType::TimeScan)), TemplateId::Time},
        {WaveOpenType::Appli, sXenon, TemplateId::Wave},
        {WaveOpenType::DNA, sXenon, TemplateId::DNA},
    };
    for (const auto& [type, sPath, id] : cases)
    {
        theApp().m_iWaveFileOpenType = type;
        analyst.Run(Command::Open, ChooseFile(sPath));
        EXPECT_EQ(ActiveTemplate(), id) << sPath.toStdString();
        analyst.Run(Command::Close);
    }

    settings.vSet("WaveFileOpenType", 1);
    vRestart({.sFile = TempPath("a.uds")});
    EXPECT_EQ(ActiveTemplate(), TemplateId::Wave);
    analyst.Run(Command::Close);
    theApp().OnOpenRecentFile(0);
    EXPECT_EQ(ActiveTemplate(), TemplateId::Color);
}

TEST_F(Opening, AFileThatIsOpenIsOnlyActivated)
{
    CDocument* pFirst = analyst.Open(Scan("a.uds"));
    analyst.Open(Scan("b.uds"));
    theApp().m_iWaveFileOpenType = WaveOpenType::Color;
    analyst.Run(Command::Open, ChooseFile(TempPath("a.uds")));

    EXPECT_EQ(MainFrame().GetActiveDocument(), pFirst);
    EXPECT_EQ(WindowTitles().size(), 2);
    EXPECT_FALSE(settings.bContains("LastFileType"));
}

TEST_F(Opening, AnEmptyFileDoesNotStopTheOthers)
{
    vWriteFile(TempPath("a.uds"), QByteArray());
    analyst.Run(Command::Open, ChooseFiles({TempPath("a.uds"), Scan("b.uds")}),
                ExpectPlainMessage("Unexpected file format"));
    EXPECT_THAT(WindowTitles(), ElementsAre("b.uds"));
}

TEST_F(Opening, EveryChosenFileIsOpenedOrRefused)
{
    // The filter shows the wavelength scans alone; the other typed names count as much.
    const auto Bytes = [](const QString& sName, const QByteArray& bytes) {
        vWriteFile(TempPath(sName), bytes);
        return TempPath(sName);
    };
    const QStringList files{Bytes("empty.UDS", {}), Bytes("garbage.UDS", "garbage"), Write("dichc.UDC", ScanFile()),
                            Write("decay.UDT", ScanFile(FileType::TimeScan)), Bytes("notes.TXT", "notes")};
    analyst.Run(Command::Open, ExpectFilter("*.uds"), ChooseFiles(files), ExpectPlainMessage("Unexpected file format"),
                ExpectRefusal(files[1]), ExpectRefusal(files[4]));
    EXPECT_THAT(WindowTitles(), ElementsAre("dichc.UDC", "decay.UDT"));
}

TEST_F(Opening, TheFilterFollowsTheMonitorOrElseTheLastUse)
{
    analyst.Run(Command::Open, ExpectFilter("*.uds"),
                ChooseFile(Write("a.udt", ScanFile(FileType::TimeScan)), "*.udt"));
    EXPECT_EQ(settings.iGet("LastFileType"), 2);
    analyst.Run(Command::Open, ExpectFilter("*.udt"), Escape());

    OpenTestMonitor().m_method.m_iOptionMode = OptionMode::DNA;
    analyst.Run(Command::Open, ExpectFilter("*.udd"), Escape());
}

TEST_F(Opening, TheWindowLimitIsToldOnceForEachSeriesOfRefusals)
{
    analyst.Run(Command::ReadData);
    for (int i = 0; i < 219; ++i)
        theApp().pGetWaveTemplate()->OpenDocumentFile({}, false);
    const QStringList five{Scan("1.uds"), Scan("2.uds"), Scan("3.uds"), Scan("4.uds"), Scan("5.uds")};

    analyst.Run(Command::Open, ChooseFiles(five), ExpectMessage("windows which can be displayed is 220"));
    EXPECT_EQ(WindowTitles().mid(220), QStringList{"1.uds"});

    analyst.Run(Command::Close);
    analyst.Run(Command::Open, ChooseFiles(five.mid(3)), ExpectMessage("220"));
    EXPECT_EQ(WindowTitles().mid(220), QStringList{"4.uds"});
}

TEST_F(Opening, FourRecentFilesSurviveARestartUntilTheyFailToOpen)
{
    for (const char* pName : {"1.uds", "2.uds", "3.uds", "4.uds", "5.uds"})
        analyst.Open(Scan(pName));
    vRestart();
    QFile::remove(TempPath("4.uds"));
    analyst.Do([] { theApp().OnOpenRecentFile(1); }, ExpectRefusal(TempPath("4.uds")));
    EXPECT_THAT(theApp().RecentFiles(), ElementsAre(TempPath("5.uds"), TempPath("3.uds"), TempPath("2.uds")));
}

TEST_F(Opening, TemplatesAndSaveFiltersHaveTheirOrder)
{
    EXPECT_EQ(Extensions(theApp().Templates()).join(' '),
              ".UDS .UDT .UDQ .UDC .UDA .UDD .GDS .GDT .GDQ .GDR .GDH .UVM .UVS  .UVR .UDP .WDT .TDT");
    // The two layouts of ASCII text are for the data of a measuring mode, not for the spectra of photometry or
    // validation.
    for (const auto& [type, pExpected] : {std::pair{DataType::Wavelength, ".UDS .DX .TXT .TXT .TXT .WMF"},
                                          {DataType::Time, ".UDT .DX .TXT .TXT .TXT .WMF"},
                                          {DataType::Photometry, ".UDS .DX .TXT .WMF"},
                                          {DataType::Color, ".UDC .DX .TXT .TXT .TXT .WMF"},
                                          {DataType::Appli, ".UDA .DX .TXT .TXT .TXT .WMF"},
                                          {DataType::DNA, ".UDD .DX .TXT .TXT .TXT .WMF"},
                                          {DataType::GLP, ".UDS .DX .TXT .WMF"}})
        EXPECT_EQ(Extensions(theApp().GetFileFilter(type).templates).join(' '), pExpected) << static_cast<int>(type);
    EXPECT_EQ(IdOf(*theApp().GetFileFilter(DataType::Time).templates[4]), TemplateId::Ascii2);
    QStringList names;
    for (const SFileFilter& filter : theApp().GetFileFilter(DataType::Wavelength).Filters())
        names << filter.sName;
    EXPECT_EQ(names.join('|'), "UV Wavelength Scan Files (*.uds)|JCAMP-DX Files (*.dx)|ASCII Text Files (*.txt)|"
                               "ASCII Type1 files (*.txt)|ASCII Type2 files (*.txt)|Graph Meta Files (*.wmf)");
    EXPECT_EQ(Extensions(theApp().GetPhotometryFileFilter(false).templates).join(' '), ".UDQ .TXT");
    EXPECT_EQ(Extensions(theApp().GetPhotometryFileFilter(true).templates).join(' '), ".UDQ .TXT .WMF");
}

TEST_F(Opening, AReportCountsOnlyWhenItIsFilledAndSaved)
{
    bool bFills = false;
    theApp().m_hooks.fillReport = [&](CDocument&, const QString&) { return bFills; };
    EXPECT_FALSE(theApp().bOpenReportFile(TempPath("a.UDS"), "a.tmp"));
    EXPECT_TRUE(WindowTitles().isEmpty());

    bFills = true;
    EXPECT_TRUE(theApp().bOpenReportFile(TempPath("a.UDS"), "a.tmp"));
    EXPECT_EQ(theApp().RecentFiles(), QStringList{TempPath("a.UVR")});
    EXPECT_FALSE(MainFrame().GetActiveDocument()->IsModified());

    analyst.Do([] { EXPECT_FALSE(theApp().bOpenReportFile(TempPath("gone/b.UDS"), "b.tmp")); }, ExpectMessage("b.UVR"));
    EXPECT_TRUE(MainFrame().GetActiveDocument()->IsModified());
}

TEST_F(Opening, AReportNeverReplacesASheetThatIsThere)
{
    theApp().m_hooks.fillReport = [](CDocument&, const QString&) { return true; };
    const QString sEdited = TempPath("Run01.UVR");
    vWriteFile(sEdited, "edited");
    for (const char* pExpected : {"Run01 (2).UVR", "Run01 (3).UVR"})
    {
        ASSERT_TRUE(theApp().bOpenReportFile(TempPath("Run01.UDS"), "a.tmp"));
        EXPECT_EQ(MainFrame().GetActiveDocument()->GetPathName(), TempPath(pExpected));
        EXPECT_TRUE(WindowTitles().contains(pExpected)) << WindowTitles().join(", ").toStdString();
    }
    EXPECT_EQ(Bytes(sEdited), "edited");
}
