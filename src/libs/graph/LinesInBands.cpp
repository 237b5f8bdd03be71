#include "libs/graph/LinesInBands.h"

#include "framework/LongWork.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QThreadPool>

#include <atomic>
#include <cmath>
#include <cstring>

// Each band is drawn on an image of its own that reaches a margin beyond its columns, starting from what the picture
// holds there, and gives back only its columns. Qt draws a thin smoothed line piece by piece, each piece alone, and
// every piece of every trace that comes near the band's columns is drawn there in the same order, so each pixel is
// blended from the same values in the same order as when the traces are drawn whole.
//
// What keeps that exact: a band's image is shifted by whole pixels at a scale that is a power of two, which moves no
// coordinate by a rounding; and the pieces that a band draws stay inside its image, so that Qt never cuts one at the
// image's side. A trace whose pieces are long, such as a short curve across the plot, is drawn as before.

namespace
{

/// The device pixels on either side of a band that its image holds.
constexpr int kMargin = 16;
/// How far beside a piece of line its pixels may lie: half a pixel of cap and one or two of smoothing (two and a half
/// are seen at double scale), with room.
constexpr double kReach = 4;
/// How near the side of a band's image a point may come.
constexpr double kInside = 2;
constexpr int kNarrowestBand = 64;
/// Fewer points are drawn sooner on one core.
constexpr qsizetype kFewPoints = 20'000;

/// Points of one line of a trace that a band draws.
struct SPiece
{
    int iLine;
    qsizetype iFirst;
    qsizetype iCount;
};

struct SBand
{
    /// The columns that the band gives to the picture.
    int iLeft = 0;
    int iRight = 0;
    /// Those that its image holds.
    int iImageLeft = 0;
    int iImageRight = 0;
    /// Where the points that it draws must lie: Qt cuts a piece at the side of the band's image, not at its place in
    /// the picture, unless the image ends where the picture does.
    double dLowest = 0;
    double dHighest = 0;
    QImage image;
};

/// What the bands draw of one trace.
struct STracePlan
{
    /// For each band, the pieces in their order.
    std::vector<std::vector<SPiece>> pieces;
    bool bFits = true;
};

bool bIsPowerOfTwo(double d)
{
    int iExponent = 0;
    return std::frexp(d, &iExponent) == 0.5;
}

/// Finds the pieces of a trace that come near the columns of each band, and whether they stay inside its image.
STracePlan Plan(const STraceLines& trace, std::span<const SBand> bands, double dScale, double dPointReach)
{
    const int iBands = int(bands.size());
    const int iLeft = bands.front().iLeft;
    const double dWidth = bands.back().iRight - iLeft;
    // The first and the last band that a piece from one column to another comes near.
    const auto bandsNear = [&](double dLow, double dHigh) {
        const auto bandOf = [&](double dX) {
            int b = std::clamp(int(std::floor((dX - iLeft) / dWidth * iBands)), 0, iBands - 1);
            while (b > 0 && dX < bands[b].iLeft)
                --b;
            while (b + 1 < iBands && dX >= bands[b + 1].iLeft)
                ++b;
            return b;
        };
        return std::pair{bandOf(dLow - kReach), bandOf(dHigh + kReach)};
    };
    const auto isNear = [&](const SBand& band, double dLow, double dHigh) {
        return dHigh >= band.iLeft - kReach && dLow <= band.iRight + kReach;
    };

    STracePlan plan{.pieces = std::vector<std::vector<SPiece>>(iBands)};
    const auto take = [&](int b, int iLine, const QPolygonF& line, qsizetype iFirst, qsizetype iLast) {
        for (qsizetype i = iFirst; i <= iLast; ++i)
            if (const double dX = line[i].x() * dScale; !(dX >= bands[b].dLowest && dX <= bands[b].dHighest))
                plan.bFits = false;
        plan.pieces[b].push_back({iLine, iFirst, iLast - iFirst + 1});
    };
    // For each band, a run of pieces that come near it. Those before and after lie farther from its columns than
    // what Qt draws of a piece, its cap included, reaches beyond the piece's end.
    std::vector<qsizetype> runStarts(iBands);
    std::vector<qsizetype> lastNear(iBands);
    for (int l = 0; l < std::ssize(trace.lines) && plan.bFits; ++l)
    {
        const QPolygonF& line = trace.lines[l];
        if (line.size() == 1)
        {
            const double dX = line[0].x() * dScale;
            const auto [iFirstBand, iLastBand] = bandsNear(dX - dPointReach, dX + dPointReach);
            for (int b = iFirstBand; b <= iLastBand; ++b)
            {
                if (!isNear(bands[b], dX - dPointReach, dX + dPointReach))
                    continue;
                take(b, l, line, 0, 0);
                if (!(dX - dPointReach >= bands[b].dLowest && dX + dPointReach <= bands[b].dHighest))
                    plan.bFits = false;
            }
            continue;
        }
        std::ranges::fill(runStarts, -1);
        double dA = line[0].x() * dScale;
        for (qsizetype i = 0; i + 1 < line.size(); ++i)
        {
            const double dB = line[i + 1].x() * dScale;
            const double dLow = std::min(dA, dB);
            const double dHigh = std::max(dA, dB);
            dA = dB;
            const auto [iFirstBand, iLastBand] = bandsNear(dLow, dHigh);
            for (int b = iFirstBand; b <= iLastBand; ++b)
            {
                if (!isNear(bands[b], dLow, dHigh))
                    continue;
                if (runStarts[b] >= 0 && i > lastNear[b] + 1)
                {
                    take(b, l, line, runStarts[b], lastNear[b] + 1);
                    runStarts[b] = -1;
                }
                if (runStarts[b] < 0)
                    runStarts[b] = i;
                lastNear[b] = i;
            }
        }
        for (int b = 0; b < iBands; ++b)
            if (runStarts[b] >= 0)
                take(b, l, line, runStarts[b], lastNear[b] + 1);
    }
    return plan;
}

/// The pixels of an image of 32 bits, shared by the bands, which write only their own columns.
struct SPixels
{
    uchar* pBits;
    qsizetype iBytesPerLine;
    int iHeight;

