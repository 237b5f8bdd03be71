#pragma once

#include "libs/graph/Plot.h"

#include <QFrame>

/// A framed plot without axes, for a glance at a curve: the curve fills it, over a line at zero.
class CSpecCompWnd : public QFrame
{
public:
    explicit CSpecCompWnd(QWidget* pParent = nullptr);

    /// Keeps a copy of the points.
    void vSetPoints(std::span<const double> x, std::span<const double> y);
    /// The Y range drawn: from zero or the lowest value to the highest, and a tenth of their spread beyond.
    CDoubleRange GetYRange() const { return m_plot.y; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    std::vector<double> m_x;
    std::vector<double> m_y;
    CPlot m_plot;
};
