#pragma once

#include <QComboBox>

/// A list of line samples in which entry i stands for the width i; 0 is the thinnest line a device can draw.
class CLineWidthComboBox : public QComboBox
{
public:
    static constexpr int kMaxWidth = 5;

    explicit CLineWidthComboBox(QWidget* pParent = nullptr);

    /// Draws the sample of an entry across the middle of the rectangle.
    static void vDrawStyle(QPainter& painter, int iStyle, const QRect& rect, const QColor& color);
};
