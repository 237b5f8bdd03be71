#include "libs/utility/ClrBtn.h"

CClrBtn::CClrBtn(const QIcon& icon, const QString& sText, QWidget* pParent) : QPushButton(icon, sText, pParent)
{
    setAutoDefault(false);
}

void CClrBtn::vSetStyle(Style style)
{
    m_style = style;
    setAutoExclusive(false); // or a checked radio button could not be unchecked
    setChecked(false);
    setCheckable(style != Style::Push);
    setAutoExclusive(style == Style::Radio);
}

void CClrBtn::vSetColors(const QColor& text, const QColor& face)
{
    QPalette colors;
    colors.setColor(QPalette::ButtonText, text);
    colors.setColor(QPalette::Button, face);
    setPalette(colors);
}

void CClrBtn::nextCheckState()
{
    if (m_style != Style::Indicator)
        QPushButton::nextCheckState();
}
