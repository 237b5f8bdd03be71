#include "libs/graph/WordWrap.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace
{
/// The length of the longest beginning that fits; at least one character.
qsizetype iFittingLength(const QString& sWord, const std::function<bool(const QString&)>& bFits)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, sWord);
    qsizetype iLength = characters.toNextBoundary();
    while (characters.toNextBoundary() > 0 && bFits(sWord.left(characters.position())))
        iLength = characters.position();
    return iLength;
}
} // namespace

QString sCutFirstWord(QString& sText)
{
    constexpr QStringView kBreaks = u",;:[]{}()!?<>|\\/ ";
    const auto end = std::ranges::find_if(std::as_const(sText), [&](QChar c) { return kBreaks.contains(c); });
    const QString sWord = sText.left(end - sText.cbegin() + 1);
    sText.remove(0, sWord.size());
    return sWord;
}

QStringList WrapText(const QString& sText, const std::function<bool(const QString&)>& bFits)
{
    QStringList lines;
    for (QString sRest : QString(sText).remove('\r').split('\n'))
    {
        QString sLine = bFits(sRest) ? std::exchange(sRest, {}) : QString();
        while (!sRest.isEmpty())
        {
            QString sWord = sCutFirstWord(sRest);
            if (!sLine.isEmpty() && !bFits(sLine + sWord))
                lines << std::exchange(sLine, {});
            while (!sWord.isEmpty() && !bFits(sWord))
            {
                lines << sWord.left(iFittingLength(sWord, bFits));
                sWord.remove(0, lines.back().size());
            }
            sLine += sWord;
        }
        lines << sLine;
    }
    return lines;
}
