#include "libs/utility/MsgBox.h"

#include "framework/Strings.h"

#include <QLocale>
#include <QRegularExpression>
#include <map>

namespace
{
struct SShared
{
    QString sCaption;
    std::map<int, int> counts;
    CMsgBox::ShowRoutine routine;
};

SShared& Shared()
{
    static SShared shared;
    return shared;
}
} // namespace

CMsgBox& CMsgBox::operator<<(const QString& sArgument)
{
    m_arguments << sArgument;
    return *this;
}

QString CMsgBox::pFormatText(const QString& sPattern, bool bKeepArgs, bool bLocalePoint)
{
    QString sTemplate = sPattern.isEmpty() ? " " : sPattern;
    if (bLocalePoint)
        vSetLocaleDecimalPoint(sTemplate);

    static const QRegularExpression placeholder("%([0-9]+)");
    QString sText;
    qsizetype iCopied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(sTemplate))
    {
        sText += sTemplate.mid(iCopied, match.capturedStart() - iCopied);
        sText += m_arguments.value(match.captured(1).toInt() - 1, match.captured());
        iCopied = match.capturedEnd();
    }
    if (!bKeepArgs)
        m_arguments.clear();
    return sText + sTemplate.mid(iCopied);
}

Answer CMsgBox::iShow(const QString& sText, int iHelpID, int iType, const QString& sCaption) const
{
    ++Shared().counts[iType];
    return pGetShowRoutine()({m_icon, m_buttons, sCaption.isEmpty() ? pGetCaption() : sCaption, sText, iHelpID, iType});
}

Answer CMsgBox::iShowMessage(const CResourceString& caption, const CResourceString& text, int iType)
{
    return iShow(pFormatText(text), text.iGetID(), iType, CMsgBox(m_icon).pFormatText(caption));
}

void CMsgBox::vSetCaption(const QString& sCaption)
{
    Shared().sCaption = sCaption;
}

QString CMsgBox::pGetCaption()
{
    return Shared().sCaption.isEmpty() ? IDS_APP_TITLE : Shared().sCaption;
}

int CMsgBox::iGetCount(int iType)
{
    return Shared().counts[iType];
}

void CMsgBox::iSetCount(int iType, int iCount)
{
    Shared().counts[iType] = iCount;
}

void CMsgBox::vSetShowRoutine(ShowRoutine routine)
{
    Shared().routine = std::move(routine);
}

CMsgBox::ShowRoutine CMsgBox::pGetShowRoutine()
{
    return Shared().routine ? Shared().routine : iDefaultShow;
}

Answer CMsgBox::iDefaultShow(const SMessage& message)
{
    return ShowMessage(message.sText, message.icon, message.buttons, pGetCaption());
}

void vSetLocaleDecimalPoint(QString& sText)
{
    static const QRegularExpression pointByDigit(R"((?<=[0-9])\.|\.(?=[0-9]))");
    sText.replace(pointByDigit, QLocale().decimalPoint());
}
