#include "framework/TextFit.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr QChar kEllipsis(0x2026);

/// The most characters that can show in that width.
qsizetype nMostShown(double dWidth)
{
    return std::isfinite(dWidth) ? qsizetype(std::clamp(std::ceil(dWidth), 0.0, 1e9)) + 1 : 0;
}

/// The text with its middle replaced by an ellipsis, when it is longer.
QString sMiddleCut(const QString& sText, qsizetype nMost)
{
    if (sText.size() <= nMost)
        return sText;
    const qsizetype nLeft = (nMost - 1) / 2;
    return sText.left(nLeft) + kEllipsis + sText.right(nMost - 1 - nLeft);
}

/// The text with what cannot show in that width already taken out and marked, so that the rest is short.
QString sCut(const QString& sText, Qt::TextElideMode mode, double dWidth)
{
    const qsizetype n = nMostShown(dWidth);
    if (sText.size() <= 2 * n + 1)
        return sText;
    switch (mode)
    {
    case Qt::ElideLeft: return kEllipsis + sText.right(n);
    case Qt::ElideMiddle: return sMiddleCut(sText, 2 * n + 1);
    case Qt::ElideRight:
    case Qt::ElideNone: break;
    }
    return sText.left(n) + kEllipsis;
}

template <class Metrics, class Width>
QString Elided(const Metrics& metrics, const QString& sText, Qt::TextElideMode mode, Width width)
{
    return metrics.elidedText(sCut(sText, mode, width), mode, width);
}

template <class Metrics, class Width>
Width AdvanceUpTo(const Metrics& metrics, const QString& sText, Width most)
{
    return sText.size() > nMostShown(most) ? most + 1 : metrics.horizontalAdvance(sText);
}

} // namespace

QString sElided(const QFontMetricsF& metrics, const QString& sText, Qt::TextElideMode mode, double dWidth)
{
    return Elided(metrics, sText, mode, dWidth);
}

QString sElided(const QFontMetrics& metrics, const QString& sText, Qt::TextElideMode mode, int iWidth)
{
    return Elided(metrics, sText, mode, iWidth);
}

QString sShortened(const QString& sText, qsizetype nMost)
{
    return sMiddleCut(sText, std::max<qsizetype>(nMost, 1));
}

double dAdvanceUpTo(const QFontMetricsF& metrics, const QString& sText, double dMost)
{
    return AdvanceUpTo(metrics, sText, dMost);
}

int iAdvanceUpTo(const QFontMetrics& metrics, const QString& sText, int iMost)
{
    return AdvanceUpTo(metrics, sText, iMost);
}
