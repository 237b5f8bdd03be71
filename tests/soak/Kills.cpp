#include "soak/Soak.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
/// Has a copy of this process, with all its documents, do the work, and kills it after that long. Without a time it is
/// left to finish. Gives how long it lived.
std::chrono::nanoseconds RunInCopy(const std::function<void()>& work, std::optional<std::chrono::nanoseconds> killAfter)
{
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t copy = fork();
    if (copy == 0)
    {
        close(ends[1]);
        work();
        _exit(0);
    }
    close(ends[1]);
    // The read ends when the copy has closed its end, and so is under way.
    char cNone = 0;
    EXPECT_EQ(read(ends[0], &cNone, 1), 0);
    close(ends[0]);

    const auto start = std::chrono::steady_clock::now();
    if (killAfter && copy > 0)
    {
        std::this_thread::sleep_for(*killAfter);
        kill(copy, SIGKILL);
    }
    EXPECT_EQ(waitpid(copy, nullptr, 0), copy);
    return std::chrono::steady_clock::now() - start;
}
} // namespace

// However a save is cut short, the file is the old one or the new one.
TEST_F(Soak, KillsWhileSaving)
{
    vStart({.bForClient = true});
    analyst.Improvise(CMonkey::vAgree);
    // A file tells when it was saved.
    CClock::vSetRate(0);
    const auto corpus = Corpus();

    for (int i = 0; i < iCount;)
    {
        const auto [sExtension, paths] = dice.Pick(corpus);
        const QString sSound = dice.Pick(paths);
        vBegin(sSound);
        vDropWindows();
        vWriteFile(TempPath("open." + sExtension), Bytes(sSound));
        CDocument* pDocument = theApp().OpenDocumentFile(TempPath("open." + sExtension));
        ASSERT_TRUE(pDocument);

        // Not every kind of document can be saved. Twice, because the first save may change it.
        const QString sTarget = TempPath("target." + sExtension);
        if (!pDocument->OnSaveDocument(sTarget) || !pDocument->OnSaveDocument(sTarget))
            continue;
        const auto save = [&] { pDocument->OnSaveDocument(sTarget); };
        const std::chrono::nanoseconds saving = RunInCopy(save, std::nullopt);
        const QByteArray newFile = Bytes(sTarget);
        const QByteArray oldFile = "The file that was here before.\n";

        vWriteFile(sTarget, oldFile);
        // It saves again and again, so the kill always comes during a save.
        RunInCopy(
            [&] {
                for (;;)
                    save();
            },
            saving * dice.iBelow(1000) / 1000);
        const QByteArray found = Bytes(sTarget);
        EXPECT_TRUE(found == oldFile || found == newFile) << sSound.toStdString();
        ++figures[found == oldFile ? "old file whole" : found == newFile ? "new file whole" : "file broken"];
        ++figures["kills"];
        ++i;
    }
}
