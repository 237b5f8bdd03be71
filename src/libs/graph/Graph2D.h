#pragma once

#include "libs/graph/GraphStyle.h"
#include "libs/graph/Plot.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CData2D;
class CGraph2DVector;

/// One trace: a data set and the way it is drawn. Every change shows at once in the views of its collection.
class CGraph2D
{
public:
    /// The trace does not own its data. Without data it draws nothing.
    explicit CGraph2D(CData2D* pData = nullptr) : m_pData(pData) {}
    CGraph2D(const CGraph2D&) = delete;
    CGraph2D& operator=(const CGraph2D&) = delete;
    virtual ~CGraph2D() = default;

    CData2D* pGetData() const { return m_pData; }
    void vSetData(CData2D* pData);

    /// The collection that holds the trace, or null.
    CGraph2DVector* pGetOwner() const { return m_pOwner; }

    bool bIsVisible() const { return m_bVisible; }
    void vSetVisible(bool bVisible);

    /// A rescaled trace, such as a derivative beside its spectrum, gets a Y axis of its own.
    bool bGetRescale() const { return m_bRescale; }
    void vSetRescale(bool bRescale);

    const SGraphStyle& Style() const { return m_style; }
    void vSetStyle(const SGraphStyle& style);
    QColor GetColor() const { return m_style.color; }

    /// Takes the colour and the line width of the trace at that place in an overlay. The palette repeats.
    void vSetColorFromIndex(int iIndex);

    /// The points that get a label, such as the apexes of the peaks. The collection says what the labels show.
    virtual std::vector<CDoublePt> Labels() const { return {}; }

    /// Draws what belongs beneath the curve, such as a selected peak or a fitted line. The painter is clipped
    /// to the plot and restored afterwards.
    virtual void vDrawMarks(QPainter& /*painter*/, const CPlot& /*plot*/) const {}

    /// Draws the marks and the curve.
    void vDraw(QPainter& painter, const CPlot& plot) const;

    /// The lines that show the curve in the plot, as CPlot::Lines gives them. They are kept until the data, or where
    /// the plot lies and what it shows, change.
    const std::vector<QPolygonF>& Lines(const CPlot& plot) const;

    /// Has the views draw again; for a subclass whose labels or marks have changed.
    void vRedraw() const;

private:
    friend class CGraph2DVector;

    /// What the kept lines were made of. Doubles are compared exactly.
    struct SLinesKey
    {
        std::uint64_t uRevision;
        const double* pX;
        const double* pY;
        size_t iXCount;
        size_t iYCount;
        std::array<double, 4> area;
        CDoubleRange x;
        CDoubleRange y;
        double dUnit;
        double dResolution;

        bool operator==(const SLinesKey&) const = default;
    };

    CData2D* m_pData;
    CGraph2DVector* m_pOwner = nullptr;
    mutable std::optional<SLinesKey> m_linesKey;
    mutable std::vector<QPolygonF> m_lines;
    SGraphStyle m_style;
    bool m_bVisible = true;
    bool m_bRescale = false;
};

/// The trace of a calibration graph: its points as filled circles, not joined.
class CLineGraph : public CGraph2D
{
public:
    explicit CLineGraph(CData2D* pData);
};
