#include "libs/processing/PeakFinder.h"

#include "libs/utility/NumberText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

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

void vFindInPiece(SCurve piece, int iOffset, const SPeakSettings& settings, CPeakList& peaks)
{
    const int iPoints = 1 << std::clamp(settings.iSensitivity, 0, CPeakFinder::iGetNumbSensitivityStrings() - 1);
    // A band of exactly the threshold's height counts, whichever way its subtraction was rounded.
    const double dSwing = std::max(settings.dThreshold * (1 - 1e-9), std::numeric_limits<double>::min());

    std::vector<int> points = iPoints > 1 ? TurningPoints(Averaged(piece.y, iPoints), dSwing) //
                                          : TurningPoints(piece.y, dSwing);
    if (iPoints > 1)
        vLocate(points, piece.y, iPoints);

    for (std::size_t k = 1; k < points.size(); k += 2)
    {
        // A band starts where a flat baseline ends, and a flat top has its apex in the middle.
        const int iStart = iEndOfPlateau(piece.y, points[k - 1], points[k]);
        const int iEnd = points[k + 1];
        const int iApex = std::midpoint(points[k], iEndOfPlateau(piece.y, points[k], iEnd));
        peaks.push_back({.iStart = iOffset + iStart,
                         .iEnd = iOffset + iEnd,
                         .iApex = iOffset + iApex,
                         .iValley = iOffset + iEnd,
                         .dArea = dAreaAboveChord(piece.Slice(iStart, iEnd), settings.eMethod),
                         .dHeight = piece.y[iApex]});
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
