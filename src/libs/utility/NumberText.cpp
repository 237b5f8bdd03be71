#include "libs/utility/NumberText.h"

#include "framework/Numbers.h"
#include "libs/utility/Strings.h"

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
