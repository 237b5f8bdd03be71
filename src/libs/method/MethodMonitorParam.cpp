#include "libs/method/MethodMonitorParam.h"

#include "framework/Fields.h"

CDoubleRange CMethodMonitorParam::DefaultYRange(YMode iDataMode)
{
    return iDataMode == YMode::Absorbance ? CDoubleRange{0, 2} : CDoubleRange{0, 100};
}

void CMethodMonitorParam::vFields(CFields& f)
{
    f("YLow", m_yRange.dLow);
    f("YHigh", m_yRange.dHigh);
    f("Overlay", m_bOverlay);
    f("DataWindow", m_bDataWindow);
    f("Minimize", m_bMinimize);
    f("Accumulate", m_bAccumulate);
    f("AutoReport", m_bAutoReport);
}
