#include "framework/File.h"
#include "libs/files/UVProcScanFile.h"
#include "libs/legacy/LegacyLines.h"
#include "libs/method/UVMethod.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <random>

namespace
{

/// Reads and verifies the largest file: 99 spectra of 44,000 points.
void open_native(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString sPath = folder.filePath("largest.UDS");
    {
        std::mt19937_64 random(1);
        CUVProcScanFile file{CMasterDirObj(FileType::Wavelength)};
        file.m_scans.assign(99, {{.m_run = CUVMethod().RunConditions().ToRunObj()}, CDispParamObj()});
        for (SStoredScan& scan : file.m_scans)
            std::generate_n(std::back_inserter(scan.m_data.m_y), 44000,
                            [&] { return std::generate_canonical<double, 53>(random); });
        vWriteFile(sPath, [&](QIODevice& device) { benchmark::DoNotOptimize(file.bWrite(device)); });
    }

    for (auto _ : state)
    {
        const CUVProcScanFile file(*pOpenFile(sPath));
        if (!file.bIsGood() || file.iGetNumScans() != 99)
            state.SkipWithError("the file was refused");
    }
}

/// A text of the Q-9100 with that many points, one to a line.
QByteArray OlderText(qsizetype iPoints)
{
    QByteArray text = "Q-9100 WAVELENGTH SCAN\nName=Tea\nComment=\nDate=09:30:00, 03/14/1998\nSerial=0815-007\n"
                      "ROM=2.10\nDataMode=1\nSlit=2\nSpeed=400\n[Data]\n";
    for (qsizetype i = 0; i < iPoints; ++i)
        text += QByteArray::number(1000000 - i) + ',' + QByteArray::number(0.001 * double(i % 1000), 'f', 4) + '\n';
    return text + "[End]\n";
}

/// Reads the largest text that an older instrument can have written, and refuses one of three million points.
void open_older_text(benchmark::State& state, qsizetype iPoints)
{
    QByteArray text = OlderText(iPoints);
    for (auto _ : state)
    {
        QBuffer buffer(&text);
        buffer.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(CLegacyScanFile::bIsValid(buffer, LegacyLine::Q91, LegacyKind::Wavelength));
    }
}

} // namespace

BENCHMARK_CAPTURE(open_older_text, largest, CLegacyScanFile::kMaxPoints)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_older_text, refused, 3'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(open_native)->Unit(benchmark::kMillisecond)->UseRealTime();
