#include "libs/quantitation/Calibration.h"

#include "framework/Profile.h"
#include "libs/processing/LeastSquares.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace
{
constexpr char kOptionsSection[] = "Calibration Options";

/// The argument at which the polynomial takes the value, chosen by the range that the standards cover.
double dSolve(const std::array<double, 4>& adCoeff, double dValue, CDoubleRange range)
{
    std::array<double, 4> shifted = adCoeff;
    shifted[0] -= dValue;
    const std::vector<double> roots = RealRoots(shifted);
    if (roots.empty())
        return kNoValue;

    const std::vector<double> slope = DerivativeOfPolynomial(adCoeff);
    const double dTrend = dEvaluatePolynomial(adCoeff, range.dHigh) - dEvaluatePolynomial(adCoeff, range.dLow);
    return std::ranges::min(roots, {}, [&](double dRoot) {
        const bool bAgainstTrend = dEvaluatePolynomial(slope, dRoot) * dTrend < 0;
        return std::tuple(std::abs(dRoot - range.dClamp(dRoot)), bAgainstTrend, dRoot < 0);
    });
}

std::vector<CCalibSegment> FitOnePolynomial(std::span<const SCalibStandard> standards, int iOrder, bool bForceZero,
                                            bool bInverse)
{
    std::vector<double> concs;
    std::vector<double> values;
    for (const SCalibStandard& standard : standards)
    {
        concs.insert(concs.end(), standard.values.size(), standard.dConc);
        values.insert(values.end(), standard.values.begin(), standard.values.end());
    }
    const std::vector<double>& x = bInverse ? values : concs;
    const std::vector<double>& y = bInverse ? concs : values;
    const CValuesResult coefficients = FitPolynomial(x, y, iOrder, bForceZero);
    if (!coefficients)
        return {};

    CCalibSegment segment{.m_iOrder = iOrder,
                          .m_bInverse = bInverse,
                          .m_concRange = *ValueRange(concs),
                          .m_valueRange = *ValueRange(values)};
    std::ranges::copy(*coefficients, segment.m_adCoeff.begin());
    if (bForceZero)
    {
        segment.m_concRange = segment.m_concRange.Union({0, 0});
        segment.m_valueRange = segment.m_valueRange.Union({0, 0});
    }

    const double dMeanY = dMean(y);
    double dResidual = 0;
    double dTotal = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
    {
        dResidual += std::pow(y[i] - dEvaluatePolynomial(*coefficients, x[i]), 2);
        dTotal += std::pow(y[i] - dMeanY, 2);
    }
    segment.m_dR2 = dTotal > 0 ? std::max(1 - dResidual / dTotal, 0.0) : kNoValue;
    segment.m_dR = std::copysign(std::sqrt(segment.m_dR2), iOrder == 1 ? segment.m_adCoeff[1] : 1);
    return {segment};
}

std::vector<CCalibSegment> JoinMeans(std::span<const SCalibStandard> standards, bool bForceZero, bool bInverse)
{
    std::map<double, std::vector<double>> valuesByConc;
    for (const SCalibStandard& standard : standards)
        for (const double dValue : standard.values)
            valuesByConc[standard.dConc].push_back(dValue);
    if (bForceZero)
        valuesByConc[0] = {0};

    std::vector<CCalibSegment> segments;
    std::optional<CDoublePt> previous;
    for (const auto& [dConc, values] : valuesByConc)
    {
        const CDoublePt to{dConc, dMean(values)};
        if (const auto from = std::exchange(previous, to))
        {
            const double dSlope = bInverse ? (to.x - from->x) / (to.y - from->y) : (to.y - from->y) / (to.x - from->x);
            const double dIntercept = bInverse ? from->x - dSlope * from->y : from->y - dSlope * from->x;
            segments.push_back({.m_adCoeff = {dIntercept, dSlope},
                                .m_bInverse = bInverse,
                                .m_concRange = {from->x, to.x},
                                .m_valueRange = CDoubleRange::Ordered(from->y, to.y),
                                .m_dR = 1,
                                .m_dR2 = 1});
        }
    }
    return segments;
}
} // namespace

