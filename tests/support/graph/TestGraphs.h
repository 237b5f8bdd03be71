#pragma once

#include "libs/data/Data2D.h"
#include "libs/graph/Graph2DView.h"
#include "libs/processing/PeakFinder.h"
#include "support/Analyst.h"
#include "support/processing/TestCurve.h"

#include <QTest>

#include <deque>

/// A collection that owns its data and labels their peaks.
class CTestGraphs : public CGraph2DVector
{
public:
    /// Appends an absorbance spectrum in the next colour.
    CGraph2D& AddCurve(const QString& sName, const STestCurve& curve)
    {
        CData2D& data = m_data.emplace_back(XQuantity::Wavelength);
        data.vSetPoints(curve.x, curve.y, YMode::Absorbance);
        data.m_sName = sName;
        auto pTrace = std::make_unique<CLabelledTrace>(&data);
        pTrace->vSetColorFromIndex(GetSize());
        return GetAt(Add(std::move(pTrace)));
    }

private:
    struct CLabelledTrace : CGraph2D
    {
        using CGraph2D::CGraph2D;

        std::vector<CDoublePt> Labels() const override
        {
            std::vector<CDoublePt> apexes;
            for (const CPeak& peak : CPeakFinder::Find(pGetData()->Curve(), {.dThreshold = 0.02}))
                apexes.push_back(pGetData()->GetValue(peak.iApex));
            return apexes;
        }
    };

    std::deque<CData2D> m_data;
};

/// The narrow bands of a holmium filter on a falling background, from 700 nm to 230 nm.
inline STestCurve Holmium(double dScale = 1, double dStep = 0.2)
{
    static constexpr std::array<double, 3> kBands[] = {
        {241.1, 1.0, 0.62}, {249.9, 1.4, 0.12}, {278.1, 1.3, 0.35}, {287.2, 1.3, 0.48}, {333.5, 1.5, 0.14},
        {345.4, 1.6, 0.11}, {361.3, 1.5, 0.40}, {385.6, 1.5, 0.10}, {416.3, 1.8, 0.44}, {451.4, 2.0, 0.88},
        {467.8, 1.6, 0.13}, {473.5, 1.2, 0.11}, {485.3, 1.5, 0.27}, {536.6, 2.2, 0.76}, {640.5, 2.4, 0.52}};
    const auto value = [=](double dX) {
        double dY = 0.03 + 0.12 * std::exp((230 - dX) / 60);
        for (const auto& [dCentre, dSigma, dHeight] : kBands)
            dY += dBand(dX, dCentre, dSigma, dHeight);
        return dScale * dY;
    };
    return STestCurve::Of(value, 700, 230, dStep);
}

/// Where a value lies in one of the view's plots.
inline QPoint PointOf(CGraph2DView& view, CDoublePt value, int iPlot = 0)
{
    return view.Plots().at(iPlot).Map(value).toPoint();
}

inline void vClickAt(CGraph2DView& view, CDoublePt value, Qt::MouseButton button = Qt::LeftButton, int iPlot = 0)
{
    QTest::mouseClick(&view, button, {}, PointOf(view, value, iPlot));
}
