#include "framework/Look.h"

#include "framework/NumberEdit.h"

#include <QApplication>
#include <QProxyStyle>

#include <algorithm>

namespace
{
class CLook : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
                  QStyleHintReturn* pReturn) const override
    {
        constexpr int kRangeTipDelay = 200;
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        // The range of a number field is what one wants to know while typing, so its tip comes sooner than others.
        if (hint == SH_ToolTip_WakeUpDelay && pWidget &&
            (qobject_cast<const CNumberEdit*>(pWidget) || qobject_cast<const CNumberEdit*>(pWidget->parentWidget())))
            return kRangeTipDelay;
        return QProxyStyle::styleHint(hint, pOption, pWidget, pReturn);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* pOption, const QSize& contents,
                           const QWidget* pWidget) const override
    {
        constexpr int kButtonMargin = 10;
        QSize size = QProxyStyle::sizeFromContents(type, pOption, contents, pWidget);
        if (type == CT_PushButton)
            size.setWidth(std::max(size.width(), contents.width() + 2 * kButtonMargin));
        return size;
    }
};
} // namespace

void vSetLook()
{
    QApplication::setStyle(new CLook);

    // Middle grey stands out from light and dark backgrounds alike.
    QPalette colors = QApplication::palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colors.setColor(QPalette::Disabled, role, QColor(0x90, 0x90, 0x90));
    QApplication::setPalette(colors);
}
