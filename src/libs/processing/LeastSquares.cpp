#include "libs/processing/LeastSquares.h"

#include <Eigen/QR>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace
{
// The extra digits are spent on turning the polynomial of the centred values back into one of X.
using Real = long double;
using Matrix = Eigen::Matrix<Real, Eigen::Dynamic, Eigen::Dynamic>;
using Vector = Eigen::Matrix<Real, Eigen::Dynamic, 1>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

double dLargestMagnitude(CValueSpan values, double dAbout = 0)
{
    double dLargest = 0;
    for (const double dValue : values)
        dLargest = std::max(dLargest, std::abs(dValue - dAbout));
    return dLargest;
}

/// The root between two X values at which the polynomial has opposite signs.
double dBisect(CValueSpan coefficients, double dLow, double dHigh)
{
    const bool bRises = dEvaluatePolynomial(coefficients, dLow) < 0;
    for (;;)
    {
        const double dMiddle = dLow < 0 && dHigh > 0 ? 0 : std::midpoint(dLow, dHigh);
        const double dValue = dEvaluatePolynomial(coefficients, dMiddle);
        if (dValue == 0 || dMiddle == dLow || dMiddle == dHigh)
            return dMiddle;
        ((dValue < 0) == bRises ? dLow : dHigh) = dMiddle;
    }
}
} // namespace

CValuesResult FitPolynomial(CValueSpan x, CValueSpan y, int iOrder, bool bThroughZero)
{
    const int iFirstPower = bThroughZero ? 1 : 0;
    const int iUnknowns = iOrder + 1 - iFirstPower;
    if (iOrder < 1 || std::ssize(x) < iUnknowns || !bAllFinite(x) || !bAllFinite(y))
        return {};

    const double dCentre = bThroughZero ? 0 : dMean(x);
    const double dScale = dLargestMagnitude(x, dCentre);
    if (dScale == 0)
        return {};

    Matrix powers(x.size(), iUnknowns);
    Vector values(y.size());
    for (int iRow = 0; iRow < std::ssize(x); ++iRow)
    {
        for (int iColumn = 0; iColumn < iUnknowns; ++iColumn)
            powers(iRow, iColumn) = std::pow((Real(x[iRow]) - dCentre) / dScale, iColumn + iFirstPower);
        values(iRow) = y[iRow];
    }
    Eigen::ColPivHouseholderQR<Matrix> qr(powers);
    qr.setThreshold(16 * kEpsilon);
    if (qr.rank() < iUnknowns)
        return {};
    const Vector scaled = qr.solve(values);

    // Horner's scheme on polynomials: multiply by (x - centre) / scale, then add the next coefficient.
    std::vector<Real> expanded(iOrder + 1);
    for (int iPower = iOrder; iPower >= 0; --iPower)
    {
        for (int i = iOrder; i >= 0; --i)
            expanded[i] = ((i > 0 ? expanded[i - 1] : 0) - expanded[i] * dCentre) / dScale;
        if (iPower >= iFirstPower)
            expanded[0] += scaled(iPower - iFirstPower);
    }

    // A term that nowhere outweighs the rounding of the data is zero, and should not be reported as 1e-18.
    const double dNoise = 8 * kEpsilon * dLargestMagnitude(y);
    const double dLargestX = dLargestMagnitude(x);
    std::vector<double> coefficients(expanded.begin(), expanded.end());
    for (int iPower = 0; iPower <= iOrder; ++iPower)
        if (std::abs(coefficients[iPower]) * std::pow(dLargestX, iPower) < dNoise)
            coefficients[iPower] = 0;
    return coefficients;
}

double dEvaluatePolynomial(CValueSpan coefficients, double dX)
{
    Real sum = 0;
    for (auto it = coefficients.rbegin(); it != coefficients.rend(); ++it)
        sum = sum * dX + *it;
    return static_cast<double>(sum);
}

std::vector<double> DerivativeOfPolynomial(CValueSpan coefficients)
{
    std::vector<double> derivative;
    for (int iPower = 1; iPower < std::ssize(coefficients); ++iPower)
        derivative.push_back(iPower * coefficients[iPower]);
    return derivative;
}

std::vector<double> RealRoots(CValueSpan coefficients)
{
    while (!coefficients.empty() && coefficients.back() == 0)
        coefficients = coefficients.first(coefficients.size() - 1);
    if (coefficients.size() < 2 || !bAllFinite(coefficients))
        return {};
    if (coefficients.size() == 2)
        return {-coefficients[0] / coefficients[1]};

    // Between its turning points, and from there to Cauchy's bound, the polynomial crosses zero at most once.
    // Unlike the closed formulas this keeps its digits when the highest coefficient is tiny.
    const double dBound = std::min(2 * dLargestMagnitude(coefficients) / std::abs(coefficients.back()) + 1,
                                   std::numeric_limits<double>::max());
    std::vector<double> edges = RealRoots(DerivativeOfPolynomial(coefficients));
    std::erase_if(edges, [&](double dEdge) { return !(std::abs(dEdge) < dBound); });
    edges.push_back(dBound);

    std::vector<double> roots;
    double dFrom = -dBound;
    for (const double dTo : edges)
    {
        const double dAtFrom = dEvaluatePolynomial(coefficients, dFrom);
        const double dAtTo = dEvaluatePolynomial(coefficients, dTo);
        if (dAtTo == 0)
            roots.push_back(dTo);
        else if (dAtFrom != 0 && (dAtFrom < 0) != (dAtTo < 0))
            roots.push_back(dBisect(coefficients, dFrom, dTo));
        dFrom = dTo;
    }
    return roots;
}

double dMean(CValueSpan values)
{
    if (values.empty())
        return kNaN;
    return static_cast<double>(std::accumulate(values.begin(), values.end(), Real{}) / values.size());
}

double dStandardDeviation(CValueSpan values)
{
    if (values.size() < 2)
        return kNaN;
    const double dCentre = dMean(values);
    double dSquares = 0;
    for (const double dValue : values)
        dSquares += (dValue - dCentre) * (dValue - dCentre);
    return std::sqrt(dSquares / static_cast<double>(values.size() - 1));
}
