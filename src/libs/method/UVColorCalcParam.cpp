#include "libs/method/UVColorCalcParam.h"

#include "framework/Fields.h"
#include "libs/processing/ColorCalcProc.h"

void SColorStandard::vFields(CFields& f)
{
    f("FromFile", m_bFromFile);
    f("Path", m_sPath);
    f("Read", m_bRead);
    f("Values", m_values.values);
}

CUVColorCalcParam::CUVColorCalcParam() : m_whitePlate(CFactorTable::Flat({kColorFirstWL, kColorLastWL}, 20, 100)) {}

void CUVColorCalcParam::vFields(CFields& f)
{
    f("Illuminant", m_viewing.iIlluminant, kIlluminants.front(), kIlluminants.back());
    f("Observer", m_viewing.iObserver, kObservers.front(), kObservers.back());
    f("ColorValues", m_bColorValues);
    f("DominantWL", m_bDominantWL);
    f("HVC", m_bHVC);
    f("HVCOption", m_iHVCOption, HVCOption::Chromatic, HVCOption::Neutral);
    f("YellowIndex", m_bYellowIndex);
    f("Whiteness", m_bWhiteness);
    f("Difference", m_bColorDifference);
    f("Standard", m_standard);
    f("Thickness", m_correction);
    f("UseWhitePlate", m_bWhitePlate);
    f("WhitePlate", m_whitePlate);
}
