#include "framework/Clock.h"
#include "framework/File.h"
#include "libs/utility/LogViewers.h"
#include "support/Analyst.h"

#include <sys/stat.h>

TEST(Logs, TheViewerListsEventsAndNotesLatestFirst)
{
    CClock::vSetRate(0);
    CClock::vSetLocalTime({{2023, 7, 4}, {9, 5, 3}});
    const CUVEventRecord event("Lamp 'D2' off'); DROP TABLE Log; --");
    CClock::vAdvance(std::chrono::seconds(60));
    CUVEventDatabase().vAddTableRecord(event);

    CAnalyst().Do([] { CEventsPropertySheet().DoModal(); }, Tab("Add User Notes"), Fill("Note", "Lamp changed"),
                  Inspect([](QWidget& sheet) { Picture(sheet, "log-note"); }), Press("Add to Log"),
                  Inspect([&](QWidget& sheet) {
                      EXPECT_EQ(Table(sheet), (CCells{{"09:06:03, 07/04/2023", "User Note", "Lamp changed"},
                                                      {"09:05:03, 07/04/2023", "Instrument", event.m_sText}}));
                      Picture(sheet, "log-events");
                  }),
                  Press("OK"));
    EXPECT_EQ(CUVEventDatabase().Records().size(), 2);
}

TEST(Logs, OkAddsANoteToItsOwnLogAndCancelDoesNot)
{
    CUVGLPDatabase().vAddTableRecord({"Noise", "OK 0.0001 Abs", "10:00:00, 01/02/2024", 13});
    CAnalyst analyst;
    const auto view = [] { CGLPPropertySheet().DoModal(); };
    analyst.Do(view, Tab("Add User Notes"), Fill("Note", "dropped"), Press("Cancel"));
    analyst.Do(view, Tab("Add User Notes"), Fill("Note", "kept"), Press("OK"));
    analyst.Do(view, Inspect([](QWidget& sheet) {
                   const CCells rows = Table(sheet);
                   ASSERT_EQ(rows.size(), 2);
                   EXPECT_EQ(rows[0].back(), "kept");
                   EXPECT_EQ(rows[1], (QStringList{"10:00:00, 01/02/2024", "Noise Level", "Noise", "OK 0.0001 Abs"}));
               }),
               Press("OK"));
    EXPECT_TRUE(CUVEventDatabase().Records().isEmpty());
}

TEST(Logs, ADamagedLogIsReportedOnceAndLeftAlone)
{
    const QString sPath = CUVEventDatabase().sGetPath();
    const QByteArray damaged(2000, 'x');
    const auto log = [] { CUVEventDatabase().vAddTableRecord(CUVEventRecord("event")); };
    CAnalyst analyst;

    vWriteFile(sPath, damaged);
    analyst.Do(log, ExpectWarning(sPath + " cannot be used.\nThe file is damaged, or is no log.\n"));
    analyst.Do(log);
    EXPECT_EQ(Bytes(sPath), damaged);

    QFile::remove(sPath);
    analyst.Do(log);
    vWriteFile(sPath, damaged);
    analyst.Do(log, ExpectMessage(sPath));
}

TEST(Logs, ALogThatIsNoFileOfItsOwnIsReportedAndLeftAsItIs)
{
    const QString sPath = CUVEventDatabase().sGetPath();
    const auto log = [] { CUVEventDatabase().vAddTableRecord(CUVEventRecord("event")); };
    CAnalyst analyst;
    const QString sElsewhere = TempPath("elsewhere");
    vWriteFile(sElsewhere, "");
    const struct
    {
        std::function<void()> put;
        const char* pSaid;
    } cases[] = {{[&] { mkfifo(QFile::encodeName(sPath).constData(), 0600); }, "It is a pipe, not a file."},
                 {[&] { QFile::link(sElsewhere, sPath); }, "It is a link, not a file."},
                 {[&] { QFile::link(TempPath("nowhere"), sPath); }, "It is a link, not a file."}};
    for (const auto& [put, pSaid] : cases)
    {
        // A log that works again is reported again when it fails.
        QFile::remove(sPath);
        analyst.Do(log);
        QFile::remove(sPath);
        put();
        const QFileInfo before(sPath);
        analyst.Do(log, ExpectWarning(sPath + " cannot be used.\n" + pSaid));
        EXPECT_EQ(QFileInfo(sPath).isSymLink(), before.isSymLink()) << pSaid;
    }
    EXPECT_EQ(Bytes(sElsewhere), "");
    EXPECT_FALSE(QFileInfo::exists(TempPath("nowhere")));
}
