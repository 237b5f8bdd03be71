#pragma once

#include "modes/wave/Install.h"
#include "modes/wave/UVWaveDoc.h"
#include "support/scan/ScanWindow.h"

class WaveWindow : public CScanWindowTest
{
protected:
    WaveWindow() : CScanWindowTest({vInstallWave}) {}

    static std::unique_ptr<CUVWaveData> pTea() { return pTestScan("tea", TwoBands()); }
    /// The same value from 500 nm down to 400 nm.
    static std::unique_ptr<CUVWaveData> pFlat(const QString& sName, double dValue, YMode eMode = YMode::Absorbance)
    {
        return pTestScan(sName, STestCurve::Of([=](double) { return dValue; }, 500, 400), eMode);
    }
};
