#pragma once

#include "framework/MessageBox.h"
#include "framework/ResourceString.h"

#include <QStringList>
#include <concepts>
#include <functional>

/// A message whose placeholders %1, %2, ... are filled from a list of arguments. All boxes are shown through one
/// replaceable routine, and counted by type. For the user-interface thread.
///     (CMsgBox(MessageIcon::Warning) << sName << 3).iShowMessage(IDS_CAPTION, IDS_TEXT);
class CMsgBox
{
public:
    struct SMessage
    {
        MessageIcon icon;
        Buttons buttons;
        QString sCaption;
        QString sText;
        int iHelpID = 0;
        int iType = 0;
    };
    using ShowRoutine = std::function<Answer(const SMessage&)>;

    explicit CMsgBox(MessageIcon icon, Buttons buttons = Buttons::Ok) : m_icon(icon), m_buttons(buttons) {}

    CMsgBox& operator<<(const QString& sArgument);
    CMsgBox& operator<<(std::integral auto iArgument) { return *this << QString::number(iArgument); }
    /// Six significant digits.
    CMsgBox& operator<<(double dArgument) { return *this << QString::number(dArgument); }

    /// A placeholder without an argument stays as it is. bLocalePoint concerns the pattern only.
    QString pFormatText(const QString& sPattern, bool bKeepArgs = false, bool bLocalePoint = true);

    /// Shows the text as it stands.
    Answer iShow(const QString& sText, int iHelpID = 0, int iType = 0, const QString& sCaption = {}) const;
    /// Fills the text and shows it; the arguments are used up.
    Answer iShowMessage(const CResourceString& caption, const CResourceString& text, int iType = 0);

    /// The title of all boxes; an empty one restores the program's.
    static void vSetCaption(const QString& sCaption);
    static QString pGetCaption();

    /// How many messages of the type were shown.
    static int iGetCount(int iType);
    /// Sets the count of a type (the name keeps the "i" of the count it sets).
    static void iSetCount(int iType, int iCount);

    /// An empty routine restores iDefaultShow.
    static void vSetShowRoutine(ShowRoutine routine);
    static ShowRoutine pGetShowRoutine();
    /// Titles the box with pGetCaption, not with the message's own caption.
    static Answer iDefaultShow(const SMessage& message);

private:
    MessageIcon m_icon;
    Buttons m_buttons;
    QStringList m_arguments;
};

/// Gives every point that stands next to a digit the form of the user's locale.
void vSetLocaleDecimalPoint(QString& sText);
