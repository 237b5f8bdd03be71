#include "libs/processing/PeakFinder.h"

#include "libs/utility/NumberText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <tuple>

namespace
{

std::vector<double> Averaged(CValueSpan y, int iPoints)
{
    const int iSize = static_cast<int>(y.size());
    std::vector<double> result(y.size());
    for (int i = 0; i < iSize; ++i)
    {
        const int iFirst = std::max(0, i - iPoints / 2);
        const int iEnd = std::min(iSize, i + iPoints / 2);
        result[i] = std::accumulate(y.begin() + iFirst, y.begin() + iEnd, 0.0) / (iEnd - iFirst);
    }
    return result;
}

/// The indexes of valley, peak, valley, ..., valley, where each differs from the next by at least `dSwing`.
/// Without a peak there is one valley.
std::vector<int> TurningPoints(CValueSpan y, double dSwing)
{
    const int iSize = static_cast<int>(y.size());
    std::vector<int> points;
    for (int i = 0;;)
    {
        int iValley = i;
        for (double dLowest = y[i]; i < iSize && y[i] - dLowest < dSwing; ++i)
            if (y[i] < dLowest)
                dLowest = y[iValley = i];
        points.push_back(iValley);
        if (i == iSize)
            return points;

        int iPeak = i;
        for (double dHighest = y[i]; i < iSize && dHighest - y[i] < dSwing; ++i)
            if (y[i] > dHighest)
                dHighest = y[iPeak = i];
        if (i == iSize)
            return points;
        points.push_back(iPeak);
    }
}

/// Moves each turning point to the extreme of the unaveraged values near it, without passing its neighbours.
void vLocate(std::vector<int>& points, CValueSpan y, int iReach)
{
    for (std::size_t k = 0; k < points.size(); ++k)
    {
        const int iLowest = k > 0 ? points[k - 1] + 1 : 0;
        const int iLimit = k + 1 < points.size() ? points[k + 1] : static_cast<int>(y.size());
        const auto first = y.begin() + std::max(iLowest, points[k] - iReach);
        const auto last = y.begin() + std::min(iLimit, points[k] + iReach + 1);
        const auto extreme = k % 2 == 1 ? std::max_element(first, last) : std::min_element(first, last);
        points[k] = static_cast<int>(extreme - y.begin());
    }
}

/// The last index before `iLimit` up to which the value at `i` repeats.
int iEndOfPlateau(CValueSpan y, int i, int iLimit)
{
    while (i + 1 < iLimit && y[i + 1] == y[i])
        ++i;
    return i;
}

/// The scatter of the values from point to point, as a standard deviation: the median of the second differences,
/// which the smooth course of a band hardly touches, scaled to that of white noise. Zero for fewer than 3 points.
double dNoiseOf(CValueSpan y)
{
    if (y.size() < 3)
        return 0;
    // A few thousand differences, spread over the whole curve, give the median to a few per cent.
    constexpr std::size_t kMostDifferences = 4096;
    const std::size_t nStride = (y.size() - 2 + kMostDifferences - 1) / kMostDifferences;
    std::vector<double> differences;
    differences.reserve(kMostDifferences);
    for (std::size_t i = 0; i + 2 < y.size(); i += nStride)
        differences.push_back(std::abs(y[i] - 2 * y[i + 1] + y[i + 2]));
    const auto middle = differences.begin() + std::ssize(differences) / 2;
    std::ranges::nth_element(differences, middle);
    // For normal noise of deviation s, a second difference has the deviation s√6, and its median magnitude is
    // 0.6745 times that.
    return *middle / (0.6745 * std::sqrt(6.0));
}

/// The share of a band's height above its baseline within which a bound counts as on the baseline, however smooth
/// the curve. A Gaussian band keeps about 98.6 % of its area above the chord between such bounds.
constexpr double kFootShare = 0.005;

/// The points nearest the apex, between `iFirst` and `iLast`, of the lower convex hull of the curve there. The chord
/// between them lies on or below every point that it spans.
std::pair<int, int> HullUnder(SCurve curve, int iFirst, int iApex, int iLast)
{
    // Seen in the order of rising X the lower hull turns left; a falling X mirrors the turn.
    const double dSense = bFalls(curve.x) ? -1 : 1;
    const auto bTurnsUp = [&](int i, int j, int k) {
        const CDoublePt a = curve.At(i), b = curve.At(j), c = curve.At(k);
        return dSense * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) >= 0;
    };
    std::vector<int> hull;
    hull.reserve(iLast - iFirst + 1);
    for (int k = iFirst; k <= iLast; ++k)
    {
        // Points on a straight stretch stay, so that a band on an exactly flat baseline starts where it leaves it.
        while (hull.size() >= 2 && !bTurnsUp(hull[hull.size() - 2], hull.back(), k))
            hull.pop_back();
        hull.push_back(k);
    }
    // A flat top lies on the hull too; the apex is never a bound.
    return {*(std::ranges::lower_bound(hull, iApex) - 1), *std::ranges::upper_bound(hull, iApex)};
}

