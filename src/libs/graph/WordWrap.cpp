#include "libs/graph/WordWrap.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace
{
constexpr QStringView kBreaks = u",;:[]{}()!?<>|\\/ ";

/// The length of the first word of a text, with the blank or punctuation mark that ends it.
qsizetype iFirstWordLength(QStringView sText)
{
    const auto end = std::ranges::find_if(sText, [](QChar c) { return kBreaks.contains(c); });
    return end == sText.end() ? sText.size() : end - sText.begin() + 1;
}

/// The length of the longest beginning of a word that fits, at a boundary between characters: the whole word when it
/// fits, else at least one character. Only beginnings of up to twice that length are looked at, so that cutting a word
/// into lines costs about its length, however long it is.
qsizetype iFittingLength(QStringView sWord, const std::function<bool(const QString&)>& bFits)
{
    for (qsizetype iWindow = 64;; iWindow *= 2)
    {
        const QString sPiece = sWord.left(iWindow).toString();
        const bool bWhole = sPiece.size() == sWord.size();
        if (bWhole && bFits(sPiece))
            return sPiece.size();
        std::vector<qsizetype> ends;
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, sPiece);
        for (qsizetype iEnd = characters.toNextBoundary(); iEnd > 0; iEnd = characters.toNextBoundary())
            ends.push_back(iEnd);
        // The end of a piece may cut a character of the word in two.
        if (!bWhole)
            ends.pop_back();
        if (ends.empty())
            continue;
        const auto tooLong = std::partition_point(ends.begin() + 1, ends.end(),
                                                  [&](qsizetype iLength) { return bFits(sPiece.left(iLength)); });
        if (bWhole || tooLong != ends.end())
            return *std::prev(tooLong);
    }
}
} // namespace

QString sCutFirstWord(QString& sText)
{
    const QString sWord = sText.left(iFirstWordLength(sText));
    sText.remove(0, sWord.size());
    return sWord;
}

QStringList WrapText(const QString& sText, const std::function<bool(const QString&)>& bFits)
{
    QStringList lines;
    for (const QString& sParagraph : QString(sText).remove('\r').split('\n'))
    {
        if (bFits(sParagraph))
        {
            lines << sParagraph;
            continue;
        }
        QString sLine;
        for (QStringView sRest = sParagraph; !sRest.isEmpty();)
        {
            QStringView sWord = sRest.left(iFirstWordLength(sRest));
            sRest = sRest.sliced(sWord.size());
            if (!sLine.isEmpty() && !bFits(sLine + sWord.toString()))
                lines << std::exchange(sLine, {});
            while (!sWord.isEmpty())
            {
                const qsizetype iLength = iFittingLength(sWord, bFits);
                if (iLength == sWord.size())
                    break;
                lines << sWord.left(iLength).toString();
                sWord = sWord.sliced(iLength);
            }
            sLine += sWord;
        }
        lines << sLine;
    }
    return lines;
}
