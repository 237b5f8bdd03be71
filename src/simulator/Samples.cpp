#include "simulator/Samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr double kOpaque = 12;

constexpr SSampleKind kKinds[] = {
    {SampleKind::Empty, "Empty", nullptr, "", 0},
    {SampleKind::Shutter, "Shutter", nullptr, "", 0},
    {SampleKind::Holmium, "Holmium oxide", "Strength", "", 1},
    {SampleKind::Dichromate, "Potassium dichromate", "Concentration", "mg/l", 60},
    {SampleKind::Reaction, "First-order reaction", "Final absorbance", "Abs", 1},
    {SampleKind::NeutralFilter, "Neutral filter", "Absorbance", "Abs", 0.5},
    {SampleKind::CutOffFilter, "Cut-off filter", "Edge", "nm", 390},
    {SampleKind::ColouredFilter, "Green filter", "Strength", "", 1},
    {SampleKind::WindowGlass, "Window glass", "Thickness", "mm", 4},
    {SampleKind::Paint, "Paint", nullptr, "", 0},
    {SampleKind::ThinFilm, "Thin film", "Thickness", "µm", 2},
    {SampleKind::Dna, "DNA", "Concentration", "µg/ml", 25},
    {SampleKind::Chloroform, "Chloroform", nullptr, "", 0},
    {SampleKind::Water, "Water", nullptr, "", 0},
    {SampleKind::MercuryLamp, "Mercury lamp", nullptr, "", 0},
};

struct SKnot
{
    double dWL;
    double dValue;
};

/// The specific absorbance (1 %, 1 cm) of potassium dichromate in dilute acid.
constexpr SKnot kDichromate[] = {{180, 420},  {200, 290},  {220, 160},   {235, 124.5}, {257, 144.5},
                                 {285, 92},   {313, 48.6}, {350, 107.3}, {385, 48},    {410, 19.5},
                                 {430, 15.9}, {460, 11.5}, {500, 2.8},   {560, 0}};

constexpr SKnot kDna[] = {{180, 2.6}, {205, 1.7}, {230, 0.45}, {260, 1}, {280, 1 / 1.8}, {300, 0.06}, {320, 0}};

/// The slope at a knot that keeps the curve from overshooting: zero at the ends and at every maximum and minimum.
double dSlopeAt(std::span<const SKnot> aKnots, std::size_t i)
{
    if (i == 0 || i + 1 == aKnots.size())
        return 0;
    const double dBefore = (aKnots[i].dValue - aKnots[i - 1].dValue) / (aKnots[i].dWL - aKnots[i - 1].dWL);
    const double dAfter = (aKnots[i + 1].dValue - aKnots[i].dValue) / (aKnots[i + 1].dWL - aKnots[i].dWL);
    return dBefore * dAfter > 0 ? 2 * dBefore * dAfter / (dBefore + dAfter) : 0;
}

/// A smooth curve through the knots, level beyond them.
double dThrough(std::span<const SKnot> aKnots, double dWL)
{
    const std::size_t i = std::ranges::upper_bound(aKnots, dWL, {}, &SKnot::dWL) - aKnots.begin();
    if (i == 0 || i == aKnots.size())
        return aKnots[i == 0 ? 0 : i - 1].dValue;
    const double dWidth = aKnots[i].dWL - aKnots[i - 1].dWL;
    const double t = (dWL - aKnots[i - 1].dWL) / dWidth;
    return std::lerp(aKnots[i - 1].dValue, aKnots[i].dValue, t * t * (3 - 2 * t)) +
           dWidth * t * (1 - t) * ((1 - t) * dSlopeAt(aKnots, i - 1) - t * dSlopeAt(aKnots, i));
}

/// A Gaussian band of height 1 and the given width at half height.
double dBand(double dWL, double dCentre, double dWidth)
{
    const double x = (dWL - dCentre) / dWidth;
    return std::abs(x) > 4 ? 0 : std::exp2(-4 * x * x);
}

/// The absorbance of an edge that passes the longer wavelengths.
double dEdge(double dWL, double dEdgeWL, double dSoftness)
{
    return std::log10(1 + std::exp(std::min((dEdgeWL - dWL) / dSoftness, kOpaque * std::numbers::ln10)));
}

double dHolmium(double dWL)
{
    constexpr std::array kHeights{0.72, 0.44, 0.56, 0.22, 0.62, 0.48, 0.95, 0.36, 0.88, 0.58};
    constexpr std::array kWidths{3.2, 3.0, 3.2, 3.4, 3.8, 4.2, 5.0, 4.4, 5.2, 5.6};
    double dSum = 0.03 + 0.2 * std::exp((200 - dWL) / 35);
    for (std::size_t i = 0; i < kHolmiumBands.size(); ++i)
        dSum += kHeights[i] * dBand(dWL, kHolmiumBands[i], kWidths[i]);
    return dSum;
}

/// A free film at normal incidence, whose two faces interfere.
double dFilm(double dWL, double dMicrometres)
{
    const double dReflectance = std::pow((kFilmIndex - 1) / (kFilmIndex + 1), 2);
    const double dFinesse = 4 * dReflectance / std::pow(1 - dReflectance, 2);
    const double dHalfPhase = 2 * std::numbers::pi * kFilmIndex * 1000 * dMicrometres / dWL;
    return std::log10(1 + dFinesse * std::pow(std::sin(dHalfPhase), 2));
}

double dPaintReflectance(double dWL)
{
    constexpr SKnot kPaint[] = {{300, 0.05}, {450, 0.09},  {560, 0.14},  {680, 0.16},  {850, 0.62}, {1150, 0.72},
                                {1420, 0.6}, {1600, 0.66}, {1720, 0.52}, {2050, 0.56}, {2300, 0.3}, {2500, 0.34}};
    return dThrough(kPaint, dWL);
}

} // namespace

std::span<const SSampleKind> SampleKinds()
{
    return kKinds;
}

SSample::SSample(SampleKind iSampleKind) : SSample(iSampleKind, kKinds[static_cast<int>(iSampleKind)].dUsualAmount) {}

double SSample::dAbsorbance(double dWL, double dSeconds) const
{
    switch (iKind)
    {
        using enum SampleKind;
    case Empty:
    case MercuryLamp: return 0;
    case Shutter: return kOpaque;
    case Holmium: return dAmount * dHolmium(dWL);
    case Dichromate: return dAmount * 1e-4 * dThrough(kDichromate, dWL);
    case Reaction: return dAmount * (1 - std::exp(-kReactionRate * dSeconds)) * dBand(dWL, 500, 220);
    case NeutralFilter: return dAmount;
    case CutOffFilter: return dEdge(dWL, dAmount, 0.8);
    case ColouredFilter:
        return 0.036 + dAmount * (1.6 * dBand(dWL, 420, 95) + 1.3 * dBand(dWL, 660, 140) + dEdge(dWL, 340, 12));
    case WindowGlass:
        return 0.036 + dEdge(dWL, 335, 9) + dAmount * (0.021 * dBand(dWL, 1080, 720) + 0.008 * dBand(dWL, 2300, 1600));
    case Paint: return -std::log10(dPaintReflectance(dWL));
    case ThinFilm: return dFilm(dWL, dAmount);
    case Dna: return dAmount / 50 * dThrough(kDna, dWL);
    case Chloroform: return dEdge(dWL, 245, 3) + kOpaque * (dBand(dWL, 1690, 30) + dBand(dWL, 2365, 50));
    case Water: return kOpaque * dBand(dWL, 1445, 130) + dEdge(1850, dWL, 15);
    }
    return 0;
}
