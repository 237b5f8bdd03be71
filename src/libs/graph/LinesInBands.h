#pragma once

#include "libs/graph/GraphStyle.h"

#include <QPolygonF>

#include <span>

class QPainter;

/// The lines of one trace, with the style that draws them.
struct STraceLines
{
    const SGraphStyle* pStyle;
    std::span<const QPolygonF> lines;
};

/// Draws the traces one over the other as SGraphStyle::vDrawLines draws them in turn, but in upright bands of the
/// picture on several cores at once. It does so only where that gives the very same pixels: on an image, for thin
/// solid smoothed lines whose pieces are short, as those of a long decimated curve are. Otherwise it draws nothing and
/// answers false.
bool bDrawInBands(QPainter& painter, std::span<const STraceLines> traces, double dUnit);
