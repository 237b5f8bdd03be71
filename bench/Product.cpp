// The running program with the largest document open: how long each command leaves the window without a sign of life,
// and how much memory the document takes.

#include "app/MainFrame.h"
#include "app/Vantrel.h"
#include "framework/File.h"
#include "framework/LongWork.h"
#include "libs/method/UVMethod.h"
#include "libs/spectrum/UVWaveData.h"
#include "modes/scan/RunFile.h"
#include "modes/wave/UVWaveDoc.h"
#include "program/Install.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <random>

using namespace std::chrono_literals;

namespace
{
constexpr int kSpectra = 99;
constexpr int kPoints = 44000;

/// Spectrum number iIndex of a run: a band over noise, from 1080 nm down in steps of 0.02 nm.
void vFillSpectrum(CUVWaveData& spectrum, int iIndex, int iPoints, std::mt19937& random)
{
    std::normal_distribution noise(0.0, 0.0005);
    std::vector<double> x(iPoints);
    std::vector<double> y(iPoints);
    for (int i = 0; i < iPoints; ++i)
    {
        x[i] = 1080 - i * 0.02;
        y[i] = (0.2 + double(iIndex) / 120) * std::exp(-std::pow((i - 20000) / 6000.0, 2)) + noise(random);
    }
    spectrum.m_run = CUVMethod().RunConditions();
    spectrum.m_sName = QString("Sample %1").arg(iIndex + 1);
    spectrum.vSetXPrecision(2);
    spectrum.vSetPoints(std::move(x), std::move(y), YMode::Absorbance);
}

/// The documents that the commands are measured on.
enum class Document
{
    Largest,   ///< 99 spectra of 44,000 points.
    LongNamed, ///< One spectrum of 44,000 points, whose name and comment are a million characters each.
};

void vWriteDocument(const QString& sPath, Document document)
{
    std::mt19937 random(1);
    std::vector<CUVWaveData> spectra(document == Document::Largest ? kSpectra : 1);
    CScanDataList list;
    for (CUVWaveData& spectrum : spectra)
    {
        vFillSpectrum(spectrum, int(list.size()), kPoints, random);
        list.push_back(&spectrum);
    }
    if (document == Document::LongNamed)
    {
        spectra[0].m_sName = 'A' + QString(1'000'000, 'x') + 'Z';
        spectra[0].m_sComment = QString(1'000'000, 'c');
    }
    vWriteFile(sPath, [&](QIODevice& out) {
        if (!MakeRunFile(list).bWrite(out))
            throw CFileException(CFileException::Cause::WriteFailed, sPath, out.errorString());
    });
}

double dAllocatedMB()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1e6;
}

class CRunningProgram
{
public:
    CRunningProgram()
    {
        vInstallProgram(m_app);
        m_app.m_hooks.connectInstruments = nullptr;
        m_app.InitInstance();
        m_app.pGetMainFrame()->showNormal();
        m_app.pGetMainFrame()->resize(1500, 900);
        Printer().setOutputFileName(m_folder.filePath("printed.pdf"));
        for (const Document document : {Document::Largest, Document::LongNamed})
            vWriteDocument(sPath(document), document);
        vSettle();
        QObject::connect(
            &m_heartbeat, &QTimer::timeout, &m_heartbeat, [this] { vBeat(); }, Qt::QueuedConnection);
        m_heartbeat.start(5);
    }

    QString sPath(Document document) const
    {
        return m_folder.filePath(document == Document::Largest ? "largest.UDS" : "long.UDS");
    }

    /// The longest time, in seconds, in which the action and the repaint after it neither dispatch nor show progress.
    /// Every dialog is answered with its default button; a file dialog with the filter at that position.
    double dLongestStall(const std::function<void()>& action, int iFilter = 0)
    {
        m_iFilter = iFilter;
        std::chrono::duration<double> longest{};
        {
            const std::jthread watcher([&](std::stop_token stop) {
                auto lastSign = std::chrono::steady_clock::now();
                for (int iSigns = 0; !stop.stop_requested(); std::this_thread::sleep_for(1ms))
                {
                    const auto now = std::chrono::steady_clock::now();
                    longest = std::max<decltype(longest)>(longest, now - lastSign);
                    if (const int iNow = m_iBeats + iProgressFrames(); std::exchange(iSigns, iNow) != iNow)
                        lastSign = now;
                }
            });
            action();
            vSettle();
        }
        return longest.count();
    }

private:
    static void vSettle() { bSleep(100ms); }