    explicit SPixels(QImage& image) : pBits(image.bits()), iBytesPerLine(image.bytesPerLine()), iHeight(image.height())
    {
    }

    SPixels Rows(int iFrom, int iTo) const
    {
        SPixels rows = *this;
        rows.pBits += iFrom * iBytesPerLine;
        rows.iHeight = std::max(0, iTo - iFrom);
        return rows;
    }
};

void vCopyColumns(const SPixels& from, int iFromX, const SPixels& to, int iToX, int iColumns)
{
    constexpr int kBytesPerPixel = 4;
    for (int y = 0; y < from.iHeight; ++y)
        std::memcpy(to.pBits + y * to.iBytesPerLine + iToX * kBytesPerPixel,
                    from.pBits + y * from.iBytesPerLine + iFromX * kBytesPerPixel,
                    qsizetype(iColumns) * kBytesPerPixel);
}

} // namespace

bool bDrawInBands(QPainter& painter, std::span<const STraceLines> traces, double dUnit)
{
    QPaintDevice* pDevice = painter.device();
    if (!pDevice || pDevice->devType() != QInternal::Image || painter.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    QImage& picture = *static_cast<QImage*>(pDevice);
    const QTransform transform = painter.deviceTransform();
    const double dScale = transform.m11();
    // A copy that shares the pixels would be parted from them by writing.
    if (picture.depth() != 32 || !picture.isDetached() || !painter.testRenderHint(QPainter::Antialiasing) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1 ||
        transform.type() > QTransform::TxScale || transform.dx() != 0 || transform.dy() != 0 || transform.m22() <= 0 ||
        !bIsPowerOfTwo(dScale))
        return false;
    const double dDeviceScale = std::max({dScale, transform.m22(), picture.devicePixelRatio()});
    qsizetype iPoints = 0;
    for (const STraceLines& trace : traces)
    {
        const QPen pen = trace.pStyle->Pen(dUnit);
        if (trace.pStyle->lineStyle != LineStyle::Solid || pen.widthF() * dDeviceScale > 1 || pen.widthF() > 1)
            return false;
        for (const QPolygonF& line : trace.lines)
            iPoints += line.size();
    }
    if (iPoints < kFewPoints)
        return false;

    int iLeft = 0;
    int iRight = picture.width();
    QRectF clip;
    if (painter.hasClipping())
    {
        const QRegion region = painter.clipRegion();
        if (region.rectCount() != 1)
            return false;
        clip = painter.clipBoundingRect();
        iLeft = std::max(iLeft, int(std::floor(clip.left() * dScale)));
        iRight = std::min(iRight, int(std::ceil(clip.right() * dScale)));
    }
    const int iBands = std::min(QThreadPool::globalInstance()->maxThreadCount(), (iRight - iLeft) / kNarrowestBand);
    if (iBands < 2)
        return false;

    const SPixels pixels(picture);
    std::vector<SBand> bands(iBands);
    for (int b = 0; b < iBands; ++b)
    {
        SBand& band = bands[b];
        band.iLeft = iLeft + int(qint64(iRight - iLeft) * b / iBands);
        band.iRight = iLeft + int(qint64(iRight - iLeft) * (b + 1) / iBands);
        band.iImageLeft = b == 0 ? 0 : std::max(0, band.iLeft - kMargin);
        band.iImageRight = b == iBands - 1 ? picture.width() : std::min(picture.width(), band.iRight + kMargin);
        band.dLowest = band.iImageLeft == 0 ? -INFINITY : band.iImageLeft + kInside;
        band.dHighest = band.iImageRight == picture.width() ? INFINITY : band.iImageRight - kInside;
    }
    // A single point is a small disc with an outline.
    const double dPointReach = dUnit * dDeviceScale + kReach;
    std::vector<STracePlan> plans(traces.size());
    vInParallel(std::ssize(traces), [&](qsizetype t) { plans[t] = Plan(traces[t], bands, dScale, dPointReach); });
    if (!std::ranges::all_of(plans, &STracePlan::bFits))
        return false;

    // Only the rows that the clip leaves are drawn.
    const int iTop = std::max(0, int(std::floor(clip.top() * transform.m22())) - 1);
    const int iBottom = clip.isNull() ? picture.height()
                                      : std::min(picture.height(), int(std::ceil(clip.bottom() * transform.m22())) + 1);
    const SPixels rows = pixels.Rows(iTop, iBottom);
    // Every band takes its image before any gives back its columns, which the images of its neighbours overlap.
    std::atomic<bool> bImagesMade = true;
    vInParallel(iBands, [&](qsizetype b) {
        SBand& band = bands[b];
        band.image = QImage(band.iImageRight - band.iImageLeft, picture.height(), picture.format());
        if (band.image.isNull())
            bImagesMade = false;
        else
            vCopyColumns(rows, band.iImageLeft, SPixels(band.image).Rows(iTop, iBottom), 0, band.image.width());
    });
    if (!bImagesMade)
        return false;

    const QPainter::RenderHints hints = painter.renderHints();
    const QBrush brush = painter.brush();
    vInParallel(iBands, [&](qsizetype b) {
        SBand& band = bands[b];
        {
            QPainter bandPainter(&band.image);
            bandPainter.setRenderHints(hints);
            bandPainter.setBrush(brush);
            bandPainter.setTransform(QTransform(dScale, 0, 0, transform.m22(), -band.iImageLeft, 0));
            if (!clip.isNull())
                bandPainter.setClipRect(clip);
            std::vector<QPolygonF> lines;
            for (size_t t = 0; t < traces.size(); ++t)
            {
                lines.clear();
                for (const SPiece& piece : plans[t].pieces[b])
                    lines.push_back(traces[t].lines[piece.iLine].sliced(piece.iFirst, piece.iCount));
                if (!lines.empty())
                    traces[t].pStyle->vDrawLines(bandPainter, lines, dUnit);
            }
        }
        vCopyColumns(SPixels(band.image).Rows(iTop, iBottom), band.iLeft - band.iImageLeft, rows, band.iLeft,
                     band.iRight - band.iLeft);
    });
    return true;
}
