#pragma once

#include "modes/appli/Install.h"
#include "modes/appli/UVAppliView.h"
#include "modes/wave/Install.h"
#include "support/scan/ScanWindow.h"

#include <gmock/gmock.h>

#include <QAbstractButton>

#include <numbers>

class AppliWindow : public CScanWindowTest
{
protected:
    AppliWindow() : CScanWindowTest({vInstallWave, vInstallAppli}) {}

    /// A spectrum of a model with a near-infrared detector, at every nm.
    static std::unique_ptr<CUVWaveData> pScan(const QString& sName, const std::function<double(double)>& y,
                                              double dFrom = 2500, double dTo = 300, YMode eMode = YMode::Transmittance)
    {
        auto pData = pTestScan(sName, STestCurve::Of(y, dFrom, dTo), eMode);
        pData->InstParam() = CUVInstrParameters(Model::QH3550);
        return pData;
    }
    static auto Flat(double dValue)
    {
        return [=](double) { return dValue; };
    }
    /// 2 micrometres thick, with the index 1.5: its maxima lie at 6000 nm divided by 8, 9 ... 14.
    static std::unique_ptr<CUVWaveData> pFilm()
    {
        return pScan(
            "film", [](double x) { return 90 + 5 * std::cos(2 * std::numbers::pi * 6000 / x); }, 800, 410);
    }
    static std::unique_ptr<CUVWaveData> pPaint(const std::function<double(double)>& y, double dFrom = 2500)
    {
        auto pData = pScan("paint", y, dFrom, 300, YMode::Reflectance);
        pData->m_run.m_bSolarPaintScan = true;
        return pData;
    }
    static SSpectrumCorrection Times(double dFactor) { return {true, {{{500, dFactor}}}}; }

    CUVAppliDoc& Show(const CUVScanData& data)
    {
        return dynamic_cast<CUVAppliDoc&>(Open(Write(data.m_sName + ".UDA", data)));
    }
    CUVAppliDoc& Doc() const { return dynamic_cast<CUVAppliDoc&>(CScanWindowTest::Doc()); }
    CUVAppliCalcParam& Param() const { return *Doc().pGetCalcParam(); }
    CUVAppliView& Pane() const { return dynamic_cast<CUVAppliView&>(*Frame().pGetLowerPane()); }
    double dFirstValue(int iSpectrum = 0) const { return Doc().DataAt(iSpectrum).GetValue(0).y; }

    /// Clicks a check box of the pane.
    void vSwitch(const QString& sBox, std::convertible_to<SStep> auto... steps)
    {
        auto* pBox = qobject_cast<QAbstractButton*>(pFindControl(Pane(), sBox));
        ASSERT_TRUE(pBox) << sBox.toStdString();
        analyst.Do([pBox] { pBox->click(); }, std::move(steps)...);
    }
    /// Each row of the pane, with bars between the cells that are not empty.
    QStringList Rows() const
    {
        QStringList rows;
        for (QStringList cells : Table(Pane()))
        {
            cells.removeAll(QString());
            rows << cells.join('|');
        }
        return rows;
    }
};
