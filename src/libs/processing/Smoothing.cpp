#include "libs/processing/Smoothing.h"

#include <Eigen/QR>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numeric>

namespace
{

constexpr int kMaxOrder = 6;

/// Two values that the processor works on at once.
using CPair [[gnu::vector_size(2 * sizeof(double))]] = double;

CPair PairAt(const double* pFirst)
{
    CPair pair;
    std::memcpy(&pair, pFirst, sizeof pair);
    return pair;
}

/// The number of points on each side of the window's centre; nothing when the data do not allow the window.
std::optional<std::size_t> HalfWindow(CValueSpan y, int iPoints)
{
    if (iPoints < 2)
        return std::nullopt;
    const auto nHalf = static_cast<std::size_t>(iPoints / 2);
    return 2 * nHalf + 1 <= y.size() && bAllFinite(y) ? std::optional(nHalf) : std::nullopt;
}

double dDot(CValueSpan weights, CValueSpan y)
{
    return std::inner_product(weights.begin(), weights.end(), y.begin(), 0.0);
}

/// The weighted sums of every full window, each at its centre. The ends are left for the caller.
///
/// Only the first half of the weights is read, with the centre: the second half mirrors it, and `mirror` says
/// whether with the same sign (std::plus) or the other (std::minus).
std::vector<double> Convolve(CValueSpan y, CValueSpan weights, auto mirror)
{
    const std::size_t nHalf = weights.size() / 2;
    std::vector<double> result(y.size());

    // Neighbouring windows are summed side by side: that fills the vector registers, yet every sum keeps its order.
    constexpr std::size_t kPairs = 4;
    std::size_t i = nHalf;
    for (; i + 2 * kPairs + nHalf <= y.size(); i += 2 * kPairs)
    {
        const double* pLeft = y.data() + i - nHalf;
        const double* pRight = y.data() + i + nHalf;
        CPair sums[kPairs] = {};
        for (const double dWeight : weights.first(nHalf))
        {
#pragma GCC unroll 4
            for (std::size_t j = 0; j < kPairs; ++j)
                sums[j] += dWeight * mirror(PairAt(pLeft + 2 * j), PairAt(pRight + 2 * j));
            ++pLeft;
            --pRight;
        }
#pragma GCC unroll 4
        for (std::size_t j = 0; j < kPairs; ++j)
        {
            sums[j] += weights[nHalf] * PairAt(pLeft + 2 * j);
            std::memcpy(&result[i + 2 * j], &sums[j], sizeof(CPair));
        }
    }
    for (; i + nHalf < y.size(); ++i)
    {
        for (std::size_t k = 0; k < nHalf; ++k)
            result[i] += weights[k] * mirror(y[i - nHalf + k], y[i + nHalf - k]);
        result[i] += weights[nHalf] * y[i];
    }
    return result;
}

/// Fills the ends with `reduce` of the largest window that is centred on the point.
template <class TReduce>
void vShrinkAtEnds(CValueSpan y, std::size_t nHalf, std::vector<double>& result, TReduce reduce)
{
    for (std::size_t i = 0; i < nHalf; ++i)
    {
        result[i] = reduce(y.first(2 * i + 1));
        result[y.size() - 1 - i] = reduce(y.last(2 * i + 1));
    }
}

std::vector<double> WeightedMean(CValueSpan y, std::vector<double> weights)
{
    const double dTotal = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (double& dWeight : weights)
        dWeight /= dTotal;

    std::vector<double> result = Convolve(y, weights, std::plus{});
    vShrinkAtEnds(y, weights.size() / 2, result, [&](CValueSpan window) {
        const CValueSpan middle = CValueSpan(weights).subspan((weights.size() - window.size()) / 2, window.size());
        return dDot(middle, window) / std::accumulate(middle.begin(), middle.end(), 0.0);
    });
    return result;
}

/// The least-squares polynomial through a window, as weights of the window's Y values.
///
/// It is built from the polynomials that are orthogonal over the window's X values,
/// p[k+1](t) = (t - a[k]) p[k](t) - b[k] p[k-1](t), which needs no equations solved. On closely clustered X values
/// the recurrence loses digits to cancellation, so it runs in extended precision, as the other least-squares fits
/// do; only the weights are rounded to double. An evenly spaced curve builds one fit for all its windows, so that
/// costs nothing there.
class CWindowFit
{
public:
    CWindowFit(CValueSpan x, int iOrder)
        : m_centre((Real(x.front()) + x.back()) / 2), m_scale((Real(x.back()) - x.front()) / 2), m_iOrder(iOrder),
          m_values(x.size())
    {
        for (auto& p : m_values)
            p[0] = 1;
        for (int k = 0; k <= iOrder; ++k)
        {
            Real moment = 0;
            for (std::size_t i = 0; i < x.size(); ++i)
            {
                const Real square = m_values[i][k] * m_values[i][k];
                m_norm[k] += square;
                moment += Scaled(x[i]) * square;
            }
            m_a[k] = moment / m_norm[k];
            m_b[k] = k > 0 ? m_norm[k] / m_norm[k - 1] : 0;
            for (std::size_t i = 0; k < iOrder && i < x.size(); ++i)
                m_values[i][k + 1] = Next(m_values[i], k, Scaled(x[i]));
        }
    }

