#include "libs/processing/FilmThickness.h"

#include "libs/processing/PeakFinder.h"

#include <cmath>
#include <numbers>

namespace
{
CDoublePt Vertex(CDoublePt before, CDoublePt top, CDoublePt after)
{
    const double dRise = (top.y - before.y) / (top.x - before.x);
    const double dFall = (after.y - top.y) / (after.x - top.x);
    const double dCurvature = (dFall - dRise) / (after.x - before.x);
    if (!(dCurvature < 0))
        return top;
    const double dSlope = dRise + dCurvature * (top.x - before.x);
    const double dShift = -dSlope / (2 * dCurvature);
    return {top.x + dShift, top.y + dSlope * dShift / 2};
}
} // namespace

std::vector<SFringe> FindFringes(SCurve curve, double dThreshold)
{
    std::vector<SFringe> fringes;
    for (const CPeak& peak : CPeakFinder::Find(curve, {.dThreshold = dThreshold}))
    {
        const int i = peak.iApex;
        fringes.push_back({Vertex(curve.At(i - 1), curve.At(i), curve.At(i + 1)), curve.At(peak.iValley)});
    }
    return fringes;
}

std::optional<double> FilmThickness(std::span<const SFringe> fringes, double dRefractiveIndex, double dAngle)
{
    constexpr double kNmPerMicrometre = 1000;
    const double dSine = std::sin(dAngle * std::numbers::pi / 180);
    if (fringes.size() < 2 || dRefractiveIndex <= std::abs(dSine))
        return std::nullopt;

    const double dWavenumbers = std::abs(1 / fringes.front().apex.x - 1 / fringes.back().apex.x);
    const double dIndexAlongNormal = std::sqrt(dRefractiveIndex * dRefractiveIndex - dSine * dSine);
    return static_cast<double>(fringes.size() - 1) / (2 * dIndexAlongNormal * dWavenumbers) / kNmPerMicrometre;
}
