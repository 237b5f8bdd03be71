#include "framework/Printing.h"
#include "libs/method/UVMethod.h"
#include "libs/quantitation/PhotLists.h"
#include "modes/photometry/PhotometryReport.h"
#include "modes/photometry/UVPhotometryDoc.h"

#include <QBuffer>
#include <QPrinter>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

/// The file of a full sample table, with concentrations on a cubic curve, statistics and comments.
QByteArray LargestRun()
{
    CUVMethod method;
    method.m_instr.m_iMeasMode = MeasMode::Photometry;
    method.m_instr.m_bUseSampleTable = method.m_report.m_bSampleComment = true;
    method.m_quant = {.m_iCalibType = CalibType::Third, .m_bStatistics = true};
    for (const double dConc : {0, 1, 2, 4, 8, 12})
        method.m_quant.m_standards.push_back({.m_dConc = dConc, .m_bManual = true, .m_dValue = std::atan(dConc / 10)});

    CPhotometryRun run(method, method.RunConditions());
    for (int iNumber = 1; iNumber <= CUVSampleTable::kMaxSamples; ++iNumber)
    {
        const int iSample = run.m_unknowns.iAddSample(iNumber, {"Sample " + QString::number(iNumber), "filtered"});
        run.m_unknowns.vSetReadings(iSample, 0, {iNumber / 6000.0});
    }
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    run.vWrite(file);
    return file.data();
}

struct SReportPages : CPrintable
{
    explicit SReportPages(CUVPhotometryDoc& document) : report(document) {}
    void OnPrint(QPainter& painter, CPrintInfo& info) override { report.vPrintReportPage(painter, info); }

    CPhotometryReport report;
};

void photometry_open(benchmark::State& state)
{
    const QByteArray file = LargestRun();
    CUVPhotometryDoc document;
    for (auto _ : state)
        document.vLoadBytes(file);
}

/// Paints the next screenful of the list.
void photometry_scroll(benchmark::State& state)
{
    CUVPhotometryDoc document;
    document.vLoadBytes(LargestRun());
    CUVUnknownList list;
    list.vSetRun(&document.Run());
    list.resize(800, 600);
    list.show();
    QScrollBar& bar = *list.TableView().verticalScrollBar();
    for (auto _ : state)
    {
        bar.setValue((bar.value() + bar.pageStep()) % (bar.maximum() + 1));
        benchmark::DoNotOptimize(list.grab());
    }
}

void photometry_export(benchmark::State& state)
{
    CUVPhotometryDoc document;
    document.vLoadBytes(LargestRun());
    for (auto _ : state)
        benchmark::DoNotOptimize(document.sGetText(ResultForm::Export));
}

/// Counts the pages, about 140, and prints them to a PDF.
void photometry_report(benchmark::State& state)
{
    CUVPhotometryDoc document;
    document.vLoadBytes(LargestRun());
    const QTemporaryDir folder;
    QPrinter& printer = Printer();
    printer.setOutputFileName(folder.filePath("report.pdf"));
    for (auto _ : state)
        if (SReportPages pages(document); !bRunPages(pages, {}, printer))
            state.SkipWithError("the report was not printed");
}

} // namespace

BENCHMARK(photometry_open)->Unit(benchmark::kMillisecond);
BENCHMARK(photometry_scroll)->Unit(benchmark::kMillisecond);
BENCHMARK(photometry_export)->Unit(benchmark::kMillisecond);
BENCHMARK(photometry_report)->Unit(benchmark::kMillisecond);
