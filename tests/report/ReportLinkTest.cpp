#include "report/ReportLink.h"

#include "framework/Clock.h"
#include "framework/Document.h"
#include "report/DDEReport.h"
#include "report/DDEServer.h"
#include "report/MacroDocument.h"
#include "support/Analyst.h"
#include "support/Desktop.h"
#include "support/PrivateBus.h"
#include "support/report/DataSystem.h"

#include <QDir>
#include <QTest>
#include <sys/file.h>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace
{
struct CSampleView : CView, CReportSource
{
    void vWriteReportData(CDDEReportArray& array) override
    {
        array.vBegin(mode, "/data/a.UDS");
        for (const char* pName : {"tea", "coffee", "milk"})
            array.Add()["SampleName"] = pName;
    }
    bool bReportsForDocument() const override { return mode != ReportMode::Wavelength; }

    ReportMode mode = ReportMode::Wavelength;
};

struct ReportLink : testing::Test
{
    ReportLink() { pView->vAttach(pDocument.get()); }

    void vStart(const QString& sMacro = sIdleMacro()) { vStartDDEReport({sMacro, pView.get(), &bRunning}); }
    QString sConnect() { return client.HandleOnceAccepted("/DDE", "Connect", {"VANTREL", "online"}); }
    QString sRequest(const QString& sReport, const QString& sItem)
    {
        return client.Call<QString>(sReport, "Request", {sItem, kDDETextFormat});
    }
    void vAwaitEnd()
    {
        analyst.WaitUntil([] { return !bIsDDEReportRunning(); });
    }

    CAnalyst analyst;
    CPrivateBus bus;
    CBusClient client;
    bool bRunning = false;
    std::unique_ptr<CDocument> pDocument = std::make_unique<CDocument>();
    std::unique_ptr<CSampleView> pView = std::make_unique<CSampleView>();
    std::shared_ptr<void> pLink = pOpenReportLink();
};

void vWriteProgram(const QString& sPath, const QString& sText)
{
    vWriteFile(sPath, sText.toUtf8());
    QFile::setPermissions(sPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

/// A ZIP archive of these members, stored, as office programs write them.
QByteArray Zip(const std::vector<std::pair<QByteArray, QByteArray>>& members)
{
    const auto Le = [](quint64 iValue, int nBytes) {
        QByteArray bytes;
        for (int i = 0; i < nBytes; ++i)
            bytes += char(iValue >> (8 * i));
        return bytes;
    };
    QByteArray archive, directory;
    for (const auto& [name, content] : members)
    {
        const QByteArray sizes = Le(0, 4) + Le(content.size(), 4) + Le(content.size(), 4) + Le(name.size(), 2);
        directory += "PK\x01\x02" + Le(20, 2) + Le(20, 2) + Le(0, 4) + Le(0, 4) + sizes + Le(0, 2) + Le(0, 6) +
                     Le(0, 4) + Le(archive.size(), 4) + name;
        archive += "PK\x03\x04" + Le(20, 2) + Le(0, 4) + Le(0, 4) + sizes + Le(0, 2) + name + content;
    }
    return archive + directory + "PK\x05\x06" + Le(0, 4) + Le(members.size(), 2) + Le(members.size(), 2) +
           Le(directory.size(), 4) + Le(archive.size(), 4) + Le(0, 2);
}
/// A compound file of one stream of 4 KB, whose root is of that class.
QByteArray CompoundFile(const QByteArray& rootClass, const QString& sStream)
{
    const auto Le = [](quint64 iValue, int nBytes) {
        QByteArray bytes;
        for (int i = 0; i < nBytes; ++i)
            bytes += char(iValue >> (8 * i));
        return bytes;
    };
    constexpr int kSector = 512;
    constexpr int kStreamSectors = 8;
    constexpr quint32 kEndOfChain = 0xFFFFFFFE;
    constexpr quint32 kFree = 0xFFFFFFFF;
    // The allocation table is sector 0, the directory sector 1, the stream sectors 2 to 9.
    QByteArray file = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(16, '\0') + Le(0x3E, 2) + Le(3, 2) +
                      Le(0xFFFE, 2) + Le(9, 2) + Le(6, 2) + QByteArray(6, '\0') + Le(0, 4) + Le(1, 4) + Le(1, 4) +
                      Le(0, 4) + Le(4096, 4) + Le(kEndOfChain, 4) + Le(0, 4) + Le(kEndOfChain, 4) + Le(0, 4) + Le(0, 4);
    file += QByteArray(kSector - file.size(), '\xFF');
    QByteArray table = Le(0xFFFFFFFD, 4) + Le(kEndOfChain, 4);
    for (int i = 2; i < 2 + kStreamSectors - 1; ++i)
        table += Le(i + 1, 4);
    table += Le(kEndOfChain, 4);
    file += table + QByteArray(kSector - table.size(), '\xFF');
    const auto Entry = [&](const QString& sName, int iType, quint32 iChild, const QByteArray& type, quint32 iStart,
                           int iSize) {
        const QByteArray name = QByteArray(reinterpret_cast<const char*>(sName.utf16()), 2 * sName.size() + 2);
        return name + QByteArray(64 - name.size(), '\0') + Le(name.size(), 2) + char(iType) + char(1) + Le(kFree, 4) +
               Le(kFree, 4) + Le(iChild, 4) + type + QByteArray(20, '\0') + Le(iStart, 4) + Le(iSize, 8);
    };
    file += Entry("Root Entry", 5, 1, rootClass, kEndOfChain, 0) +
            Entry(sStream, 2, kFree, QByteArray(16, '\0'), 2, kStreamSectors * kSector);
    for (int i = 0; i < 2; ++i)
        file += QByteArray(68, '\0') + Le(kFree, 4) + Le(kFree, 4) + Le(kFree, 4) + QByteArray(48, '\0');
    return file + "\x09\x08" + QByteArray(kStreamSectors * kSector - 2, '\0');
}

/// The class of an Office program's documents, or of an installer's, from its first 32 bits.
QByteArray OfficeClass(quint32 iFirst)
{
    return QByteArray(reinterpret_cast<const char*>(&iFirst), 4) + QByteArray(4, '\0') +
           QByteArray("\xC0\0\0\0\0\0\0\x46", 8);
}

/// The content types of a package whose main part is that part of that type.
QByteArray ContentTypes(const QByteArray& part, const QByteArray& type)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/)"
           R"(content-types"><Default Extension="xml" ContentType="application/xml"/><Override PartName="/)" +
           part + R"(" ContentType="application/vnd.openxmlformats-officedocument.)" + type + R"("/></Types>)";
}
} // namespace

