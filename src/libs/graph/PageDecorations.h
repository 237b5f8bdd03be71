#pragma once

// What every printed data page carries in its margins. The name printed is that of the file at `sPath`, or the
// one that the report parameters give in its place.

#include <QRect>
#include <QString>

struct CMethodReportParam;
struct CPrintInfo;
class QPainter;

/// Draws the footer (not a header, whatever the name says) just below the drawing rectangle, in the report font:
/// "page/pages" in the middle if the saved report options ask for it and `bNumber` is set, and the name at the right if
/// the parameters do.
void vPrintPageHeader(QPainter& painter, const CPrintInfo& info, const CMethodReportParam& report, const QString& sPath,
                      bool bNumber = true);

/// The name at the right, two lines above the top of `rect` and in the painter's font, if the parameters ask for it.
void vPrintFileNameLine(QPainter& painter, const QRect& rect, const CMethodReportParam& report, const QString& sPath);
