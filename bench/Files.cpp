#include "framework/File.h"
#include "libs/files/UVProcScanFile.h"
#include "libs/method/UVMethod.h"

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

} // namespace

BENCHMARK(open_native)->Unit(benchmark::kMillisecond)->UseRealTime();
