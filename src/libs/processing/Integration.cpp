#include "libs/processing/Integration.h"

#include <array>
#include <cmath>

namespace
{

/// A curve's heights above a straight line, read in the order of rising X.
class CHeights
{
public:
    CHeights(SCurve curve, double dBase, double dSlope)
        : m_curve(curve), m_bFalling(bFalls(curve.x)), m_dBase(dBase), m_dSlope(dSlope)
    {
    }

    int iIntervals() const { return m_curve.iSize() - 1; }
    double dX(int i) const { return m_curve.x[iIndex(i)]; }
    double dY(int i) const { return m_curve.y[iIndex(i)] - m_dBase - m_dSlope * (dX(i) - m_curve.x.front()); }
    double dTrapezoid(int iFrom, int iTo) const { return (dY(iFrom) + dY(iTo)) / 2 * (dX(iTo) - dX(iFrom)); }

    bool bIsEvenRun(int iFirst, int iCount) const
    {
        const int iStart = iIndex(m_bFalling ? iFirst + iCount : iFirst);
        return iFirst + iCount <= iIntervals() && UniformStep(m_curve.x.subspan(iStart, iCount + 1));
    }

private:
    int iIndex(int i) const { return m_bFalling ? iIntervals() - i : i; }

    SCurve m_curve;
    bool m_bFalling;
    double m_dBase;
    double m_dSlope;
};

constexpr int kRombergLevels = 3;

/// Romberg's rule over 2^iLevels equal intervals.
double dRombergRun(const CHeights& heights, int iFirst, int iLevels)
{
    const int iCount = 1 << iLevels;
    std::array<double, kRombergLevels + 1> sums{};
    for (int iLevel = 0; iLevel <= iLevels; ++iLevel)
        for (int iStride = iCount >> iLevel, i = iFirst; i < iFirst + iCount; i += iStride)
            sums[iLevel] += heights.dTrapezoid(i, i + iStride);

    for (int iColumn = 1; iColumn <= iLevels; ++iColumn)
        for (int iLevel = iLevels; iLevel >= iColumn; --iLevel)
            sums[iLevel] += (sums[iLevel] - sums[iLevel - 1]) / ((1 << 2 * iColumn) - 1);
    return sums[iLevels];
}

double dRomberg(const CHeights& heights)
{
    double dSum = 0;
    for (int i = 0; i < heights.iIntervals();)
    {
        int iLevels = kRombergLevels;
        while (iLevels > 0 && !heights.bIsEvenRun(i, 1 << iLevels))
            --iLevels;
        dSum += dRombergRun(heights, i, iLevels);
        i += 1 << iLevels;
    }
    return dSum;
}

double dIntegrate(const CHeights& heights, IntegMethod eMethod)
{
    if (eMethod == IntegMethod::Romberg)
        return dRomberg(heights);

    double dSum = 0;
    for (int i = 0; i < heights.iIntervals(); ++i)
        dSum += eMethod == IntegMethod::Rectangular ? heights.dY(i) * (heights.dX(i + 1) - heights.dX(i))
                                                    : heights.dTrapezoid(i, i + 1);
    return dSum;
}

} // namespace

double dAreaAboveChord(SCurve curve, IntegMethod eMethod)
{
    if (curve.iSize() < 2)
        return 0;
    const double dSlope = (curve.y.back() - curve.y.front()) / (curve.x.back() - curve.x.front());
    return dIntegrate({curve, curve.y.front(), dSlope}, eMethod);
}

std::optional<SAreaResult> Area(SCurve curve, double dStart, double dEnd, IntegMethod eMethod)
{
    if (!bCoversX(curve.x, dStart) || !bCoversX(curve.x, dEnd))
        return std::nullopt;
    const int iStart = iNearestIndex(curve.x, dStart);
    const int iEnd = iNearestIndex(curve.x, dEnd);
    const SCurve part = curve.Slice(std::min(iStart, iEnd), std::max(iStart, iEnd));
    if (!bAllFinite(part.y))
        return std::nullopt;

    const double dWidth = XRange(part.x).dSpan();
    SAreaResult area;
    area.dS1 = dAreaAboveChord(part, eMethod);
    area.dS2 = (part.y.front() + part.y.back()) / 2 * dWidth;
    area.dS3 = area.dS1 + area.dS2;
    area.dAveS3 = dWidth > 0 ? area.dS3 / dWidth : part.y.front();
    return area;
}