    /// Whether the recurrence keeps its digits. When most of the window's points lie close together, the highest
    /// orthogonal polynomial nearly vanishes at all of them: its norm collapses against the first, and the weights
    /// become differences of large numbers. The bound, 1/100 of 4^-order, lies more than 60 times below the ratio
    /// of an evenly spaced window of any size for every order allowed.
    bool bWellConditioned() const { return m_norm[m_iOrder] >= kLeastNormRatio[m_iOrder] * m_norm[0]; }

    /// The weights that give the polynomial's value, or one of its derivatives, at an X.
    std::vector<double> Weights(double dX, int iDerivOrder) const
    {
        const CByOrder p = Coefficients(dX, iDerivOrder);
        std::vector<double> weights(m_values.size());
        std::ranges::transform(m_values, weights.begin(),
                               [&](const CByOrder& values) { return static_cast<double>(Dot(p, values)); });
        return weights;
    }

    /// The polynomial's value, or one of its derivatives, at an X, for the window's Y values. On uneven X the
    /// weights can be large and of either sign, so they are summed before they are rounded.
    double dValue(double dX, int iDerivOrder, CValueSpan y) const
    {
        const CByOrder p = Coefficients(dX, iDerivOrder);
        Real sum = 0;
        for (std::size_t i = 0; i < m_values.size(); ++i)
            sum += Dot(p, m_values[i]) * y[i];
        return static_cast<double>(sum);
    }

private:
    using Real = long double;
    using CByOrder = std::array<Real, kMaxOrder + 1>;

    static constexpr CByOrder kLeastNormRatio = [] {
        CByOrder bounds{};
        Real bound = 0.01L;
        for (Real& b : bounds)
        {
            b = bound;
            bound /= 4;
        }
        return bounds;
    }();

    Real Scaled(double dX) const { return (dX - m_centre) / m_scale; }
    Real Dot(const CByOrder& p, const CByOrder& values) const
    {
        return std::inner_product(p.begin(), p.begin() + m_iOrder + 1, values.begin(), Real{});
    }

    /// The multipliers of the orthogonal polynomials at the window's points that make the wanted weights.
    CByOrder Coefficients(double dX, int iDerivOrder) const
    {
        CByOrder lower{};
        CByOrder p{};
        for (int d = 0; d <= iDerivOrder; ++d)
        {
            lower = p;
            p[0] = d == 0 ? 1 : 0;
            for (int k = 0; k < m_iOrder; ++k)
                p[k + 1] = Next(p, k, Scaled(dX)) + d * lower[k];
        }
        const Real perUnit = std::pow(m_scale, -iDerivOrder);
        for (int k = 0; k <= m_iOrder; ++k)
            p[k] *= perUnit / m_norm[k];
        return p;
    }
    Real Next(const CByOrder& p, int k, Real t) const { return (t - m_a[k]) * p[k] - (k > 0 ? m_b[k] * p[k - 1] : 0); }

