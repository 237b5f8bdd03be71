#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>
#include <type_traits>
#include <variant>

/// One argument of sFormat.
struct SFormatArgument
{
    SFormatArgument(const std::convertible_to<QString> auto& text) : value(QString(text)) {}
    SFormatArgument(std::integral auto iValue) : value(static_cast<qint64>(iValue)) {}
    SFormatArgument(std::floating_point auto dValue) : value(static_cast<double>(dValue)) {}

    std::variant<QString, qint64, double> value;
};

QString sFormatList(const QString& sPattern, std::initializer_list<SFormatArgument> arguments);

/// Fills the placeholders of a text, whatever the locale: printf's (%s, %d, %02X, %.1f, ...) in order, and %1 to %9 by
/// position. Arguments beyond those go to bare percent signs ("Please insert sample %."); a sign before a letter, as
/// in "%T", is never a placeholder. What an argument contains is not searched again.
QString sFormat(const QString& sPattern, const auto&... arguments)
{
    return sFormatList(sPattern, {SFormatArgument(arguments)...});
}

/// A text of the program with its number. Each folder defines its own as constants in its Strings.h.
class CResourceString
{
public:
    constexpr CResourceString(int iID, const char* pText) : m_iID(iID), m_pText(pText) {}

    constexpr int iGetID() const { return m_iID; }
    QString sText() const { return QString::fromUtf8(m_pText); }
    operator QString() const { return sText(); }

    /// The text with its placeholders filled; see sFormat.
    QString Format(const auto&... arguments) const { return sFormat(sText(), arguments...); }

private:
    int m_iID;
    const char* m_pText;
};
