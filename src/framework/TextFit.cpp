#include "framework/TextFit.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace
{

constexpr QChar kEllipsis(0x2026);

/// No script needs more marks on one letter than this many code units hold (stream-safe text allows 30 marks); a
/// longer cluster costs more to lay out than it shows, so the rest of it is left out.
constexpr qsizetype kMostInCluster = 32;

/// The most characters that can show in that width.
qsizetype nMostShown(double dWidth)
{
    return std::isfinite(dWidth) ? qsizetype(std::clamp(std::ceil(dWidth), 0.0, 1e9)) + 1 : 0;
}

/// Whether a character may join the one before it, or show as a box: then the text takes the slow way.
bool bIsPlain(QChar c)
{
    return c.unicode() < 0x300 && c.category() != QChar::Other_Control;
}

/// A control character shows as a box, and is a blank here; a line break and a tab stay.
QChar Printable(QChar c)
{
    return c.category() != QChar::Other_Control || c == '\n' || c == '\t' ? c : QChar(' ');
}

/// The marks, embeddings, overrides and isolates that change the direction of what follows them. A name that holds
/// one could turn the rest of a message around, or show a name backwards, so they are left out.
bool bTurnsDirection(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

/// Some whole clusters of a text, each cut to kMostInCluster.
struct SClusters
{
    QString sText;
    bool bDropped = false; ///< Clusters were left out.
};

void vAppendCluster(SClusters& clusters, QStringView cluster)
{
    qsizetype n = std::min(cluster.size(), kMostInCluster);
    if (n < cluster.size() && cluster[n - 1].isHighSurrogate())
        --n;
    for (const QChar c : cluster.first(n))
        if (!bTurnsDirection(c))
            clusters.sText += Printable(c);
}

/// The boundaries of the clusters in that part of a text, from its start.
std::vector<qsizetype> Boundaries(QStringView part)
{
    std::vector<qsizetype> aAt{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, part);
    for (qsizetype i = finder.toNextBoundary(); i > 0; i = finder.toNextBoundary())
        aAt.push_back(i);
    return aAt;
}

/// At most n clusters of the text's start. Only as much of the text is looked at as they can take.
SClusters Front(QStringView sText, qsizetype n)
{
    const QStringView part = sText.first(std::min(sText.size(), n * (kMostInCluster + 1) + 1));
    const std::vector<qsizetype> aAt = Boundaries(part);
    SClusters clusters;
    const qsizetype nTaken = std::min<qsizetype>(n, std::ssize(aAt) - 1);
    for (qsizetype i = 0; i < nTaken; ++i)
        vAppendCluster(clusters, part.sliced(aAt[i], aAt[i + 1] - aAt[i]));
    clusters.bDropped = aAt[nTaken] < sText.size();
    return clusters;
}

/// At most n clusters of the text's end. A cluster that is cut at the start of the part looked at is left out.
SClusters Back(QStringView sText, qsizetype n)
{
    const qsizetype nLook = std::min(sText.size(), n * (kMostInCluster + 1) + 1);
    const QStringView part = sText.last(nLook);
    const std::vector<qsizetype> aAt = Boundaries(part);
    const qsizetype nWhole = std::ssize(aAt) - 1 - (nLook < sText.size() ? 1 : 0);
    const qsizetype nTaken = std::min(n, nWhole);
    const qsizetype iFirst = std::ssize(aAt) - 1 - nTaken;
    SClusters clusters{.bDropped = sText.size() - nLook + aAt[iFirst] > 0};
    for (qsizetype i = iFirst; i < iFirst + nTaken; ++i)
        vAppendCluster(clusters, part.sliced(aAt[i], aAt[i + 1] - aAt[i]));
    return clusters;
}

/// The text with at most nMost clusters: those in the middle of a longer text replaced by an ellipsis.
QString sMiddleCut(const QString& sText, qsizetype nMost)
{
    if (sText.size() <= nMost && std::ranges::all_of(sText, bIsPlain))
        return sText;
    if (SClusters whole = Front(sText, nMost); !whole.bDropped)
        return whole.sText;
    const qsizetype nLeft = (nMost - 1) / 2;
    return Front(sText, nLeft).sText + kEllipsis + Back(sText, nMost - 1 - nLeft).sText;
}

/// The text with what cannot show in that width already taken out and marked, so that the rest is short.
QString sCut(const QString& sText, Qt::TextElideMode mode, double dWidth)
{
    const qsizetype n = nMostShown(dWidth);
    if (mode == Qt::ElideMiddle)
        return sMiddleCut(sText, 2 * n + 1);
    if (sText.size() <= n && std::ranges::all_of(sText, bIsPlain))
        return sText;
    const SClusters shown = mode == Qt::ElideLeft ? Back(sText, n) : Front(sText, n);
    if (!shown.bDropped)
        return shown.sText;
    return mode == Qt::ElideLeft ? kEllipsis + shown.sText : shown.sText + kEllipsis;
}

template <class Metrics, class Width>
QString Elided(const Metrics& metrics, const QString& sText, Qt::TextElideMode mode, Width width)
{
    return metrics.elidedText(sCut(sText, mode, width), mode, width);
}

template <class Metrics, class Width>
Width AdvanceUpTo(const Metrics& metrics, const QString& sText, Width most)
{
    const qsizetype n = nMostShown(most);
    if (sText.size() > n * (kMostInCluster + 1))
        return most + 1;
    const SClusters shown = Front(sText, n);
    return shown.bDropped ? most + 1 : metrics.horizontalAdvance(shown.sText);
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