    Real m_centre;
    Real m_scale;
    int m_iOrder;
    CByOrder m_a{};
    CByOrder m_b{};
    CByOrder m_norm{};
    std::vector<CByOrder> m_values; ///< the polynomials at each point of the window
};

/// The least-squares polynomial's value, or one of its derivatives, at an X, by Householder QR in extended
/// precision on powers of X measured from that X: slower than the recurrence, but it keeps its digits however
/// closely the points cluster.
[[gnu::cold]] double dFitByQR(CValueSpan x, CValueSpan y, double dX, int iOrder, int iDerivOrder)
{
    using Real = long double;
    const Real scale = (Real(x.back()) - x.front()) / 2;
    Eigen::Matrix<Real, Eigen::Dynamic, Eigen::Dynamic> powers(x.size(), iOrder + 1);
    Eigen::Matrix<Real, Eigen::Dynamic, 1> values(y.size());
    for (Eigen::Index i = 0; i < std::ssize(x); ++i)
    {
        const Real t = (Real(x[i]) - dX) / scale;
        Real power = 1;
        for (int k = 0; k <= iOrder; ++k, power *= t)
            powers(i, k) = power;
        values(i) = y[i];
    }
    const Real coefficient = powers.householderQr().solve(values)(iDerivOrder);
    Real factorial = 1;
    for (int k = 2; k <= iDerivOrder; ++k)
        factorial *= k;
    return static_cast<double>(coefficient * factorial / std::pow(scale, iDerivOrder));
}

std::optional<std::size_t> HalfFitWindow(CValueSpan y, int iPoints, int iOrder)
{
    const auto half = HalfWindow(y, iPoints);
    const bool bOrderFits = half && iOrder >= 0 && iOrder <= kMaxOrder && iOrder <= static_cast<int>(2 * *half);
    return bOrderFits ? half : std::nullopt;
}

/// The weights of an evenly spaced fit: of the centre of a full window, and of each point that a full window does
/// not centre. Repeated passes of one smoothing, and successive steps alike, take them from the last fit made on
/// their thread, which spares the ends most of their cost.
struct SEvenFit
{
    std::size_t nHalf;
    int iOrder;
    int iDerivOrder;
    double dStep;
    std::vector<double> centre;
    std::vector<std::vector<double>> first; ///< for the points 0 to nHalf - 1
    std::vector<std::vector<double>> last;  ///< for the last point, the one before it, and so on
};

const SEvenFit& EvenFit(std::size_t nHalf, int iOrder, int iDerivOrder, double dStep)
{
    thread_local std::optional<SEvenFit> made;
    if (made && made->nHalf == nHalf && made->iOrder == iOrder && made->iDerivOrder == iDerivOrder &&
        std::bit_cast<std::uint64_t>(made->dStep) == std::bit_cast<std::uint64_t>(dStep))
        return *made;

    const std::size_t nPoints = 2 * nHalf + 1;
    std::vector<double> x(nPoints);
    for (std::size_t i = 0; i < nPoints; ++i)
        x[i] = static_cast<double>(i) * dStep;
    const CWindowFit fit(x, iOrder);
    made = SEvenFit{nHalf, iOrder, iDerivOrder, dStep, fit.Weights(x[nHalf], iDerivOrder), {}, {}};
    for (std::size_t i = 0; i < nHalf; ++i)
    {
        made->first.push_back(fit.Weights(x[i], iDerivOrder));
        made->last.push_back(fit.Weights(x[nPoints - 1 - i], iDerivOrder));
    }
    return *made;
}

std::vector<double> FitEvenly(CValueSpan y, double dStep, std::size_t nHalf, int iOrder, int iDerivOrder)
{
    const SEvenFit& fit = EvenFit(nHalf, iOrder, iDerivOrder, dStep);
    std::vector<double> result =
        iDerivOrder % 2 == 0 ? Convolve(y, fit.centre, std::plus{}) : Convolve(y, fit.centre, std::minus{});
    const std::size_t nPoints = 2 * nHalf + 1;
    for (std::size_t i = 0; i < nHalf; ++i)
    {
        result[i] = dDot(fit.first[i], y);
        result[y.size() - 1 - i] = dDot(fit.last[i], y.last(nPoints));
    }
    return result;
}

std::vector<double> FitUnevenly(SCurve curve, std::size_t nHalf, int iOrder, int iDerivOrder)
{
    const std::size_t nPoints = 2 * nHalf + 1;
    std::vector<double> result(curve.y.size());
    for (std::size_t i = 0; i < result.size(); ++i)
    {
        const std::size_t nFirst = std::min(i - std::min(i, nHalf), result.size() - nPoints);
        const CValueSpan x = curve.x.subspan(nFirst, nPoints);
        const CValueSpan y = curve.y.subspan(nFirst, nPoints);
        const CWindowFit fit(x, iOrder);
        result[i] = fit.bWellConditioned() ? fit.dValue(curve.x[i], iDerivOrder, y)
                                           : dFitByQR(x, y, curve.x[i], iOrder, iDerivOrder);
    }
    return result;
}

double dMedian(CValueSpan window)
{
    std::vector<double> values(window.begin(), window.end());
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// Takes a value out of a sorted window and puts another in. Noise makes every comparison a coin toss, so this
/// selects instead of branching. `rest` is scratch room for one value more, with an infinity at each end.
void vSlide(std::vector<double>& sorted, std::vector<double>& rest, double dOut, double dIn)
{
    double* __restrict pSorted = sorted.data();
    double* __restrict pRest = rest.data();
    const std::size_t nPoints = sorted.size();
    for (std::size_t i = 0; i + 1 < nPoints; ++i)
    {
        const double dHere = pSorted[i];
        const double dNext = pSorted[i + 1];
        pRest[i + 1] = dHere < dOut ? dHere : dNext;
    }
    for (std::size_t i = 0; i < nPoints; ++i)
        pSorted[i] = std::min(std::max(pRest[i], dIn), pRest[i + 1]);
}

} // namespace

CValuesResult SavitzkyGolay(CValueSpan y, int iPoints, int iOrder)
{
    const auto half = HalfFitWindow(y, iPoints, iOrder);
    if (!half)
        return std::nullopt;
    return FitEvenly(y, 1, *half, iOrder, 0);
}

CValuesResult Derivative(SCurve curve, int iPoints, int iOrder, int iDerivOrder)
{
    const auto half = HalfFitWindow(curve.y, iPoints, iOrder);
    if (!half || iDerivOrder < 1 || iDerivOrder > iOrder)
        return std::nullopt;
    if (const auto step = UniformStep(curve.x))
        return FitEvenly(curve.y, *step, *half, iOrder, iDerivOrder);

    std::vector<double> result = FitUnevenly(curve, *half, iOrder, iDerivOrder);
    return bAllFinite(result) ? CValuesResult(std::move(result)) : std::nullopt;
}

CValuesResult MovingMean(CValueSpan y, int iPoints)
{
    const auto half = HalfWindow(y, iPoints);
    if (!half)
        return std::nullopt;
    return WeightedMean(y, std::vector<double>(2 * *half + 1, 1.0));
}

CValuesResult GaussianSmooth(CValueSpan y, int iPoints)
{
    const auto half = HalfWindow(y, iPoints);
    if (!half)
        return std::nullopt;

    const auto dHalf = static_cast<double>(*half);
    const double dSigma = dHalf / 2;
    std::vector<double> weights(2 * *half + 1);
    for (std::size_t i = 0; i < weights.size(); ++i)
        weights[i] = std::exp(-std::pow((static_cast<double>(i) - dHalf) / dSigma, 2) / 2);
    return WeightedMean(y, std::move(weights));
}

CValuesResult MovingMedian(CValueSpan y, int iPoints)
{
    const auto half = HalfWindow(y, iPoints);
    if (!half)
        return std::nullopt;
    const std::size_t nHalf = *half;

    std::vector<double> sorted(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(2 * nHalf + 1));
    std::ranges::sort(sorted);
    std::vector<double> rest(sorted.size() + 1, std::numeric_limits<double>::infinity());
    rest.front() = -rest.back();

    std::vector<double> result(y.size());
    result[nHalf] = sorted[nHalf];
    for (std::size_t i = nHalf + 1; i + nHalf < y.size(); ++i)
    {
        vSlide(sorted, rest, y[i - nHalf - 1], y[i + nHalf]);
        result[i] = sorted[nHalf];
    }
    vShrinkAtEnds(y, nHalf, result, dMedian);
    return result;
}
