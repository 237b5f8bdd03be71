#pragma once

// Fitting texts into their places. A text may come from a file and be of any length, so it is never laid out whole:
// no letter that shows takes less than a device unit, so a place can hold no more of them than it is wide. A text is
// cut between whole letters with their marks (grapheme clusters), and a letter keeps no more marks than a script needs,
// since a pile of marks costs more to lay out than anything else of its length. Control characters, which would show
// as boxes, show as blanks; line breaks and tabs stay. Marks and controls that turn the direction of writing are left
// out, so that a name cannot turn the text around it or show other than it is.

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

/// The text, elided to the width, at a cost that depends on the width and not on the length of the text.
QString sElided(const QFontMetricsF& metrics, const QString& sText, Qt::TextElideMode mode, double dWidth);
QString sElided(const QFontMetrics& metrics, const QString& sText, Qt::TextElideMode mode, int iWidth);

/// For an item of a list or a table, which sizes itself to its texts: at most that many letters, those in the middle
/// of a longer text replaced by an ellipsis.
QString sShortened(const QString& sText, qsizetype nMost = 255);

/// How many letters an item of a chooser keeps, which is as wide as its widest item.
inline constexpr qsizetype kMostInChooser = 60;

/// How many letters the places that a name from a file or from another program can reach keep, with sShortened:
/// the text of a message box, of the status bar, of a window's title and of a tip.
inline constexpr qsizetype kMostInMessage = 2000;
inline constexpr qsizetype kMostInStatus = 300;
inline constexpr qsizetype kMostInTitle = 160;
inline constexpr qsizetype kMostInTip = 1000;

/// The text's width when it is at most dMost; otherwise some width beyond dMost.
double dAdvanceUpTo(const QFontMetricsF& metrics, const QString& sText, double dMost);
int iAdvanceUpTo(const QFontMetrics& metrics, const QString& sText, int iMost);
