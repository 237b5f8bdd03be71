#include "framework/Clock.h"
#include "libs/processing/PeakFinder.h"
#include "libs/processing/Smoothing.h"
#include "libs/quantitation/Reading.h"
#include "libs/spectrum/ScanTables.h"
#include "support/device/Bench.h"
#include "support/spectrum/TestScans.h"

#include <gmock/gmock.h>

namespace
{

/// Scans of one sample on the simulated bench, over the model's default range every 0.5 nm (from 700 to 200 nm on
/// most), each with noise of its own.
std::vector<STestCurve> Scans(const SSample& sample, int iScans, const SBenchSetup& setup = {})
{
    CBench bench(setup);
    CClock::vSetRate(1e4);
    bench.vInsert(sample);
    const auto pInstrument = bench.pConnect();
    const CUVInstrParameters params = pInstrument->DefaultParameters();
    std::vector<STestCurve> scans(iScans);
    for (STestCurve& scan : scans)
        for (const SReading& reading : Measure(*pInstrument, params))
        {
            scan.x.push_back(reading.dX);
            scan.y.push_back(reading.dValue);
        }
    return scans;
}

STestCurve Smoothed(STestCurve curve)
{
    curve.y = SavitzkyGolay(curve.y, 15, 3).value();
    return curve;
}

const SPeakSettings kSettings{IntegMethod::Rectangular, 0, 0.01};

/// What one way of reporting a band gives: a figure that depends on where the band is bounded and, where it shows
/// them, the bounds.
struct SBandFigures
{
    double dFigure = kNoValue;
    std::optional<std::pair<double, double>> bounds;
};

using BandFigures = std::function<SBandFigures(const STestCurve&, double dBand)>;

struct SPath
{
    const char* pName;
    BandFigures figures;
    bool bKeptBySmoothing = true; ///< Smoothing keeps an area, but lowers a narrow band's apex.
};

/// Photometry's value of a scan: of the tallest peak whose apex lies within 10 nm of the band.
BandFigures Photometry(QuantType iType)
{
    return [iType](const STestCurve& curve, double dBand) {
        CMethodQuantParam quant;
        quant.m_iQuantType = iType;
        quant.m_dPeakApex = dBand;
        quant.m_peak = kSettings;
        return SBandFigures{dValueOfSpectrum(curve, quant)};
    };
}

/// Every way in which the program bounds a peak. The labels, the shaded selected peak and the automation's LetPeak
/// read the peak list of the scan; the pane, its copy and print, the text export, the report and its record print the
/// peak table; photometry measures the peak's area or its height above the chord between its bounds.
const SPath kPaths[] = {
    {"peak list",
     [](const STestCurve& curve, double dBand) {
         const auto pData = pTestScan("scan", curve);
         pData->iIntegrate(kSettings);
         const auto near = std::ranges::min(
             pData->PeakList(), {}, [&](const CPeak& peak) { return std::abs(pData->GetValue(peak.iApex).x - dBand); });
         return SBandFigures{near.dArea, std::pair{pData->GetValue(near.iStart).x, pData->GetValue(near.iEnd).x}};
     }},
    {"peak table",
     [](const STestCurve& curve, double dBand) {
         const auto pData = pTestScan("scan", curve);
         pData->iIntegrate(kSettings);
         const STextTable table = PeakTable(*pData, true);
         const auto row = std::ranges::min(
             table.rows, {}, [&](const QStringList& cells) { return std::abs(cells[2].toDouble() - dBand); });
         return SBandFigures{row[5].toDouble(), std::pair{row[1].toDouble(), row[3].toDouble()}};
     }},
    {"photometry by peak area", Photometry(QuantType::PeakArea)},
    {"photometry by peak height", Photometry(QuantType::PeakHeight), false},
};

TEST(PeakBounds, NeitherNoiseNorSmoothingMovesTheBoundsOrTheFiguresOfABand)
{
    // A holmium band on a flat tail, where smoothing leaves no noise to stop a bound; and the two bands of dichromate,
    // whose flat valley at 235 nm lies low beside a steep rise.
    const STestCurve holmium = Scans({SampleKind::Holmium}, 1).front();
    const std::vector<STestCurve> dichromate = Scans({SampleKind::Dichromate, 30}, 5);
    const struct
    {
        const char* pWhat;
        std::vector<STestCurve> scans;
        bool bSmoothed;
        double dBand;
        double dShare; ///< The most by which the figures may differ, as a share of the smallest.
    } cases[] = {
        {"holmium, and smoothed", {holmium, Smoothed(holmium)}, true, 640.5, 0.005},
        {"dichromate, five scans", dichromate, false, 257, 0.01},
        {"dichromate, five scans", dichromate, false, 350, 0.01},
        {"dichromate, and smoothed", {dichromate[0], Smoothed(dichromate[0])}, true, 257, 0.005},
        {"dichromate, and smoothed", {dichromate[0], Smoothed(dichromate[0])}, true, 350, 0.005},
    };
    for (const SPath& path : kPaths)
        for (const auto& [pWhat, scans, bSmoothed, dBand, dShare] : cases)
        {
            if (bSmoothed && !path.bKeptBySmoothing)
                continue;
            std::vector<SBandFigures> figures;
            for (const STestCurve& scan : scans)
                figures.push_back(path.figures(scan, dBand));
            const auto [lowest, highest] = std::ranges::minmax(figures, {}, &SBandFigures::dFigure);
            EXPECT_GT(lowest.dFigure, 0) << path.pName << ", " << pWhat << " at " << dBand;
            EXPECT_LE(highest.dFigure - lowest.dFigure, dShare * lowest.dFigure)
                << path.pName << ", " << pWhat << " at " << dBand << ": " << lowest.dFigure << " to "
                << highest.dFigure;
            for (const SBandFigures& other : figures)
                if (other.bounds)
                {
                    // A few points of 0.5 nm.
                    EXPECT_NEAR(other.bounds->first, figures.front().bounds->first, 1.5) << path.pName << ", " << pWhat;
                    EXPECT_NEAR(other.bounds->second, figures.front().bounds->second, 1.5)
                        << path.pName << ", " << pWhat;
                }
        }
}

/// How far a band's figures move on every model, as the guide states them: over five scans, and when the first scan is
/// smoothed by Savitzky-Golay 15/3.
TEST(PeakBounds, EveryModelsBandsMoveNoMoreThanTheGuideSays)
{
    struct SLimits
    {
        double dRepeated; ///< the most by which the areas of the scans may differ, as a share of the smallest
        /// The most by which smoothing may move the area, as a share; none where the guide names the band apart.
        std::optional<double> dSmoothed;
    };
    const auto limits = [](Model iModel, SampleKind iSample, double dBand) -> SLimits {
        if (iSample == SampleKind::Dichromate)
            return {0.004, 0.003};
        // Where these models' narrower bands stand on the overlapping tails of their neighbours, the smoothed curve
        // has no noise left that stops the bounds on those tails.
        if ((iModel == Model::Q2600 && (dBand == 278.1 || dBand == 333.4)) ||
            (bIsOneOf(iModel, {Model::Q8500, Model::Q9100}) && dBand == 333.4))
            return {0.007, std::nullopt};
        if (dBand == 640.5)
            return {0.007, iModel == Model::Q2600 ? 0.015 : 0.007};
        return {0.007, 0.10};
    };
    const auto peakAt = [](const CPeakList& peaks, const STestCurve& curve, double dBand) {
        const CPeak peak =
            std::ranges::min(peaks, {}, [&](const CPeak& found) { return std::abs(curve.x[found.iApex] - dBand); });
        EXPECT_NEAR(curve.x[peak.iApex], dBand, 2);
        return peak;
    };
    for (const SModel& model : Spectrophotometers())
        for (const unsigned uSeed : {1U, 5U})
            for (const SSample& sample : {SSample{SampleKind::Holmium}, SSample{SampleKind::Dichromate, 30}})
            {
                const std::vector<STestCurve> scans = Scans(sample, 5, {.iModel = model.iModel, .iSeed = uSeed});
                std::vector<CPeakList> found;
                for (const STestCurve& scan : scans)
                    found.push_back(CPeakFinder::Find(scan, kSettings));
                const STestCurve smoothed = Smoothed(scans.front());
                const CPeakList foundSmoothed = CPeakFinder::Find(smoothed, kSettings);
                for (const CPeakList& peaks : {found.front(), foundSmoothed})
                    for (std::size_t k = 1; k < peaks.size(); ++k)
                        EXPECT_LE(peaks[k - 1].iEnd, peaks[k].iStart) << "two bands share a stretch of curve";

                const std::vector<double> bands = sample.iKind == SampleKind::Holmium
                                                      ? std::vector(kHolmiumBands.begin(), kHolmiumBands.end())
                                                      : std::vector{257.0, 350.0};
                const auto [dLowest, dHighest] = std::ranges::minmax(scans.front().x);
                for (const double dBand : bands)
                {
                    if (dBand > dHighest || dBand < dLowest)
                        continue;
                    const SLimits bandLimits = limits(model.iModel, sample.iKind, dBand);
                    const std::string sWhat =
                        QString("%1, seed %2, band at %3").arg(model.sName).arg(uSeed).arg(dBand).toStdString();
                    const CPeak first = peakAt(found.front(), scans.front(), dBand);
                    std::vector<double> areas;
                    for (std::size_t k = 0; k < scans.size(); ++k)
                    {
                        const CPeak peak = peakAt(found[k], scans[k], dBand);
                        areas.push_back(peak.dArea);
                        EXPECT_NEAR(peak.iStart, first.iStart, 1) << sWhat << ", scan " << k;
                        EXPECT_NEAR(peak.iEnd, first.iEnd, 1) << sWhat << ", scan " << k;
                    }
                    const auto [dSmallest, dLargest] = std::ranges::minmax(areas);
                    EXPECT_LE(dLargest - dSmallest, bandLimits.dRepeated * dSmallest) << sWhat;
                    if (!bandLimits.dSmoothed)
                        continue;
                    const CPeak peak = peakAt(foundSmoothed, smoothed, dBand);
                    EXPECT_NEAR(peak.dArea, first.dArea, *bandLimits.dSmoothed * first.dArea) << sWhat << ", smoothed";
                    EXPECT_NEAR(peak.iStart, first.iStart, 1) << sWhat << ", smoothed";
                    EXPECT_NEAR(peak.iEnd, first.iEnd, 1) << sWhat << ", smoothed";
                }
            }
}

} // namespace
