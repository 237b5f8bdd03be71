#pragma once

#include <QString>

#include <optional>

class QDateTime;

// The rounding and validity rules that every displayed or stored number goes through. All are pure.

/// "09:05:03, 07/04/2023": the time text of reports, logs and file headers.
QString sDateTimeText(const QDateTime& time);
QString GetCurrentDateTimeString();

/// Zero, or a normal number strictly between the smallest and the largest.
bool bIsValidDouble(double x);

/// Rounds halves away from zero. A bias of 2^-23 makes values just below a half, such as the double nearest to
/// 1.005 * 100, go the same way. Results beyond int saturate; NaN gives 0.
int iRoundHalfAway(double x);

/// Rounds to nDigits decimals. Invalid values, and values too large to scale into an int, pass unrounded.
double dRoundDigits(double x, int nDigits);

/// The same rounding of the fraction alone, for values whose integer part is large.
double dRoundDecimals(double x, int nDecimals);

double dTruncateDecimals(double x, int nDecimals);

/// x rounded by dRoundDecimals and written with that many decimals and a point; never "-0.00".
QString sFixed(double x, int nDecimals);

/// A typed number as a field shows it back: every digit it was typed with, up to fifteen significant ones.
QString sTypedText(double x);

/// A finite number written with a decimal point, blanks around it allowed; nothing for any other text.
std::optional<double> ParseNumber(QStringView sText);
