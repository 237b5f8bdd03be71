#pragma once

#include "framework/WinApp.h"
#include "modes/scan/ScanDataVector.h"

/// The collection that another program creates in order to read wavelength files of the Q-4700 line.
class CUVWaveDataVector : public CScanDataVector
{
public:
    CUVWaveDataVector() : CScanDataVector("org.orvane.WaveDataVector") { vOfferLoading(LegacyKind::Wavelength); }

private:
    CAppHold m_hold;
};
