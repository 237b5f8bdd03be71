#pragma once

#include "libs/spectrum/UVScanData.h"

/// A spectrum over wavelengths.
class CUVWaveData : public CUVScanData
{
public:
    CUVWaveData() : CUVScanData(XQuantity::Wavelength) {}

    std::unique_ptr<CUVScanData> pClone() const override { return std::make_unique<CUVWaveData>(*this); }
};
