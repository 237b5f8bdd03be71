#include "libs/graph/Ticks.h"

#include "libs/processing/Curve.h"
#include "libs/utility/NumberText.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kLargest = 1e300;
constexpr double kSmallest = 1e-290;
/// The share of a step by which a mark may miss the end of the range through rounding.
constexpr double kSlack = 1e-6;

double dDecade(double dValue)
{
    return std::pow(10.0, std::floor(std::log10(dValue) + kSlack));
}

/// The smallest of 1, 2, 5, 10, 20 ... that is not below `dLeast`.
double dRoundStep(double dLeast)
{
    const double dPower = dDecade(dLeast);
    for (const double dFactor : {1.0, 2.0, 5.0})
        if (dFactor * dPower >= dLeast * (1 - kSlack))
            return dFactor * dPower;
    return 10 * dPower;
}

} // namespace

CTicks::CTicks(CDoubleRange range, double dMostSteps, double dWantedStep)
{
    range = DrawableRange(range);
    m_dMin = std::min(range.dLow, range.dHigh);
    m_dMax = std::max(range.dLow, range.dHigh);
    const double dLeast = (m_dMax - m_dMin) / std::clamp(dMostSteps, 1.0, 100.0);
    const bool bWanted = dWantedStep > dLeast * kSlack && dWantedStep < kLargest;
    m_dStep = bWanted ? dWantedStep * dRoundStep(std::max(1.0, dLeast / dWantedStep)) : dRoundStep(dLeast);
}

std::vector<double> CTicks::Values(int iDivisions) const
{
    const double dPart = m_dStep / iDivisions;
    const auto iLast = static_cast<qint64>(std::floor(m_dMax / dPart + kSlack));
    std::vector<double> values;
    for (auto i = static_cast<qint64>(std::ceil(m_dMin / dPart - kSlack)); i <= iLast; ++i)
        values.push_back(std::clamp(double(i) * dPart, m_dMin, m_dMax));
    return values;
}

int CTicks::iMinorDivisions() const
{
    return qRound(m_dStep / dDecade(m_dStep)) == 2 ? 4 : 5;
}

QString CTicks::Text(double dValue) const
{
    constexpr int kMostExtraDigits = 3;
    // The place of the step's last digit; a step that the user chose, such as 2.5, has more than one.
    int iPlace = qRound(std::log10(dDecade(m_dStep)));
    for (int i = 0; i < kMostExtraDigits && std::abs(std::remainder(m_dStep / std::pow(10.0, iPlace), 1)) > kSlack; ++i)
        --iPlace;

    const double dMagnitude = std::max(std::abs(m_dMin), std::abs(m_dMax));
    QString sText;
    if (dMagnitude < 1e7 && dMagnitude >= 1e-5)
        sText = QString::number(dValue, 'f', std::max(0, -iPlace));
    else if (dValue == 0)
        sText = "0";
    else
        sText = QString::number(dValue, 'e', std::max(0, qRound(std::log10(dDecade(dMagnitude))) - iPlace));
    return sText.replace('-', QChar(0x2212));
}

CDoubleRange DrawableRange(CDoubleRange range)
{
    if (std::isnan(range.dLow) || std::isnan(range.dHigh))
        return {0, 1};
    const double dLow = std::clamp(range.dLow, -kLargest, kLargest);
    const double dHigh = std::clamp(range.dHigh, -kLargest, kLargest);
    const double dMagnitude = std::max(std::abs(dLow), std::abs(dHigh));
    if (dMagnitude < kSmallest)
        return {0, 1};
    if (std::abs(dHigh - dLow) > dMagnitude * 1e-11)
        return {dLow, dHigh};
    return {dLow - dMagnitude / 10, dLow + dMagnitude / 10};
}

CDoubleRange RoomyRange(CDoubleRange range)
{
    range = DrawableRange(range);
    const double dMin = std::min(range.dLow, range.dHigh);
    const double dMax = std::max(range.dLow, range.dHigh);
    const double dWidth = dMax - dMin;
    const double dStep = dRoundStep(dWidth / 25);
    // The top has more room than the bottom because peak labels stand there.
    const double dBottom = std::floor((dMin - 0.02 * dWidth) / dStep) * dStep;
    const double dTop = std::ceil((dMax + 0.08 * dWidth) / dStep) * dStep;
    return {dMin >= 0 ? std::max(0.0, dBottom) : dBottom, dTop};
}

void vExtend(std::optional<CDoubleRange>& range, std::span<const double> values)
{
    if (const auto own = ValueRange(values))
        range = range.value_or(*own).Union(*own);
}
