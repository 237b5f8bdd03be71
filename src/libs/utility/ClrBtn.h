#pragma once

#include <QPushButton>

/// A push button with an icon and colours of its own, which can also stay down.
class CClrBtn : public QPushButton
{
public:
    enum class Style
    {
        Push = 0,
        Indicator = 1, ///< Only the program checks it.
        Toggle = 2,
        Radio = 3, ///< Checking it unchecks the others of this style that have the same parent.
    };

    explicit CClrBtn(const QIcon& icon = {}, const QString& sText = {}, QWidget* pParent = nullptr);

    /// Also unchecks the button.
    void vSetStyle(Style style);
    /// These colours stay when the desktop's change.
    void vSetColors(const QColor& text, const QColor& face);
    void vResetColors() { setPalette({}); }

protected:
    void nextCheckState() override;

private:
    Style m_style = Style::Push;
};