TEST_F(ReportLink, TheMacroDocumentPullsTheWholeReport)
{
    const QString sScript = SOURCE_FOLDER "/scripts/pull-report";
    EXPECT_EQ(RunClient(sScript, {}), "The connection to Vantrel|OnLine was refused.\n");

    const QString sOutput = TempPath("pulled");
    vWriteProgram(sMacroDocumentPath("my $report"),
                  QString("#!/bin/sh\n'%1' >'%2.part' && mv '%2.part' '%2'\n").arg(sScript, sOutput));
    vStart("my $report");
    EXPECT_TRUE(bRunning);
    vAwaitEnd();
    EXPECT_FALSE(bRunning);
    analyst.WaitUntil([&] { return QFile::exists(sOutput); });
    EXPECT_EQ(Bytes(sOutput), "REPORT_WLSCAN\na(UDS)\ttea\na(UDS)\tcoffee\na(UDS)\tmilk\n");
}

TEST_F(ReportLink, AnswersEachTransaction)
{
    EXPECT_EQ(client.Call<QStringList>("/DDE", "WildConnect", {"", "online"}), QStringList{"Vantrel|OnLine"});
    EXPECT_EQ(client.Call<QStringList>("/DDE", "WildConnect", {"", ""}), QStringList());
    EXPECT_EQ(client.Call<QStringList>("/DDE", "WildConnect", {"Other", "OnLine"}), QStringList());

    vStart();
    const QString sReport = sConnect();
    EXPECT_NE(client.Error("/DDE", "Connect", {"Vantrel", "System"}), "");
    const auto poke = [&](const QString& sItem, int iFormat = kDDETextFormat) {
        return client.Call<int>(sReport, "Poke", {sItem, iFormat, ""});
    };
    EXPECT_EQ(poke("Open Report File"), 0);
    EXPECT_EQ(poke("Next Report", 2), 0);
    EXPECT_EQ(poke("Unknown"), 0x8000);
    for (const char* pName : {"tea", "coffee", "milk", "tea"})
    {
        EXPECT_EQ(sRequest(sReport, "samplename"), pName);
        EXPECT_EQ(poke("next report"), 0x8000);
    }
    EXPECT_EQ(sRequest(sReport, "Unknown"), "");
    EXPECT_NE(client.Error(sReport, "Request", {"SampleName", 2}), "");
    EXPECT_TRUE(client.Call<bool>(sReport, "AdviseStart", {"SampleName"}));
    EXPECT_EQ(client.Call<int>(sReport, "Execute", {"[Quit]"}), 0);
}

