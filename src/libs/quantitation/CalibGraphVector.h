#pragma once

#include "libs/data/Data2D.h"
#include "libs/files/PhotParamsObj.h"
#include "libs/graph/Graph2DVector.h"
#include "libs/quantitation/Calibration.h"

class CPhotometryRun;

/// The graph of a calibration: the measured standards as points, the curve, and dotted zero lines. A manual
/// calibration has only its curve. Any CGraph2DView shows it through vSetGraphs.
class CUVCalibGraphVector : public CGraph2DVector
{
public:
    CUVCalibGraphVector();

    /// Takes the points, the curve, the units and whether the run is complete as they are now. The axes stay. The live
    /// graph of a run that is being measured is never marked incomplete.
    void vShowRun(const CPhotometryRun& run, bool bLive = false);
    /// Sets the axes around the origin and the points, or the curve, with a margin of a tenth.
    void vRescaleAxes();

    SCalibGraphObj State() const;
    /// Shows a saved grid and ranges, to which Reset Axes then leads. False for ranges without a width.
    bool bRestoreState(const SCalibGraphObj& state);

    CDoubleRange GetYAxisLimits() const override { return {-1000, 1000}; }
    /// As the run was when it was last shown.
    bool bIsComplete() const override { return m_bComplete; }

protected:
    void vDraw(QPainter& painter, const CPlot& plot) const override;

private:
    CData2D m_points; ///< Of a manual calibration: points of its curve, which only give the axes their extent.
    std::vector<CCalibSegment> m_segments;
    bool m_bManual = false;
    bool m_bComplete = true;
};
