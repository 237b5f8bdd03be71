#include "libs/spectrum/UVSpectrum.h"

#include "libs/files/DispParamObj.h"
#include "libs/graph/Graph2DVector.h"
#include "libs/processing/LineFit.h"

#include <QPainter>

#include <utility>

void CUVSpectrum::vSetSelPeak(int iPeak)
{
    if (std::exchange(m_iSelPeak, iPeak) != iPeak)
        vRedraw();
}

CDispParamObj CUVSpectrum::CreateDispParamObj() const
{
    CDispParamObj display;
    pGetData()->vStoreEvaluation(display);
    if (const CGraph2DVector* pOwner = pGetOwner())
    {
        display.m_font = pOwner->GetFont();
        display.m_xRange = pOwner->GetXRange();
        display.m_yRange = pOwner->GetYRange();
        display.m_iLayout = pOwner->m_display.bGrid ? 1 : 0;
        display.m_iLabelType = static_cast<int>(pOwner->m_display.labelType);
        display.m_iAnnotationMode = static_cast<int>(pOwner->m_display.annotationMode);
        display.m_dXLabelInc = pOwner->XAxis().m_dLabelInc;
        display.m_dYLabelInc = pOwner->YAxis().m_dLabelInc;
        display.m_sXUnits = pOwner->XAxis().m_sUnits;
        display.m_sYUnits = pOwner->YAxis().m_sUnits;
    }
    return display;
}

std::vector<CDoublePt> CUVSpectrum::Labels() const
{
    const CUVScanData& data = *pGetData();
    std::vector<CDoublePt> apexes;
    for (const CPeak& peak : data.PeakList())
        apexes.push_back(data.GetValue(peak.iApex));
    return apexes;
}

void CUVSpectrum::vDrawMarks(QPainter& painter, const CPlot& plot) const
{
    if (m_iSelPeak < 0 || plot.bPrinting || m_iSelPeak >= std::ssize(pGetData()->PeakList()))
        return;
    const CPeak& peak = pGetData()->PeakList()[m_iSelPeak];
    const SCurve band = pGetData()->Curve().Slice(peak.iStart, peak.iEnd);

    // The outline closes along the chord, so what is shaded is the area that the table gives.
    QPolygonF outline;
    for (int i = 0; i < band.iSize(); ++i)
        outline << plot.Map(band.At(i));
    QColor shade = GetColor();
    shade.setAlphaF(0.25F);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPolygon(outline);
}

void CUVTimeSpec::vSetDrawKinetics(bool bDraw)
{
    if (std::exchange(m_bDrawKinetics, bDraw) != bDraw)
        vRedraw();
}

void CUVTimeSpec::vDrawMarks(QPainter& painter, const CPlot& plot) const
{
    CUVSpectrum::vDrawMarks(painter, plot);
    if (!m_bDrawKinetics)
        return;

    const CUVKineticData rate = pGetData()->KineticData();
    const auto dLineAt = [&](double dTime) { return rate.dIntercept + rate.dSlope / kSecondsPerMinute * dTime; };
    const std::array x{rate.dStartTime, rate.dEndTime};
    const std::array y{dLineAt(x[0]), dLineAt(x[1])};
    const SGraphStyle style{.color = GetColor().darker(), .lineStyle = LineStyle::Dash};
    style.vDrawLines(painter, plot.Lines(x, y), plot.dUnit);
}

std::unique_ptr<CUVSpectrum> pMakeSpectrum(CUVScanData& data)
{
    if (data.bIsTimeScan())
        return std::make_unique<CUVTimeSpec>(&dynamic_cast<CUVTimeData&>(data));
    return std::make_unique<CUVWaveSpec>(&dynamic_cast<CUVWaveData&>(data));
}
