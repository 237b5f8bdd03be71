#include "libs/processing/Munsell.h"

#include "framework/File.h"
#include "framework/Numbers.h"
#include "libs/utility/DoubleRange.h"
#include "libs/utility/Strings.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace
{
constexpr int kHues = 40;
constexpr double kHueCircle = 100;
constexpr double kHueStep = kHueCircle / kHues;
constexpr double kChromaStep = 2;
constexpr double kTurn = 2 * std::numbers::pi;

/// A chromaticity as seen from that of illuminant C, in which rings of equal chroma are nearly circles.
struct SPolar
{
    double dAngle;
    double dRadius;
};

SPolar Polar(double x, double y)
{
    constexpr CDoublePt kWhite{0.31006, 0.31616};
    return {std::atan2(y - kWhite.y, x - kWhite.x), std::hypot(x - kWhite.x, y - kWhite.y)};
}

/// The colours of one value: for each hue, those of chroma 2, 4, 6 and so on.
using CPlane = std::array<std::vector<SPolar>, kHues>;

std::map<double, CPlane> ReadRenotation()
{
    std::map<double, CPlane> planes;
    for (const QByteArray& line : ReadFile(":/processing/MunsellRenotation.txt").split('\n'))
    {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QByteArrayList numbers = line.split(' ');
        auto& colors = planes[numbers[0].toDouble()].at(iRoundHalfAway(numbers[1].toDouble() / kHueStep));
        for (int i = 2; i + 1 < numbers.size(); i += 2)
            colors.push_back(Polar(numbers[i].toDouble(), numbers[i + 1].toDouble()));
    }
    return planes;
}

double dLuminance(double dValue)
{
    return dValue * (1.1914 + dValue * (-0.22533 + dValue * (0.23352 + dValue * (-0.020484 + dValue * 0.00081939))));
}

/// The polynomial rises throughout, so halving finds the value.
double dMunsellValue(double Y)
{
    CDoubleRange range{0, 11};
    while (range.dHigh - range.dLow > 1e-9)
    {
        const double dMiddle = (range.dLow + range.dHigh) / 2;
        (dLuminance(dMiddle) < Y ? range.dLow : range.dHigh) = dMiddle;
    }
    return range.dLow;
}

/// Goes the short way round the circle.
double dHueBetween(double dFrom, double dTo, double dPart)
{
    return std::fmod(dFrom + dPart * std::remainder(dTo - dFrom, kHueCircle) + kHueCircle, kHueCircle);
}

struct SRingPoint
{
    double dHue;
    double dRadius;
};

/// Where a ring of equal chroma passes that direction; nothing where the renotation does not have it.
std::optional<SRingPoint> RingAt(const CPlane& plane, size_t uRing, double dAngle)
{
    for (int iHue = 0; iHue < kHues; ++iHue)
    {
        const auto &from = plane[iHue], &to = plane[(iHue + 1) % kHues];
        if (uRing >= from.size() || uRing >= to.size())
            continue;
        const double dPart = std::remainder(dAngle - from[uRing].dAngle, kTurn) /
                             std::remainder(to[uRing].dAngle - from[uRing].dAngle, kTurn);
        if (dPart >= 0 && dPart <= 1)
            return SRingPoint{(iHue + dPart) * kHueStep, std::lerp(from[uRing].dRadius, to[uRing].dRadius, dPart)};
    }
    return std::nullopt;
}

std::optional<SMunsell> InPlane(const CPlane& plane, SPolar color)
{
    const auto first = RingAt(plane, 0, color.dAngle);
    if (!first)
        return std::nullopt;

    SRingPoint inner{first->dHue, 0};
    SRingPoint outer = *first;
    size_t uRing = 0;
    while (outer.dRadius < color.dRadius)
    {
        const auto next = RingAt(plane, uRing + 1, color.dAngle);
        if (!next)
            break;
        inner = std::exchange(outer, *next);
        ++uRing;
    }

    // A real colour can lie a little beyond the last ring of a neighbouring value.
    constexpr double kFurthest = 3;
    const double dPart = (color.dRadius - inner.dRadius) / (outer.dRadius - inner.dRadius);
    if (!(dPart >= 0 && dPart <= kFurthest))
        return std::nullopt;
    return SMunsell{.dHue = dHueBetween(inner.dHue, outer.dHue, dPart),
                    .dChroma = (double(uRing) + dPart) * kChromaStep};
}

struct SHueName
{
    double dNumber; ///< Above 0 and up to 10.
    const char* pFamily;
};

SHueName HueName(double dHue)
{
    constexpr std::array kFamilies{"R", "YR", "Y", "GY", "G", "BG", "B", "PB", "P", "RP"};
    const int iTenths = (iRoundHalfAway(dHue * 10) + 999) % 1000;
    return {(iTenths % 100 + 1) / 10.0, kFamilies[iTenths / 100]};
}
} // namespace

std::optional<SMunsell> MunsellOf(const cresult_rec& color)
{
    static const std::map<double, CPlane> kPlanes = ReadRenotation();
    if (!color.xyz.bIsKnown() || color.xyz.Y < 0 || color.xyz.Y > dLuminance(10.5))
        return std::nullopt;
    const double dValue = dMunsellValue(color.xyz.Y);
    if (!bIsComputed(color.x))
        return SMunsell{.dValue = dValue};

    const double dInTable = std::clamp(dValue, kPlanes.begin()->first, kPlanes.rbegin()->first);
    const auto pAbove = kPlanes.lower_bound(dInTable);
    const auto pBelow = pAbove == kPlanes.begin() ? pAbove : std::prev(pAbove);
    const auto below = InPlane(pBelow->second, Polar(color.x, color.y));
    const auto above = InPlane(pAbove->second, Polar(color.x, color.y));
    if (!below || !above)
        return std::nullopt;
    const double dPart = pBelow == pAbove ? 0 : (dInTable - pBelow->first) / (pAbove->first - pBelow->first);
    return SMunsell{dHueBetween(below->dHue, above->dHue, dPart), dValue,
                    std::lerp(below->dChroma, above->dChroma, dPart)};
}

QString CalcHVC(const cresult_rec& color, HVCOption iOption)
{
    const auto munsell = MunsellOf(color);
    if (!munsell)
        return IDS_NO_VALUE;

    const QString sValue = sFixed(munsell->dValue, 1);
    const QString sChroma = sFixed(munsell->dChroma, 1);
    const SHueName hue = HueName(munsell->dHue);
    if (sChroma == "0.0")
        return "N " + sValue;
    if (iOption == HVCOption::Neutral)
        return QString("N %1/(%2 %3)").arg(sValue, hue.pFamily, sChroma);
    return QString("%1%2 %3/%4").arg(sFixed(hue.dNumber, 1), hue.pFamily, sValue, sChroma);
}
