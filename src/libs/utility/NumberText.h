#pragma once

// Measured and calculated values as text. No form depends on the locale or shows a negative zero, and each
// gives "*****" for a value that is not finite or is marked as not computed.

#include <QString>

/// What an applied or colour result holds when it could not be computed. DNA results hold the largest float.
inline constexpr double kNotComputed = 6.805646932770577e+37;

/// False for both marks, for NaN and for the infinities.
constexpr bool bIsComputed(double dValue)
{
    constexpr double kLimit = 3.4028234663852886e+37;
    return -kLimit <= dValue && dValue <= kLimit;
}

/// Fixed notation, halves away from zero: (1.005, 2) gives "1.01".
QString UVDATASTREX(double dValue, int iDecimals);

/// Six significant digits without trailing zeros, with an exponent below 1e-4 and from 1e6: "0.0123457".
QString UVDATASTR(double dValue);

/// That many significant digits, trailing zeros kept: (0.89704, 4) gives "0.8970" and (0.44852, 4) "0.4485".
/// Below 1e-4, and from 10 to the power of the digits, with an exponent.
QString UVSIGNIFICANTSTR(double dValue, int iDigits);

/// For a figure that cannot pass 1, such as a correlation coefficient: where rounding has made the text of a value
/// below 1 read as 1, it is cut off instead to that many decimals, so that it claims no perfect figure: "1.000" of
/// 0.99999998 becomes "0.9999" with 4 decimals. Within rounding errors of 1, a value is 1.
QString sShortOfOne(double dValue, const QString& sText, int iDecimals);

/// Fixed notation with that many digits in all, not counting the zero of "0.": with 7 digits "999999.9",
/// "1.000000" and "0.0000001". A value that would show as zero without being zero gets an exponent.
QString UVDATASTREX2(double dValue, int iDigits);

// The forms of the applied, colour and DNA results.
QString UVDAYLIGHTSTR(double dValue, int iDecimals);
QString UVCOLORRESSTR(double dValue, int iDecimals);
QString UVCOLORSTR3_2(double dValue); ///< Two decimals.
QString UVCOLORSTR3_4(double dValue); ///< Four decimals.
QString UVDNARESSTR(double dValue, int iDecimals);
