#include "libs/utility/NumberText.h"

#include "framework/Numbers.h"
#include "libs/utility/Strings.h"

#include <algorithm>
#include <cmath>

namespace
{
/// Adding zero turns a negative zero into a positive one.
QString sGeneral(double dValue, int iDigits)
{
    return bIsComputed(dValue) ? QString::number(dValue + 0.0, 'g', iDigits) : IDS_NO_VALUE;
}

int iIntegerDigits(double dValue)
{
    return std::abs(dValue) < 1 ? 0 : int(std::log10(std::abs(dValue))) + 1;
}
} // namespace

QString UVDATASTREX(double dValue, int iDecimals)
{
    return bIsComputed(dValue) ? sFixed(dValue, iDecimals) : IDS_NO_VALUE;
}

QString UVDATASTR(double dValue)
{
    return sGeneral(dValue, 6);
}

QString UVSIGNIFICANTSTR(double dValue, int iDigits)
{
    if (!bIsComputed(dValue))
        return IDS_NO_VALUE;
    iDigits = std::max(iDigits, 1);
    if (dValue == 0)
        return sFixed(0, iDigits - 1);
    // The exponent of the rounded value, into which rounding can carry a digit.
    const QString sExponential = QString::number(dValue, 'e', iDigits - 1);
    const int iExponent = sExponential.section('e', 1).toInt();
    return iExponent < -4 || iExponent >= iDigits ? sExponential : sFixed(dValue, iDigits - 1 - iExponent);
}

QString sShortOfOne(double dValue, const QString& sText, int iDecimals)
{
    // A perfect figure that rounding errors have taken a hair below 1 is still 1.
    constexpr double kRoundingError = 1e-12;
    if (!bIsComputed(dValue) || std::abs(dValue) > 1 - kRoundingError || std::abs(sText.toDouble()) < 1)
        return sText;
    return (dValue < 0 ? "-0." : "0.") + QString(std::max(iDecimals, 1), '9');
}

QString UVDATASTREX2(double dValue, int iDigits)
{
    if (!bIsComputed(dValue))
        return IDS_NO_VALUE;
    if (dValue == 0)
        return UVDATASTREX(0, iDigits - 1);

    // Rounding can carry into a further digit before the point.
    const double dRounded = dRoundDigits(dValue, iDigits - iIntegerDigits(dValue));
    return dRounded == 0 ? sGeneral(dValue, iDigits) : UVDATASTREX(dRounded, iDigits - iIntegerDigits(dRounded));
}

QString UVDAYLIGHTSTR(double dValue, int iDecimals)
{
    return UVDATASTREX(dValue, iDecimals);
}

QString UVCOLORRESSTR(double dValue, int iDecimals)
{
    return UVDATASTREX(dValue, iDecimals);
}

QString UVCOLORSTR3_2(double dValue)
{
    return UVDATASTREX(dValue, 2);
}

QString UVCOLORSTR3_4(double dValue)
{
    return UVDATASTREX(dValue, 4);
}

QString UVDNARESSTR(double dValue, int iDecimals)
{
    return UVDATASTREX(dValue, iDecimals);
}
