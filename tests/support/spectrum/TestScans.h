#pragma once

#include "libs/spectrum/UVTimeData.h"
#include "libs/spectrum/UVWaveData.h"
#include "support/processing/TestCurve.h"

/// A finished scan with these points, measured by Ada.
template <class TData = CUVWaveData>
std::unique_ptr<TData> pTestScan(const QString& sName, const STestCurve& curve, YMode eMode = YMode::Absorbance)
{
    auto pData = std::make_unique<TData>();
    pData->vSetPoints(curve.x, curve.y, eMode);
    pData->m_sName = sName;
    pData->m_sDateTime = "09:05:03, 07/04/2023";
    pData->m_run.m_sOperator = "Ada";
    return pData;
}

/// From 700 nm down to 300 nm, with bands of 0.8 Abs at 550 nm and 0.4 Abs at 400 nm.
inline STestCurve TwoBands(double dStep = 1)
{
    return STestCurve::Of([](double x) { return dBand(x, 550, 20, 0.8) + dBand(x, 400, 10, 0.4); }, 700, 300, dStep);
}
