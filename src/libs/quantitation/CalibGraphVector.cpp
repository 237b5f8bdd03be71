#include "libs/quantitation/CalibGraphVector.h"

#include "libs/quantitation/PhotometryRun.h"
#include "libs/quantitation/Strings.h"

#include <QPainter>

namespace
{
/// Fewer than a plot has columns, so that it does not thin them out: a curve traced along Y may turn back in X.
constexpr int kCurveSteps = 100;

struct SPoints
{
    std::vector<double> concs;
    std::vector<double> values;

    void vAdd(double dConc, double dValue)
    {
        if (!std::isfinite(dConc) || !std::isfinite(dValue))
            return;
        concs.push_back(dConc);
        values.push_back(dValue);
    }
};

/// Steps along the polynomial's own argument, where it has exactly one value.
SPoints PointsOf(const CCalibSegment& segment)
{
    const bool bAlongValues = segment.m_bInverse && segment.m_valueRange.dSpan() > 0;
    const CDoubleRange range = bAlongValues ? segment.m_valueRange : segment.m_concRange;
    const int iSteps = segment.m_iOrder == 1 ? 1 : kCurveSteps;
    SPoints points;
    for (int iStep = 0; iStep <= iSteps; ++iStep)
    {
        const double dAt = std::lerp(range.dLow, range.dHigh, double(iStep) / iSteps);
        points.vAdd(bAlongValues ? segment.dEvaluateX(dAt) : dAt, bAlongValues ? dAt : segment.dEvaluateY(dAt));
    }
    return points;
}

SPoints PointsOf(const CUVPhotometryData& series, const std::function<double(int iSample, int iRep)>& conc)
{
    SPoints points;
    for (int iSample = 0; iSample < series.iGetNumSamp(); ++iSample)
        for (int iRep = 0; iRep < series.iGetNumMeasurements(); ++iRep)
            points.vAdd(conc(iSample, iRep), series.dGetValue(iSample, iRep));
    return points;
}

/// A manual curve has no standards to bound it. It is drawn from concentration 0 over what the samples cover.
void vSpanSamples(CCalibSegment& segment, const CUVUnknownData& unknowns)
{
    const SPoints samples = PointsOf(
        unknowns, [&](int iSample, int iRep) { return segment.dEvaluateX(unknowns.dGetValue(iSample, iRep)); });
    CDoubleRange concs = ValueRange(samples.concs).value_or(CDoubleRange{}).Union({0, 0});
    if (concs.dSpan() == 0)
        concs.dHigh = 1;
    SPoints ends;
    for (const double dConc : {concs.dLow, concs.dHigh})
        ends.vAdd(dConc, segment.dEvaluateY(dConc));
    ends.values.insert(ends.values.end(), samples.values.begin(), samples.values.end());

    segment.m_concRange = concs;
    segment.m_valueRange = ValueRange(ends.values).value_or(CDoubleRange{0, 1});
}

CDoubleRange AroundOrigin(CValueSpan values)
{
    CDoubleRange range = ValueRange(values).value_or(CDoubleRange{}).Union({0, 0});
    if (range.dSpan() == 0)
        range.dHigh = 1;
    const double dMargin = 0.1 * std::max(range.dHigh, -range.dLow);
    return {range.dLow - dMargin, range.dHigh + dMargin};
}
} // namespace

CUVCalibGraphVector::CUVCalibGraphVector()
{
    m_display.bGrid = false;
    m_display.bLegend = false;
    m_display.bStdLines = false;
    m_display.sTitle = IDS_STANDARD_CALIBRATION;
    m_points.vFixYMode(true);
    Add(std::make_unique<CLineGraph>(&m_points));
}

void CUVCalibGraphVector::vShowRun(const CPhotometryRun& run, bool bLive)
{
    const SPhotSettings& settings = run.m_settings;
    m_bManual = run.bHasManualCalib();
    m_bComplete = bLive || settings.m_bComplete;
    m_segments = run.Curve().Segments();

    SPoints points = PointsOf(run.m_standards, [&](int iStandard, int) { return run.m_standards.dGetConc(iStandard); });
    if (m_bManual && !m_segments.empty())
    {
        vSpanSamples(m_segments.front(), run.m_unknowns);
        points = PointsOf(m_segments.front());
    }
    m_points.vSetPoints(std::move(points.concs), std::move(points.values), settings.eGetYMode());
    m_points.vSetXPrecision(settings.m_quant.m_iConcPrecision);
    m_points.m_display.iAbsDecimals = settings.iGetYPrecision();
    m_points.m_display.sAbsUnit = settings.m_instr.m_sAbsUnit;

    m_display.sTitle = m_bManual ? IDS_MANUAL_CALIBRATION_TITLE : IDS_STANDARD_CALIBRATION;
    XAxis().m_sUnits = settings.m_quant.m_sConcUnit;
    YAxis().m_sUnits = settings.m_quant.bScans() ? settings.sValueName() : QString();
    vRedraw();
}

void CUVCalibGraphVector::vRescaleAxes()
{
    const CDoubleRange x = AroundOrigin(m_points.XValues());
    const CDoubleRange y = AroundOrigin(m_points.YValues());
    vResetAxes();
    bPushAxes(x, y);
    vSetResetAxesRange(x, y);
}

SCalibGraphObj CUVCalibGraphVector::State() const
{
    return {m_display.bGrid, GetXRange(), GetYRange()};
}

bool CUVCalibGraphVector::bRestoreState(const SCalibGraphObj& state)
{
    if (!std::isnormal(state.m_x.dSpan()) || !std::isnormal(state.m_y.dSpan()))
        return false;
    vShowGrid(state.m_bGrid);
    vSetRange(state.m_x, state.m_y);
    vSetResetAxesRange(state.m_x, state.m_y);
    return true;
}

void CUVCalibGraphVector::vDraw(QPainter& painter, const CPlot& plot) const
{
    if (!m_bManual)
        vDrawGrid(painter, plot);

    // The zero lines are a light guide on paper as on the screen, not a second frame.
    painter.setPen(QPen(Qt::gray, plot.bPrinting ? plot.dUnit / 2 : plot.dUnit, Qt::DotLine));
    if (CDoubleRange::Ordered(plot.x.dLow, plot.x.dHigh).bContains(0))
        painter.drawLine(plot.Map({0, plot.y.dLow}), plot.Map({0, plot.y.dHigh}));
    if (CDoubleRange::Ordered(plot.y.dLow, plot.y.dHigh).bContains(0))
        painter.drawLine(plot.Map({plot.x.dLow, 0}), plot.Map({plot.x.dHigh, 0}));

    const SGraphStyle& style = GetAt(0).Style();
    for (const CCalibSegment& segment : m_segments)
    {
        const SPoints points = PointsOf(segment);
        style.vDrawLines(painter, plot.Lines(points.concs, points.values), plot.dUnit);
    }

    for (int iPoint = 0; !m_bManual && iPoint < m_points.iGetNumPts(); ++iPoint)
        if (const CDoublePt point = m_points.GetValue(iPoint); plot.bContains(point))
            style.vDrawPoint(painter, plot.Map(point), plot.dUnit);
}
