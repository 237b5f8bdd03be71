#pragma once

#include "libs/processing/Curve.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

/// A curve that owns its points.
struct STestCurve
{
    /// The function from one X to another, both included, at points `dStep` apart.
    static STestCurve Of(const std::function<double(double)>& function, double dFrom, double dTo, double dStep = 1)
    {
        STestCurve curve;
        for (long i = 0; i <= std::lround(std::abs(dTo - dFrom) / dStep); ++i)
        {
            curve.x.push_back(dFrom + std::copysign(static_cast<double>(i) * dStep, dTo - dFrom));
            curve.y.push_back(function(curve.x.back()));
        }
        return curve;
    }

    STestCurve Reversed() const { return {{x.rbegin(), x.rend()}, {y.rbegin(), y.rend()}}; }

    STestCurve WithNoise(double dSigma, unsigned uSeed = 1) const
    {
        std::mt19937 random(uSeed);
        std::normal_distribution noise(0.0, dSigma);
        STestCurve noisy = *this;
        for (double& dValue : noisy.y)
            dValue += noise(random);
        return noisy;
    }

    operator SCurve() const { return {x, y}; }

    std::vector<double> x;
    std::vector<double> y;
};

inline double dBand(double dX, double dCentre, double dSigma, double dHeight = 1)
{
    return dHeight * std::exp(-std::pow((dX - dCentre) / dSigma, 2) / 2);
}

/// Matches a range of as many values, each within the tolerance of its counterpart.
inline auto AreNear(const std::vector<double>& expected, double dTolerance = 1e-9)
{
    return testing::Pointwise(testing::DoubleNear(dTolerance), expected);
}

inline std::vector<double> Copied(CValueSpan values)
{
    return {values.begin(), values.end()};
}
