#pragma once

#include "framework/WinApp.h"
#include "modes/scan/ScanDataVector.h"

/// The collection that another program creates in order to read time-scan files of the Q-4700 line.
class CUVTimeDataVector : public CScanDataVector
{
public:
    CUVTimeDataVector() : CScanDataVector("org.orvane.TimeDataVector") { vOfferLoading(LegacyKind::Time); }

private:
    CAppHold m_hold;
};
