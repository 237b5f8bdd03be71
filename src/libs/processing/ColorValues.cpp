#include "libs/processing/ColorValues.h"

#include "framework/Fields.h"

#include <cmath>

namespace
{
/// The cube root, which CIELAB replaces by a straight line near black.
double dCompress(double dRatio)
{
    constexpr double kKnee = 6.0 / 29;
    return dRatio > kKnee * kKnee * kKnee ? std::cbrt(dRatio) : dRatio / (3 * kKnee * kKnee) + 4.0 / 29;
}

double dUniformDenominator(const STristimulus& c)
{
    return c.X + 15 * c.Y + 3 * c.Z;
}

void vSetUV(cresult_rec& values, const STristimulus& white)
{
    const double dOwn = dUniformDenominator(values.xyz);
    const double dWhite = dUniformDenominator(white);
    values.dUStar = dOwn > 0 ? 13 * values.dLStar * 4 * (values.xyz.X / dOwn - white.X / dWhite) : 0;
    values.dVStar = dOwn > 0 ? 13 * values.dLStar * 9 * (values.xyz.Y / dOwn - white.Y / dWhite) : 0;
}

void vSetHunter(cresult_rec& values, const STristimulus& white)
{
    const auto [X, Y, Z] = values.xyz;
    if (Y < 0)
        return;
    const double dRoot = std::sqrt(Y / white.Y);
    values.dHunterL = 100 * dRoot;
    if (Y == 0)
        return;
    // Hunter's 175 and 70 hold for illuminant C; these are their forms for any white.
    values.dHunterA = 175 * std::sqrt(white.X / 98.043) * (X / white.X - Y / white.Y) / dRoot;
    values.dHunterB = 70 * std::sqrt(white.Z / 118.115) * (Y / white.Y - Z / white.Z) / dRoot;
}

double dMinus(double a, double b)
{
    return bIsComputed(a) && bIsComputed(b) ? a - b : kNotComputed;
}

double dLength(double a, double b, double c)
{
    return bIsComputed(a) && bIsComputed(b) && bIsComputed(c) ? std::hypot(a, b, c) : kNotComputed;
}
} // namespace

void STristimulus::vFields(CFields& f)
{
    f("X", X);
    f("Y", Y);
    f("Z", Z);
}

cresult_rec ColorValues(const STristimulus& color, const STristimulus& white)
{
    if (!color.bIsKnown() || !white.bIsKnown())
        return {};

    cresult_rec values{.xyz = color};
    const double dLightness = dCompress(color.Y / white.Y);
    values.dLStar = 116 * dLightness - 16;
    values.dAStar = 500 * (dCompress(color.X / white.X) - dLightness);
    values.dBStar = 200 * (dLightness - dCompress(color.Z / white.Z));
    vSetUV(values, white);
    vSetHunter(values, white);
    if (const double dSum = color.X + color.Y + color.Z; dSum > 0)
    {
        values.x = color.X / dSum;
        values.y = color.Y / dSum;
    }
    return values;
}

colordiffresult_rec ColorDifference(const cresult_rec& sample, const cresult_rec& standard)
{
    colordiffresult_rec d{.dLStar = dMinus(sample.dLStar, standard.dLStar),
                          .dAStar = dMinus(sample.dAStar, standard.dAStar),
                          .dBStar = dMinus(sample.dBStar, standard.dBStar),
                          .dHunterL = dMinus(sample.dHunterL, standard.dHunterL),
                          .dHunterA = dMinus(sample.dHunterA, standard.dHunterA),
                          .dHunterB = dMinus(sample.dHunterB, standard.dHunterB),
                          .dUStar = dMinus(sample.dUStar, standard.dUStar),
                          .dVStar = dMinus(sample.dVStar, standard.dVStar)};
    d.dEStarAB = dLength(d.dLStar, d.dAStar, d.dBStar);
    d.dEStarUV = dLength(d.dLStar, d.dUStar, d.dVStar);
    d.dEHunter = dLength(d.dHunterL, d.dHunterA, d.dHunterB);
    return d;
}

double dYellowIndex(const STristimulus& color)
{
    return color.bIsKnown() && color.Y > 0 ? 100 * (1.2769 * color.X - 1.0592 * color.Z) / color.Y : kNotComputed;
}

SWhiteness Whiteness(const cresult_rec& color, const cresult_rec& white, Observer iObserver)
{
    if (!bIsComputed(color.x))
        return {};
    const double dx = white.x - color.x;
    const double dy = white.y - color.y;
    return {color.xyz.Y + 800 * dx + 1700 * dy, (iObserver == Observer::TwoDegrees ? 1000 : 900) * dx - 650 * dy};
}