/// Where the band around `iApex` meets its baseline, searched between `iFirst` and `iLast`: the points beside its
/// neighbouring peaks. The baseline is the chord beneath the band that touches the curve on both sides, so that it
/// never cuts through the band. Where it touches the curve the area does not change, to first order, when the bound
/// moves by a point, so noise that moves the lowest point of a flat valley does not tilt it; that touch can lie a
/// little beyond the valley. On a flat tail the chord would reach out to whichever point the noise, or a slow drift
/// that smoothing leaves, has made lowest; so each bound first moves in to the point nearest the apex that lies within
/// `dNoise`, or within `kFootShare` of the band's height, of the chord, and the chord is then drawn again beneath the
/// band between the new bounds. Moving in only once keeps the bounds from climbing the flanks of the band.
std::pair<int, int> Footing(SCurve curve, int iFirst, int iApex, int iLast, double dNoise)
{
    const auto [iStart, iEnd] = HullUnder(curve, iFirst, iApex, iLast);
    const double dSlope = (curve.y[iEnd] - curve.y[iStart]) / (curve.x[iEnd] - curve.x[iStart]);
    const auto dAboveChord = [&](int i) {
        return curve.y[i] - curve.y[iStart] - dSlope * (curve.x[i] - curve.x[iStart]);
    };
    const double dTolerance = std::max(dNoise, kFootShare * dAboveChord(iApex));
    const auto bOnBaseline = [&](int i) { return dAboveChord(i) <= dTolerance; };
    int iNewStart = iApex - 1;
    while (iNewStart > iStart && !bOnBaseline(iNewStart))
        --iNewStart;
    int iNewEnd = iApex + 1;
    while (iNewEnd < iEnd && !bOnBaseline(iNewEnd))
        ++iNewEnd;
    if (iNewStart == iStart && iNewEnd == iEnd)
        return {iStart, iEnd};
    return HullUnder(curve, iNewStart, iApex, iNewEnd);
}

void vFindInPiece(SCurve piece, int iOffset, const SPeakSettings& settings, CPeakList& peaks)
{
    const int iPoints = 1 << std::clamp(settings.iSensitivity, 0, CPeakFinder::iGetNumbSensitivityStrings() - 1);
    // A band of exactly the threshold's height counts, whichever way its subtraction was rounded.
    const double dSwing = std::max(settings.dThreshold * (1 - 1e-9), std::numeric_limits<double>::min());

    std::vector<int> points = iPoints > 1 ? TurningPoints(Averaged(piece.y, iPoints), dSwing) //
                                          : TurningPoints(piece.y, dSwing);
    if (iPoints > 1)
        vLocate(points, piece.y, iPoints);
    const double dNoise = 3 * dNoiseOf(piece.y);

    const std::size_t nFirst = peaks.size();
    for (std::size_t k = 1; k < points.size(); k += 2)
    {
        // A flat top has its apex in the middle.
        const int iValley = points[k + 1];
        const int iApex = std::midpoint(points[k], iEndOfPlateau(piece.y, points[k], iValley));
        const int iAfterPrevious = k >= 3 ? points[k - 2] + 1 : 0;
        const int iBeforeNext = k + 2 < points.size() ? points[k + 2] - 1 : piece.iSize() - 1;
        const auto [iStart, iEnd] = Footing(piece, iAfterPrevious, iApex, iBeforeNext, dNoise);
        peaks.push_back({.iStart = iStart, .iEnd = iEnd, .iApex = iApex, .iValley = iValley});
    }
    // Each band's baseline is found between its neighbours' apexes, so the feet of two touching bands can pass each
    // other around the valley between them. A stretch of curve belongs to one band at most: each baseline is then drawn
    // again beneath its band on its own side of that valley, so that the two share the valley at most.
    for (std::size_t k = nFirst + 1; k < peaks.size(); ++k)
    {
        CPeak& before = peaks[k - 1];
        CPeak& after = peaks[k];
        if (before.iEnd <= after.iStart)
            continue;
        std::tie(before.iStart, before.iEnd) = HullUnder(piece, before.iStart, before.iApex, before.iValley);
        std::tie(after.iStart, after.iEnd) = HullUnder(piece, before.iValley, after.iApex, after.iEnd);
    }
    for (std::size_t k = nFirst; k < peaks.size(); ++k)
    {
        CPeak& peak = peaks[k];
        // Every height above the chord is positive or zero; rounding must not make their sum negative.
        peak.dArea = std::max(0.0, dAreaAboveChord(piece.Slice(peak.iStart, peak.iEnd), settings.eMethod));
        peak.dHeight = piece.y[peak.iApex];
        for (int* pIndex : {&peak.iStart, &peak.iEnd, &peak.iApex, &peak.iValley})
            *pIndex += iOffset;
    }
}

} // namespace

CPeakList CPeakFinder::Find(SCurve curve, const SPeakSettings& settings)
{
    CPeakList peaks;
    if (std::isnan(settings.dThreshold))
        return peaks;

    for (int iFirst = 0; iFirst < curve.iSize();)
    {
        const auto gap = std::find_if_not(curve.y.begin() + iFirst, curve.y.end(), bIsComputed);
        const int iEnd = static_cast<int>(gap - curve.y.begin());
        if (iEnd - iFirst >= 3)
            vFindInPiece(curve.Slice(iFirst, iEnd - 1), iFirst, settings, peaks);
        iFirst = iEnd + 1;
    }
    return peaks;
}

QStringList CPeakFinder::IntegMethodNames()
{
    return {"Rectangular", "Trapezoid", "Romberg"};
}

QStringList CPeakFinder::SensitivityStrings()
{
    return {"1", "2", "4", "8"};
}

QString CPeakFinder::GetIntegMethodName(int iMethod)
{
    return IntegMethodNames().value(iMethod);
}

QString CPeakFinder::GetSensitivityString(int iSensitivity)
{
    return SensitivityStrings().value(iSensitivity);
}
