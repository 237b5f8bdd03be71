// Processing and export of the largest document: 99 spectra of 44,000 points.

#include "framework/File.h"
#include "libs/processing/FilterSteps.h"
#include "libs/processing/StepText.h"
#include "libs/spectrum/ScanExport.h"
#include "libs/spectrum/UVWaveData.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <numeric>
#include <random>

namespace
{

constexpr int kSpectra = 99;
constexpr int kPoints = 44000;

/// One broad band of a different height in each spectrum, with noise.
struct SDocument
{
    explicit SDocument(int iPoints) : spectra(kSpectra)
    {
        std::mt19937 random(1);
        std::normal_distribution noise(0.0, 0.002);
        std::vector<double> x(iPoints);
        std::iota(x.begin(), x.end(), 0);
        for (CUVWaveData& spectrum : spectra)
        {
            const double dHeight = 0.2 + static_cast<double>(dataSets.size()) / 120;
            std::vector<double> y;
            for (const double dX : x)
                y.push_back(dHeight * std::exp(-std::pow((dX * kPoints / iPoints - 20000) / 6000, 2)) + noise(random));
            spectrum.vSetPoints(x, std::move(y), YMode::Absorbance);
            spectrum.m_display.iAbsDecimals = 4;
            dataSets.push_back(&spectrum);
        }
    }

    std::vector<CUVWaveData> spectra;
    std::vector<CUVScanData*> dataSets;
};

void Filter(benchmark::State& state, const std::shared_ptr<const CFilterStep>& pStep, int iPoints)
{
    SDocument document(iPoints);
    for ([[maybe_unused]] auto pass : state)
    {
        if (!bApplyToAll(document.dataSets, pStep))
            state.SkipWithError("the step failed");
        state.PauseTiming();
        for (CUVWaveData& spectrum : document.spectra)
            spectrum.vResetData();
        state.ResumeTiming();
    }
}

void FindPeaks(benchmark::State& state, int iPoints)
{
    const SDocument document(iPoints);
    for ([[maybe_unused]] auto pass : state)
        vIntegrateAll(document.dataSets, {IntegMethod::Trapezoid, 0, 0.05});
}

void ExportText(benchmark::State& state, int iPoints)
{
    const SDocument document(iPoints);
    const CScanDataList spectra(document.dataSets.begin(), document.dataSets.end());
    const QTemporaryDir folder;
    for ([[maybe_unused]] auto pass : state)
        vWriteFile(folder.filePath("all.txt"),
                   [&](QIODevice& out) { vWriteASCII(out, AsciiLayout::Type2, spectra, {}); });
}

/// Each runs again on a quarter of the points, which shows how the cost grows.
bool bRegister(const std::string& sName, auto work, auto... arguments)
{
    for (const auto& [sRun, iPoints] : {std::pair{sName, kPoints}, {"quarter/" + sName, kPoints / 4}})
        benchmark::RegisterBenchmark(sRun.c_str(), work, arguments..., iPoints)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}

/// The most that a file may ask to be done again when it is read, each in one kind of step at the widest window that
/// its dialog allows, on a spectrum of the points that the bound leaves it. Every kind should take about as long, and
/// opening such a file must leave the program free within a few tenths of a second.
void ReplayLongestHistory(benchmark::State& state, const std::shared_ptr<const CFilterStep>& pStep, bool bEvenX)
{
    constexpr int kReplayedPoints = 1001;
    SDocument document(kReplayedPoints);
    CUVWaveData& spectrum = document.spectra.front();
    if (!bEvenX)
    {
        const SCurve curve = spectrum.Curve();
        std::vector<double> x(curve.x.begin(), curve.x.end());
        for (std::size_t i = 1; i < x.size(); i += 2)
            x[i] += 0.25;
        spectrum.vSetPoints(std::move(x), {curve.y.begin(), curve.y.end()}, YMode::Absorbance);
    }
    const qint64 iSteps = std::max<qint64>(1, kMostReplayWork / pStep->iWork(spectrum.Curve()));
    const bool bIsDerivative = dynamic_cast<const CDerivativeStep*>(pStep.get()) != nullptr;
    for ([[maybe_unused]] auto pass : state)
    {
        for (qint64 i = 0; i < iSteps; ++i)
        {
            if (!spectrum.bApplyStep(pStep))
                return state.SkipWithError("the step failed");
            // A derivative is taken once; the rest of the history would be other steps on it.
            if (bIsDerivative)
                spectrum.vResetData();
        }
        state.PauseTiming();
        spectrum.vResetData();
        state.ResumeTiming();
    }
    state.counters["steps"] = static_cast<double>(iSteps);
}

bool bRegisterReplays()
{
    using enum SmoothFunction;
    const int iTimes = SFilterLimits::kMostTimes;
    const int iPoints = SFilterLimits::kMostPoints;
    const struct
    {
        const char* pszName;
        std::shared_ptr<const CFilterStep> pStep;
        bool bEvenX = true;
    } replays[] = {
        {"savitzky_golay", pMakeSmoothStep(SavitzkyGolay, iTimes, iPoints, SFilterLimits::kMostOrder)},
        {"mean", pMakeSmoothStep(Mean, iTimes, iPoints, 0)},
        {"median", pMakeSmoothStep(Median, iTimes, iPoints, 0)},
        {"gaussian",
         pMakeSmoothStep(Gaussian, SFilterLimits::kMostGaussianTimes, SFilterLimits::kMostGaussianPoints, 0)},
        {"derivative", std::make_shared<CDerivativeStep>(iPoints, 1, SFilterLimits::kMostOrder)},
        {"derivative_uneven_x", std::make_shared<CDerivativeStep>(iPoints, 1, SFilterLimits::kMostOrder), false},
        {"derivative_uneven_x_5", std::make_shared<CDerivativeStep>(5, 1, 2), false},
    };
    for (const auto& replay : replays)
        benchmark::RegisterBenchmark((std::string("replay_longest_history/") + replay.pszName).c_str(),
                                     ReplayLongestHistory, replay.pStep, replay.bEvenX)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}
const bool bReplaysRegistered = bRegisterReplays();

const bool bRegistered = bRegister("smooth_sg_25", Filter, std::make_shared<CSGSmoothStep>(1, 25, 3)) &&
                         bRegister("smooth_median_25", Filter, std::make_shared<CMedianSmoothStep>(1, 25)) &&
                         bRegister("derivative_25", Filter, std::make_shared<CDerivativeStep>(25, 2, 3)) &&
                         bRegister("find_peaks", FindPeaks) && bRegister("export_text", ExportText);

} // namespace
