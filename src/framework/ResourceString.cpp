#include "framework/ResourceString.h"

#include <QRegularExpression>

#include <algorithm>

namespace
{
enum Capture
{
    kPercent = 1,
    kFlags,
    kConversion,
    kPosition
};

QString sPlain(const SFormatArgument& argument)
{
    if (const auto* pText = std::get_if<QString>(&argument.value))
        return *pText;
    if (const auto* pInteger = std::get_if<qint64>(&argument.value))
        return QString::number(*pInteger);
    return QString::number(std::get<double>(argument.value), 'g', 15);
}

QString sConverted(const SFormatArgument& argument, const QString& sFlags, QChar conversion)
{
    const auto pattern = [&](const QString& sType) { return ('%' + sFlags + sType).toLatin1(); };
    if (conversion == 's' || conversion == 'c' || std::holds_alternative<QString>(argument.value))
    {
        const int iWidth = sFlags.section('.', 0, 0).toInt();
        return QString("%1").arg(sPlain(argument), iWidth);
    }
    const auto* pInteger = std::get_if<qint64>(&argument.value);
    if (QStringView(u"diuxX").contains(conversion))
        return pInteger ? QString::asprintf(pattern(QString("ll") + conversion).constData(), *pInteger)
                        : sPlain(argument);
    return QString::asprintf(pattern(conversion).constData(),
                             pInteger ? static_cast<double>(*pInteger) : std::get<double>(argument.value));
}
} // namespace

QString sFormatList(const QString& sPattern, std::initializer_list<SFormatArgument> arguments)
{
    static const QRegularExpression placeholder(
        R"(%(?:(%)|([-+0#]*\d*(?:\.\d+|\.(?=f))?)[lh]*([sdiuxXfeEgGc])|([1-9])|(?![A-Za-z])))");

    qsizetype iClaimed = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(sPattern))
        iClaimed = match.hasCaptured(kConversion) ? iClaimed + 1
                                                  : std::max<qsizetype>(iClaimed, match.captured(kPosition).toInt());
    qsizetype iSpare = std::ssize(arguments) - iClaimed;

    QString sResult;
    qsizetype iCopied = 0;
    const SFormatArgument* pNext = arguments.begin();
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(sPattern))
    {
        sResult += QStringView(sPattern).sliced(iCopied, match.capturedStart() - iCopied);
        iCopied = match.capturedEnd();
        const int iPosition = match.captured(kPosition).toInt();
        if (match.hasCaptured(kPercent))
            sResult += '%';
        else if (match.hasCaptured(kConversion) && pNext != arguments.end())
            sResult += sConverted(*pNext++, match.captured(kFlags), match.captured(kConversion).front());
        else if (iPosition > 0 && iPosition <= std::ssize(arguments))
            sResult += sPlain(arguments.begin()[iPosition - 1]);
        else if (match.capturedLength() == 1 && iSpare-- > 0)
            sResult += sPlain(*pNext++);
        else
            sResult += match.captured();
    }
    return sResult + sPattern.sliced(iCopied);
}