    void vBeat()
    {
        ++m_iBeats;
        auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!pDialog || pDialog->inherits("QProgressDialog") || pDialog->property("answered").toBool())
            return;
        pDialog->setProperty("answered", true);
        if (qobject_cast<QFileDialog*>(pDialog))
        {
            auto* pFilters = pDialog->findChild<QComboBox*>("fileTypeCombo");
            pFilters->setCurrentIndex(m_iFilter);
            emit pFilters->activated(m_iFilter);
            pDialog->findChild<QLineEdit*>("fileNameEdit")
                ->setText(m_folder.filePath(QString("saved%1").arg(m_iBeats.load())));
        }
        const QPointer pAlive(pDialog);
        pDialog->inherits("QPrintDialog") ? pDialog->done(QDialog::Accepted) : pDialog->accept();
        if (pAlive && pAlive->isVisible())
            pAlive->reject();
    }

    QTemporaryDir m_folder;
    CVantrel m_app;
    QTimer m_heartbeat;
    std::atomic<int> m_iBeats = 0;
    int m_iFilter = 0;
};

void stall_open(benchmark::State& state, Document document)
{
    CRunningProgram program;
    for ([[maybe_unused]] auto pass : state)
    {
        const double dBefore = dAllocatedMB();
        state.SetIterationTime(program.dLongestStall([&] { theApp().OpenDocumentFile(program.sPath(document)); }));
        state.counters["document_MB"] = dAllocatedMB() - dBefore;
    }
}

/// The command on a document, after the command that prepares it, if any.
void stall(benchmark::State& state, Document document, Command id, int iFilter = 0, std::optional<Command> before = {})
{
    CRunningProgram program;
    const auto run = [&](Command command) {
        return [&state, command] {
            if (!theApp().pGetMainFrame()->bRunCommand(command))
                state.SkipWithError("the command is disabled");
        };
    };
    program.dLongestStall([&] { theApp().OpenDocumentFile(program.sPath(document)); });
    if (before)
        program.dLongestStall(run(*before));
    for ([[maybe_unused]] auto pass : state)
        state.SetIterationTime(program.dLongestStall(run(id), iFilter));
}

/// One accumulation window that runs of one spectrum each arrive in, as on a long day: what it takes once it holds 99
/// of them, and after 500, when it has dropped the oldest 401.
void accumulate_500_runs(benchmark::State& state)
{
    constexpr int kPointsEach = 4000;
    CRunningProgram program;
    std::mt19937 random(1);
    for ([[maybe_unused]] auto pass : state)
    {
        CUVWaveDoc window;
        const double dBefore = dAllocatedMB();
        for (int iRun = 0; iRun < 500; ++iRun)
        {
            CUVWaveDoc run;
            auto pSpectrum = std::make_unique<CUVWaveData>();
            vFillSpectrum(*pSpectrum, iRun, kPointsEach, random);
            run.AddSpectrum(std::move(pSpectrum));
            window.vAccumulate(run);
            if (iRun + 1 == CUVWaveDoc::kMaxSpectra)
                state.counters["MB_at_99_runs"] = dAllocatedMB() - dBefore;
        }
        state.counters["MB_at_500_runs"] = dAllocatedMB() - dBefore;
        state.counters["data_at_500_runs"] = window.DataVector().GetSize();
    }
}

void vRegister(const QString& sName, auto... arguments)
{
    benchmark::RegisterBenchmark(qPrintable("stall/" + sName), arguments...)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(accumulate_500_runs)->Iterations(1)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool g_bRegistered = [] {
    using enum Command;
    using enum Document;
    const auto sName = [](Command id) {
        return QString(CommandInfo(id).pText).remove('&').remove("...").replace(' ', '_');
    };
    const char* const aFormats[] = {"native", "JCAMP", "text", "Type1", "Type2", "metafile"};
    vRegister("Open", stall_open, Largest);
    for (const Command id :
         {Save,           Copy,    Print,      PrintPreview, Report,     Properties,       EditSampleComment,
          VisibleSpectra, Smooth,  Derivative, FindPeaks,    Arithmetic, AveragedSpectrum, SummarizedSpectrum,
          OverlayData,    Stack,   Tile,       Autoscale,    Grid,       DataTable,        PeakTable,
          Close,          CloseAll})
        vRegister(sName(id), stall, Largest, id, 0, std::nullopt);
    vRegister("Reset_after_Smooth", stall, Largest, ResetData, 0, Smooth);
    vRegister("Overlay_after_Stack", stall, Largest, Overlay, 0, Stack);
    for (int iFilter = 0; const char* pFormat : aFormats)
        vRegister(QString("Save_As_") + pFormat, stall, Largest, SaveAs, iFilter++, std::nullopt);

    // A name and a comment that a file brings are laid out in the window, its lists, its dialogs and its pages, and
    // are written whole into every export.
    vRegister("long_name/Open", stall_open, LongNamed);
    for (const Command id : {Copy, Print, PrintPreview, Properties, EditSampleComment, DataTable})
        vRegister("long_name/" + sName(id), stall, LongNamed, id, 0, std::nullopt);
    for (int iFilter = 0; const char* pFormat : aFormats)
        vRegister(QString("long_name/Save_As_") + pFormat, stall, LongNamed, SaveAs, iFilter++, std::nullopt);
    return true;
}();
} // namespace
