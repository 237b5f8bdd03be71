#include "libs/utility/LineWidthComboBox.h"

#include <QPainter>

CLineWidthComboBox::CLineWidthComboBox(QWidget* pParent) : QComboBox(pParent)
{
    const QRect sample(0, 0, 64, 12);
    setIconSize(sample.size());
    for (int iWidth = 0; iWidth <= kMaxWidth; ++iWidth)
    {
        QPixmap picture(sample.size() * devicePixelRatio());
        picture.setDevicePixelRatio(devicePixelRatio());
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        vDrawStyle(painter, iWidth, sample, palette().color(QPalette::Text));
        painter.end();
        addItem(picture, iWidth == 0 ? "Hairline" : QString::number(iWidth));
    }
}

void CLineWidthComboBox::vDrawStyle(QPainter& painter, int iStyle, const QRect& rect, const QColor& color)
{
    const double dWidth = iStyle > 0 ? iStyle : 0.5;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(rect.left(), rect.top() + (rect.height() - iStyle) / 2, rect.width(), dWidth), color);
    painter.restore();
}
