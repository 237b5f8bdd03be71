#pragma once

#include "libs/data/YMode.h"
#include "libs/utility/DoubleRange.h"

class CFields;

/// How the monitor shows a run, and what becomes of the finished run.
struct CMethodMonitorParam
{
    /// The scale that suits the values of a data mode.
    static CDoubleRange DefaultYRange(YMode iDataMode);

    void vFields(CFields& f);
    bool operator==(const CMethodMonitorParam&) const = default;

    CDoubleRange m_yRange = DefaultYRange(YMode::Absorbance);
    bool m_bOverlay = false;    ///< The monitor's graph keeps the curves of earlier runs.
    bool m_bDataWindow = true;  ///< Each run opens in a window of its own,
    bool m_bMinimize = false;   ///< which starts minimised.
    bool m_bAccumulate = false; ///< Each scan is also added to the accumulation window of its mode.
    bool m_bAutoReport = false; ///< Each run's report is made at once, as the report parameters say.
};