TEST_F(ReportLink, AResultPaneReportsForItsDocumentAndASecondReportIsDropped)
{
    CSampleView results;
    results.mode = ReportMode::Color;
    results.vAttach(pDocument.get());
    vStart();
    vStart();
    EXPECT_TRUE(bRunning);
    EXPECT_EQ(FetchReport().sType, "REPORT_COLORSCAN");
    EXPECT_FALSE(bRunning);
}

TEST_F(ReportLink, ASilentClientIsCutOffAndTheNextReportWorks)
{
    vStart();
    const QString sReport = sConnect();
    for (int i = 0; i < 2; ++i)
    {
        CClock::vAdvance(150s);
        QTest::qWait(150);
        EXPECT_EQ(sRequest(sReport, "ReportType"), "REPORT_WLSCAN");
    }
    analyst.Do([] { CClock::vAdvance(200s); }, ExpectMessage("Recalc report query timed out."));
    EXPECT_FALSE(bRunning);
    EXPECT_NE(client.Error(sReport, "Request", {"ReportType", kDDETextFormat}), "");

    vStart();
    EXPECT_EQ(FetchReport().records.size(), 3);
}

TEST_F(ReportLink, AKilledClientEndsOnlyItsOwnReport)
{
    vStart();
    const QString sStale = sConnect();
    RunClient("/usr/bin/python3", {"-c", "import dbus, os\n"
                                         "server = dbus.SessionBus().get_object('org.orvane.Vantrel', '/DDE')\n"
                                         "server.Connect('Vantrel', 'OnLine')\n"
                                         "os.kill(os.getpid(), 9)"});
    vAwaitEnd();

    vStart();
    const QString sFresh = sConnect();
    EXPECT_EQ(sRequest(sStale, "ReportType"), "NotAvailable");
    client.Call(sStale, "Disconnect");
    EXPECT_EQ(sRequest(sFresh, "ReportType"), "REPORT_WLSCAN");
}

TEST_F(ReportLink, OutlivesTheDocumentOnceConnected)
{
    vStart();
    const QString sReport = sConnect();
    pView.reset();
    pDocument.reset();
    EXPECT_EQ(sRequest(sReport, "SampleName"), "tea");
    client.Call(sReport, "Disconnect");
    vAwaitEnd();
    EXPECT_TRUE(bRunning) << "the flag of a document that is gone must not be written";

    pView = std::make_unique<CSampleView>();
    vStart();
    pView.reset();
    vAwaitEnd();
}