CCalibOptions::CCalibOptions()
{
    CProfile(kOptionsSection).vLoad(*this);
}

void CCalibOptions::vSave()
{
    CProfile(kOptionsSection).vSave(*this);
}

void CCalibOptions::vFields(CFields& f)
{
    f("Direction", m_iDirection, CalibDirection::ValueOfConc, CalibDirection::ConcOfValue);
}

double CCalibSegment::dEvaluateY(double dConc) const
{
    return m_bInverse ? dSolve(m_adCoeff, dConc, m_valueRange) : dEvaluatePolynomial(m_adCoeff, dConc);
}

double CCalibSegment::dEvaluateX(double dValue) const
{
    return m_bInverse ? dEvaluatePolynomial(m_adCoeff, dValue) : dSolve(m_adCoeff, dValue, m_concRange);
}

CCalibCurve CCalibCurve::Fit(std::span<const SCalibStandard> standards, CalibType type, bool bForceZero,
                             CalibDirection direction)
{
    std::vector<double> concs;
    for (const SCalibStandard& standard : standards)
        if (!standard.values.empty() && std::ranges::find(concs, standard.dConc) == concs.end())
            concs.push_back(standard.dConc);
    // A segment holds no more than A0 to A3. The replicates of one standard differ, so a fit on the values would not
    // notice that standards are missing.
    const bool bIsCalibType = type >= CalibType::First && type <= CalibType::Segmented;
    if (!bIsCalibType || std::ssize(concs) < iRequiredStandards(type, bForceZero))
        return {};

    const bool bInverse = direction == CalibDirection::ConcOfValue;
    return CCalibCurve(type == CalibType::Segmented
                           ? JoinMeans(standards, bForceZero, bInverse)
                           : FitOnePolynomial(standards, static_cast<int>(type), bForceZero, bInverse));
}

CCalibCurve CCalibCurve::Manual(int iOrder, const std::array<double, 4>& adCoeff, CalibDirection direction)
{
    if (iOrder < 1 || iOrder > 3)
        return {};
    CCalibSegment segment{.m_iOrder = iOrder, .m_bInverse = direction == CalibDirection::ConcOfValue};
    std::copy_n(adCoeff.begin(), iOrder + 1, segment.m_adCoeff.begin());
    return CCalibCurve({segment});
}

double CCalibCurve::dGetValue(double dConc) const
{
    if (bIsEmpty())
        return kNoValue;
    const auto reaches = [&](const CCalibSegment& segment) { return dConc <= segment.m_concRange.dHigh; };
    return std::find_if(m_segments.begin(), m_segments.end() - 1, reaches)->dEvaluateY(dConc);
}

double CCalibCurve::dGetConc(double dValue) const
{
    if (bIsEmpty())
        return kNoValue;
    if (m_segments.size() == 1)
        return m_segments.front().dEvaluateX(dValue);

    // A reading that several segments reach, where the standards' readings fall and rise again, is taken from the
    // first of them.
    for (const CCalibSegment& segment : m_segments)
        if (segment.m_valueRange.dSpan() > 0 && segment.m_valueRange.bContains(dValue))
            return segment.dEvaluateX(dValue);

    // Beyond every standard's reading the curve goes on at one of its ends: past the top standard where the readings
    // run that way from the lowest standard's to the top one's, at the lowest standard otherwise. Their order between
    // the two does not matter. When the two ends read the same, the last segment tells the way.
    const CCalibSegment& first = m_segments.front();
    const CCalibSegment& last = m_segments.back();
    const double dTopValue = last.dEvaluateY(last.m_concRange.dHigh);
    double dTrend = dTopValue - first.dEvaluateY(first.m_concRange.dLow);
    if (dTrend == 0)
        dTrend = dTopValue - last.dEvaluateY(last.m_concRange.dLow);
    const bool bPastTop = (dValue - dTopValue) * dTrend > 0;

    // An end segment that would lead back among the standards gives nothing.
    const double dConc = (bPastTop ? last : first).dEvaluateX(dValue);
    return (bPastTop ? dConc > last.m_concRange.dHigh : dConc < first.m_concRange.dLow) ? dConc : kNoValue;
}
