#include "framework/Numbers.h"

#include "framework/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Scaling goes ten by ten because stored results depend on the rounding of each product.
double dScaleUp(double x, int nDigits)
{
    for (int i = 0; i < nDigits; ++i)
        x *= 10;
    return x;
}

double dScaleDown(double x, int nDigits)
{
    for (int i = 0; i < nDigits; ++i)
        x /= 10;
    return x;
}

double dRoundScaled(double x, int nDigits)
{
    const double dScaled = dScaleUp(x, nDigits);
    if (!std::isfinite(dScaled))
        return x;
    const bool bFits = -2147483647.0 < dScaled && dScaled < 2147483646.0;
    return dScaleDown(bFits ? iRoundHalfAway(dScaled) : dScaled, nDigits);
}
} // namespace

QString sDateTimeText(const QDateTime& time)
{
    return time.toString("HH:mm:ss, MM/dd/yyyy");
}

QString GetCurrentDateTimeString()
{
    return sDateTimeText(CClock::LocalTime());
}

bool bIsValidDouble(double x)
{
    using Limits = std::numeric_limits<double>;
    return x == 0 || (Limits::min() < std::abs(x) && std::abs(x) < Limits::max());
}

int iRoundHalfAway(double x)
{
    using Limits = std::numeric_limits<int>;
    constexpr double kBias = 0x1p-23;
    if (std::isnan(x))
        return 0;
    return static_cast<int>(
        std::clamp<double>(x >= 0 ? x + 0.5 + kBias : x - 0.5 - kBias, Limits::min(), Limits::max()));
}

double dRoundDigits(double x, int nDigits)
{
    return bIsValidDouble(x) ? dRoundScaled(x, nDigits) : x;
}

double dRoundDecimals(double x, int nDecimals)
{
    if (!bIsValidDouble(x))
        return x;
    const double dWhole = std::trunc(x);
    return dWhole + dRoundScaled(x - dWhole, nDecimals);
}

double dTruncateDecimals(double x, int nDecimals)
{
    // Adding zero turns the -0.0 of a small negative value into 0.
    return bIsValidDouble(x) ? dScaleDown(std::trunc(dScaleUp(x, nDecimals)) + 0.0, nDecimals) : x;
}

QString sTypedText(double x)
{
    return QString::number(x, 'g', 15);
}

QString sFixed(double x, int nDecimals)
{
    return QString::number(dRoundDecimals(x, nDecimals) + 0.0, 'f', std::max(nDecimals, 0));
}

std::optional<double> ParseNumber(QStringView sText)
{
    bool bOk = false;
    const double dValue = sText.trimmed().toDouble(&bOk);
    return bOk && std::isfinite(dValue) ? std::optional(dValue) : std::nullopt;
}