TEST_F(ReportLink, WaitsForTheLockAsLongAsItsSettingSays)
{
    const QString sProgram = sFolder(Folder::Program);
    const SStep refused = ExpectMessage("Error getting exclusive access");
    vWriteFile(sProgram + "/WENDRIK.INI", "[DDE]\nOffLineReprocTimeOut=0\n");
    analyst.Do([this] { vStart(); }, refused);

    QFile lock(sProgram + "/RPT/MUTEXT");
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite) && flock(lock.handle(), LOCK_EX | LOCK_NB) == 0);
    vWriteFile(sProgram + "/WENDRIK.INI", "[DDE]\nOffLineReprocTimeOut=-1000\n");
    vStart();
    CClock::vAdvance(150s);
    QTest::qWait(250);
    EXPECT_TRUE(bRunning);
    analyst.Do([] { CClock::vAdvance(50s); }, refused);

    vStart();
    lock.close();
    EXPECT_EQ(FetchReport().records.size(), 3);
}

TEST_F(ReportLink, AMissingOrRefusedMacroDocumentIsToldAndTraced)
{
    analyst.Do([this] { vStart("gone.xls"); },
               ExpectMessage("Unable to execute DDE Program. Document: " + sFolder(Folder::Macros) + "/gone.xls"));
    CClock::vAdvance(5s);
    vAwaitEnd();

    // A name from a data file may be of any length; the status bar and the message show it cut.
    const QString sMarks = QString(QChar(0x301)).repeated(400'000);
    analyst.Do([&] { vStart('e' + sMarks); },
               ExpectMessage("Unable to execute DDE Program. Document: " + sFolder(Folder::Macros) + "/e\u0301"));
    CClock::vAdvance(5s);
    vAwaitEnd();

    vWriteFile(TempPath("setup.deb"), "!<arch>\n");
    analyst.Do([this] { vStart(TempPath("setup.deb")); },
               ExpectMessage("setup.deb is of no kind that a report template can be: csv, doc"));
    CClock::vAdvance(5s);
    vAwaitEnd();

    // The message says what is wrong with the file, rather than listing the kind that its name has.
    vWriteProgram(TempPath("script.txt"), "#!/bin/sh\nxterm\n");
    analyst.Do([this] { vStart(TempPath("script.txt")); },
               ExpectMessage("script.txt is not what its name says: a text holds no control characters, and is no "
                             "script, link or other kind of file."));
    CClock::vAdvance(5s);
    vAwaitEnd();
    EXPECT_EQ(Bytes(sFolder(Folder::Program) + "/ddetrace.log"),
              "Shell Execute Error, code = 2\nShell Execute Error, code = 2\nShell Execute Error, code = 5\nShell "
              "Execute Error, code = 5\n");
}

TEST_F(ReportLink, APipeInPlaceOfTheLockOrTheTraceStopsNothing)
{
    const QString sProgram = sFolder(Folder::Program);
    QDir().mkpath(sProgram + "/RPT");
    const auto pipe = [](const QString& sPath) {
        EXPECT_EQ(mkfifo(QFile::encodeName(sPath).constData(), 0600), 0);
        return sPath;
    };
    const QString sLock = pipe(sProgram + "/RPT/MUTEXT");
    analyst.Do([this] { vStart(); },
               ExpectMessage("Error getting exclusive access to third party software.\nUnable to write to " + sLock +
                             ".\nIt is a pipe, not a file."));
    vAwaitEnd();
    QFile::remove(sLock);

    const QString sTrace = pipe(sProgram + "/ddetrace.log");
    analyst.Do([this] { vStart("gone.xls"); }, ExpectMessage("Unable to execute DDE Program."));
    CClock::vAdvance(5s);
    vAwaitEnd();
    struct stat status = {};
    EXPECT_TRUE(lstat(QFile::encodeName(sTrace).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
}

TEST_F(ReportLink, WithoutABusTheUserIsToldAtOnce)
{
    Automation::vStop();
    analyst.Do([this] { vStart(); }, ExpectMessage("links to other programs are off"));
    EXPECT_FALSE(bRunning);
}

TEST(MacroDocument, AFileFromElsewhereCannotRunAProgram)
{
    CDesktop desktop;
    const QString sScript = "#!/bin/sh\n";
    vWriteProgram(TempPath("script"), sScript);
    vWriteProgram(TempPath("commands"), "true\n");
    vWriteFile(TempPath("not-executable.sh"), sScript.toUtf8());
    vWriteFile(TempPath("a.desktop"), "[Desktop Entry]\nType=Application\nExec=true\n");
    vWriteFile(TempPath("sheet.csv"), "1,2\n");
    QFile::link("/bin/true", TempPath("disguised.xls"));
    QFile::link(TempPath("sheet.csv"), sMacroDocumentPath("link.csv"));

    // Outside the macro folder, whatever is not a kind of document that a template can be: an installer, a link, a
    // script for an interpreter, a program under a document's name.
    QStringList refused{TempPath("script"),
                        TempPath("commands"),
                        TempPath("not-executable.sh"),
                        TempPath("a.desktop"),
                        TempPath("disguised.xls"),
                        QString("link.csv"),
                        sFolder(Folder::Macros) + QString("/..").repeated(20) + "/bin/true"};
    for (const char* pSuffix : {"deb", "rpm", "flatpakref", "url", "php", "vbs", "ps1", "cmd", "html", "xlsm"})
    {
        refused << TempPath(QString("report.") + pSuffix);
        vWriteFile(refused.last(), "x\n");
    }
    refused << TempPath("program.pdf");
    QFile::copy("/bin/true", refused.last());
    for (const QString& sName : refused)
        EXPECT_EQ(LaunchDDEDocument(sName), LaunchResult::Refused) << qPrintable(sName);
    for (const char* pName : {"", "..", "true; true"})
        EXPECT_EQ(LaunchDDEDocument(pName), LaunchResult::NotFound) << pName;
    EXPECT_EQ(desktop.Opened(), QStringList());
}

TEST(MacroDocument, ATemplateIsOpenedOnlyWhenItsContentIsTheKindThatItsNameGives)
{
    CDesktop desktop;
    const QByteArray types = "[Content_Types].xml";
    const std::pair<QByteArray, QByteArray> relations{"_rels/.rels", "<Relationships/>"};
    const auto Package = [&](const QByteArray& part, const QByteArray& type) {
        return Zip({{types, ContentTypes(part, type)}, relations, {part, "<document/>"}});
    };
    const QByteArray word = Package("word/document.xml", "wordprocessingml.document.main+xml");
    const QByteArray form = Package("word/document.xml", "wordprocessingml.template.main+xml");
    const QByteArray book = Package("xl/workbook.xml", "spreadsheetml.sheet.main+xml");
    const QByteArray bookForm = Package("xl/workbook.xml", "spreadsheetml.template.main+xml");
    const QByteArray text = Zip({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", "<c/>"}});
    const QByteArray sheet = Zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}});
    const QByteArray excel = OfficeClass(0x00020820);
    const QByteArray lines = QByteArray("Sample\tAbs\n").repeated(500);
    const struct
    {
        const char* pName;
        QByteArray content;
        const char* pWhy; ///< What the refusal says; none for a document that is opened.
    } cases[] = {
        {"report.pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n", nullptr},
        {"letter.rtf", "{\\rtf1\\ansi Report}", nullptr},
        {"letter.docx", word, nullptr},
        {"form.dotx", form, nullptr},
        {"book.XLSX", book, nullptr},
        {"book.xltx", bookForm, nullptr},
        {"notes.odt", text, nullptr},
        {"book.ods", sheet, nullptr},
        {"old.xls", CompoundFile(excel, "Workbook"), nullptr},
        {"old.doc", CompoundFile(OfficeClass(0x00020906), "WordDocument"), nullptr},
        {"list.txt", "Sample\tAbs\r\ntea\t0.5\r\n" + lines, nullptr},
        {"list.csv", "Sample,Abs\ntea,0.5\n", nullptr},
        {"empty.tsv", "", nullptr},
        // A desktop opener goes by the content.
        {"deb-as.pdf", "!<arch>\ndebian-binary   1342943816  0     0     100644  4         `\n2.0\n",
         "a PDF document begins"},
        {"rpm.xls", "\xED\xAB\xEE\xDB\x03\x00\x00\x00", "Excel 97 workbook is a compound file"},
        {"url.rtf", "[InternetShortcut]\nURL=file:///usr/bin/xterm\n", "an RTF document begins"},
        {"flat.odt", "[Flatpak Ref]\nName=org.example.App\nUrl=https://example.org/repo\n", "OpenDocument text"},
        {"script.txt", "#!/bin/sh\nxterm\n", "a text holds no control characters, and is no script"},
        {"link.txt", "[Desktop Entry]\nType=Application\nExec=xterm\n", "a text holds"},
        {"nul.csv", QByteArray("a,b\n\0\x01\x02", 7), "a text holds"},
        {"late.txt",
         lines +
             "\x7F"
             "ELF\x02\x01\x01" +
             QByteArray(64, '\0'),
         "a text holds"},
        // A Java archive with the parts of a document, which the desktop runs.
        {"jar.docx",
         Zip({{"META-INF/MANIFEST.MF", "Main-Class: A\n"},
              {types, ContentTypes("word/document.xml", "wordprocessingml.document.main+xml")},
              relations,
              {"word/document.xml", "<document/>"}}),
         "a Word document is a ZIP archive of its content types, its relationships and its word/ part, and holds no "
         "Java "
         "archive or macros."},
        {"macros.docx",
         Zip({{types, ContentTypes("word/document.xml", "wordprocessingml.document.main+xml")
                          .replace("application/xml", "application/vnd.ms-word.document.macroEnabled.main+xml")},
              relations,
              {"word/document.xml", "<document/>"}}),
         "a Word document"},
        {"untyped.docx", Zip({{types, "<Types/>"}, relations, {"word/document.xml", "<document/>"}}),
         "a Word document"},
        {"form.docx", form, "a Word document"},
        {"sheet.docx", book, "a Word document"},
        // A sound package in an order that the desktop takes for a plain archive, to open with an archive program.
        {"shuffled.docx",
         Zip({relations,
              {types, ContentTypes("word/document.xml", "wordprocessingml.document.main+xml")},
              {"word/document.xml", "<document/>"}}),
         "the desktop takes it for application/zip"},
        {"installer.xls", CompoundFile(OfficeClass(0x000C1084), "Workbook"), "a compound file of Excel's class"},
        {"letter.xls", CompoundFile(excel, "WordDocument"), "that holds its workbook"},
        {"head.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(504, '\0'), "a compound file"},
        {"text.ods", text, "OpenDocument spreadsheet"},
        {"cut.xlsx", book.first(40),
         "an Excel workbook is a ZIP archive of its content types, its relationships and its xl/ part"},
        {"report.xlsm", book, "of no kind that a report template can be: csv, doc, docx"},
    };
    QStringList opened;
    for (const auto& [pName, content, pWhy] : cases)
    {
        SCOPED_TRACE(pName);
        const QString sPath = TempPath(pName);
        vWriteFile(sPath, content);
        // Executable, as every file on some network shares.
        QFile::setPermissions(sPath, QFile::permissions(sPath) | QFile::ExeOwner);
        QString sWhy;
        EXPECT_EQ(LaunchDDEDocument(sPath, &sWhy), pWhy ? LaunchResult::Refused : LaunchResult::Started)
            << qPrintable(sWhy);
        if (pWhy)
            EXPECT_TRUE(sWhy.startsWith(QString(pName) + " is ") && sWhy.contains(pWhy)) << qPrintable(sWhy);
        else
            opened << sPath;
    }
    EXPECT_EQ(desktop.Opened(), opened);
}
