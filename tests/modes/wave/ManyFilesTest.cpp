#include "app/KeptRuns.h"
#include "app/Vantrel.h"
#include "framework/MDIFrameWnd.h"
#include "framework/Profile.h"
#include "support/wave/WaveWindow.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>

namespace
{
/// Files whose long histories are done again as each is read, so that together they take a noticeable time.
class ManyFiles : public WaveWindow
{
protected:
    static QStringList SlowFiles()
    {
        constexpr int kFiles = 12;
        const auto pLong = pTestScan("slow", STestCurve::Of([](double x) { return std::sin(x / 50); }, 1, 601));
        QDir().mkpath(TempPath("in"));
        const QString sFirst =
            Write("in/slow 1.UDS", ToProcess({pLong.get()}, QStringList(8, "Median Smoothed, 101, 100")));
        QStringList paths{sFirst};
        for (int i = 2; i <= kFiles; ++i)
        {
            paths << TempPath("in/slow " + QString::number(i) + ".UDS");
            QFile::copy(sFirst, paths.back());
        }
        return paths;
    }

    static int iFilesIn(const QString& sFolder)
    {
        return static_cast<int>(QDir(TempPath(sFolder)).entryList(QDir::Files).size());
    }
};
} // namespace

TEST_F(ManyFiles, EveryCommandThatTakesManyFilesReadsThemInTurnsThatCanBeCancelled)
{
    const QStringList paths = SlowFiles();
    QDir().mkpath(TempPath("out"));
    CProfile("Settings").vSet("FileConvPath", TempPath("out"));
    // The analyst leaves progress alone; this presses its Cancel as soon as it comes up, between two files.
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout, [] {
        if (auto* pProgress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
            pProgress->cancel();
    });
    canceller.start(1);
    const struct
    {
        const char* pszCommand;
        std::function<void()> run;
        std::function<int()> iRead;
    } commands[] = {
        {"Open", [&] { analyst.Run(Command::Open, ChooseFiles(paths)); },
         [this] { return static_cast<int>(WindowTitles().size()); }},
        {"drop",
         [&] {
             QMimeData data;
             QList<QUrl> urls;
             for (const QString& sPath : paths)
                 urls << QUrl::fromLocalFile(sPath);
             data.setUrls(urls);
             // As the program's start does.
             MainFrame().setAcceptDrops(true);
             analyst.Do([&] {
                 QDragEnterEvent enter({50, 50}, Qt::CopyAction, &data, Qt::LeftButton, {});
                 QCoreApplication::sendEvent(&MainFrame(), &enter);
                 QDropEvent drop({50, 50}, Qt::CopyAction, &data, Qt::LeftButton, {});
                 QCoreApplication::sendEvent(&MainFrame(), &drop);
             });
             // The files are opened later, so that the program that dropped them need not wait.
             analyst.WaitUntil([this] { return !WindowTitles().isEmpty(); });
         },
         [this] { return static_cast<int>(WindowTitles().size()); }},
        {"Plot Spectra",
         [&] {
             UsePdfPrinter(TempPath("out/plot.pdf"));
             analyst.Run(Command::PlotSpectra, Press("Select File"), ChooseFiles(paths), Press("Print"), Escape());
         },
         [] { return iFilesIn("out"); }},
        {"Files Conversion",
         [&] {
             analyst.Run(Command::FilesConversion, Press("Select File"), ChooseFiles(paths), Press("Convert Files"),
                         ExpectMessage("It is overwritten", "Yes"), Press("Close"));
         },
         [] { return iFilesIn("out"); }},
        {"Open All of the runs that a crash left",
         [&] {
             std::vector<SKeptRun> runs;
             for (const QString& sPath : paths)
                 runs.push_back(KeptRunOf(sPath, false));
             CKeptRunsDlg offer(runs, [](const SKeptRun& run) { return theApp().OpenDocumentFile(run.sPath); });
             offer.vOpenAll();
             EXPECT_EQ(std::ssize(offer.Runs()) + std::ssize(WindowTitles()), std::ssize(paths)) << "the rest are kept";
         },
         [this] { return static_cast<int>(WindowTitles().size()); }},
        // Last, as it leaves a changed window.
        {"Overlay from the files",
         [&] {
             Open(Write("tea.UDS", *pTea()));
             analyst.Run(Command::OverlayData, Press("From the files..."), ChooseFiles(paths), Press("Close"));
         },
         [this] { return Doc().GetSize() - 1; }},
    };
    for (const auto& command : commands)
    {
        SCOPED_TRACE(command.pszCommand);
        analyst.Run(Command::CloseAll);
        QDir(TempPath("out")).removeRecursively();
        QDir().mkpath(TempPath("out"));
        command.run();
        EXPECT_GT(command.iRead(), 0);
        EXPECT_LT(command.iRead(), std::ssize(paths));
    }
}
