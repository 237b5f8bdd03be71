#include "libs/method/UVDNACalcParam.h"

#include "framework/Fields.h"
#include "framework/Numbers.h"
#include "libs/utility/NumberText.h"

QStringList CUVDNACalcParam::CalcModeNames()
{
    return {"dsDNA", "ssDNA", "RNA", "Labelled oligonucleotide"};
}

QStringList CUVDNACalcParam::BkgModeNames()
{
    return {"Wavelength", "Value"};
}

QStringList CUVDNACalcParam::ConcUnitNames()
{
    return {"µg/ml", "ng/µl", "mg/l"};
}

QStringList CUVDNACalcParam::LConcUnitNames()
{
    return {"mM", "µM", "nM"};
}

void CUVDNACalcParam::vSetUsualFactors()
{
    if (bIsLabelled())
        return;
    constexpr std::array kFactors{50.0, 33.0, 40.0};
    m_param1.m_dConcFactor = kFactors.at(size_t(m_iCalcMode));
    m_param1.m_dExpectedRatio = m_iCalcMode == DNAMethod::RNA ? 2.0 : 1.8;
}

QString CUVDNACalcParam::GetBkgModeTxt() const
{
    return m_param1.m_bBackground ? BkgModeNames().at(int(m_param1.m_iBkgMode)) : "Off";
}

QString CUVDNACalcParam::GetPureFlag(double dPurity) const
{
    if (!bIsComputed(dPurity))
        return {};
    const double dShown = dRoundDigits(dPurity, 1);
    return dShown > m_param1.m_dUpperLimit ? "High" : dShown < m_param1.m_dLowerLimit ? "Low" : "";
}

void CUVDNACalcParam::vFields(CFields& f)
{
    f("Method", m_iCalcMode, DNAMethod::DoubleStranded, DNAMethod::Labelled);
    f("ConcUnit", m_iConcUnit, 0, int(ConcUnitNames().size()) - 1);
    f("Decimals", m_iConcPrec, 0, kMostDecimals);
    f("Plain", m_param1);
    f("Labelled", m_param2);
}
