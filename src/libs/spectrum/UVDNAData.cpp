#include "libs/spectrum/UVDNAData.h"

#include "framework/Numbers.h"
#include "libs/utility/NumberText.h"

#include <algorithm>

namespace
{
/// "A260"
QString sAbsName(double dWavelength)
{
    return 'A' + UVDATASTR(dWavelength);
}
} // namespace

CUVDNAData::CUVDNAData(const CUVScanData& data, const CUVDNACalcParam& param) : m_data(data), m_param(param)
{
    const SCurve curve{data.StoredCurve().x, data.YValues()};
    const auto needed = param.bIsLabelled() ? NeededWavelengths(param.m_param2) : NeededWavelengths(param.m_param1);
    if (data.eGetYMode() != YMode::Absorbance || data.bIsDerivative())
        m_status = Status::WrongDataMode;
    else if (!std::ranges::all_of(needed, [&](double dWavelength) { return bCoversX(curve.x, dWavelength); }))
        m_status = Status::MissingWavelength;
    else if (param.bIsLabelled())
        m_res2 = DNACalc(curve, param.m_param2);
    else if (m_res1 = DNACalc(curve, param.m_param1); !bIsComputed(m_res1.dAbs230))
        m_status = Status::MissingWavelength;
}

QString CUVDNAData::sConc(double dValue) const
{
    return UVDNARESSTR(dValue, m_param.m_iConcPrec);
}

CUVDNAData::SResult CUVDNAData::Absorbance(const QString& sItem, double dWavelength, double dValue) const
{
    return {sItem, sAbsName(dWavelength), UVDNARESSTR(dValue, m_data.iGetAbsPrecision())};
}

std::vector<CUVDNAData::SResult> CUVDNAData::Results() const
{
    if (!m_param.bIsLabelled())
        return PlainResults();
    const QString sUnit = m_param.GetLConcUnitTxt();
    return {{"DnaCalcOConc", "Oligo Conc (" + sUnit + ')', sConc(m_res2.dOligoConc)},
            {"DnaCalcLConc", "Label Conc (" + sUnit + ')', sConc(m_res2.dLabelConc)},
            Absorbance("DnaDataWL", m_param.m_param2.m_dCalcWL, m_res2.dAbsCalcWL),
            Absorbance("DnaCalcAfcp", m_param.m_param2.m_dFcp, m_res2.dAbsFcp)};
}

std::vector<CUVDNAData::SResult> CUVDNAData::PlainResults() const
{
    const SDNAParam1& p = m_param.m_param1;
    std::vector<SResult> results{{"DnaConc", "Conc (" + m_param.GetConcUnitTxt() + ')', sConc(m_res1.dConc)}};
    if (p.m_bProtein)
        results.push_back({"DnaPConc", "Protein (mg/ml)", sConc(m_res1.dProtein)});
    if (p.m_bMolar)
        results.push_back({"DnaMConc", "Molar Conc (µM)", sConc(m_res1.dMolar)});
    if (p.m_bPurity)
    {
        results.push_back({"DnaPure", "Purity (%)", UVDNARESSTR(m_res1.dPurity, 1)});
        results.push_back({"DnaCalcFlag", "Flag", m_param.GetPureFlag(m_res1.dPurity)});
    }
    results.push_back({"DnaCalcRatio", sAbsName(p.m_dWL1) + '/' + sAbsName(p.m_dWL2), sConc(m_res1.dRatio)});
    results.push_back(Absorbance("DnaData230", 230, m_res1.dAbs230));
    results.push_back(Absorbance("DnaDataWL1", p.m_dWL1, m_res1.dAbsWL1));
    results.push_back(Absorbance("DnaDataWL2", p.m_dWL2, m_res1.dAbsWL2));
    if (p.bMeasuresBackground())
    {
        results.push_back(Absorbance("DnaDataBackground", p.m_dBkgWL, m_res1.dBackground));
        results.back().sTitle.prepend("Background ");
    }
    return results;
}

std::vector<CUVDNAData::SResult> CUVDNAData::Conditions() const
{
    const SDNAParam2& p = m_param.m_param2;
    const SResult method{"DnaCalcMode", "Method", m_param.GetCalcModeTxt()};
    if (m_param.bIsLabelled())
        return {method,
                {"DnaCalcWL", "Calculation Wavelength (nm)", sFixed(p.m_dCalcWL, 2)},
                {"DnaFcp", "Label Wavelength (nm)", sFixed(p.m_dFcp, 2)},
                {"DnaE1", "E1", sFixed(p.m_dE1, 0)},
                {"DnaE2", "E2", sFixed(p.m_dE2, 0)},
                {"DnaE3", "E3", sFixed(p.m_dE3, 0)},
                {"DnaConcUnitLDNA", "Unit", m_param.GetLConcUnitTxt()}};
    std::vector<SResult> conditions = PlainConditions();
    conditions.insert(conditions.begin(), method);
    return conditions;
}

std::vector<CUVDNAData::SResult> CUVDNAData::PlainConditions() const
{
    const SDNAParam1& p = m_param.m_param1;
    std::vector<SResult> list{{"DnaConcFactor", "Conc Factor", sFixed(p.m_dConcFactor, 2)},
                              {"DnaConcUnit", "Unit", m_param.GetConcUnitTxt()},
                              {"DnaCalcWL1", "Wavelength 1 (nm)", sFixed(p.m_dWL1, 2)},
                              {"DnaCalcWL2", "Wavelength 2 (nm)", sFixed(p.m_dWL2, 2)},
                              {"DnaBackground", "Background", m_param.GetBkgModeTxt()}};
    if (p.m_bBackground && !p.bMeasuresBackground())
        list.push_back({{}, "Background Value", sFixed(p.m_dBkgValue, 4)});
    if (p.m_bPurity)
    {
        list.push_back({"DnaExpectedRatio", "Expected Ratio", sFixed(p.m_dExpectedRatio, 3)});
        list.push_back({"DnaLowerLimit", "Lower Limit (%)", sFixed(p.m_dLowerLimit, 1)});
        list.push_back({"DnaUpperLimit", "Upper Limit (%)", sFixed(p.m_dUpperLimit, 1)});
    }
    for (size_t i = 0; p.m_bProtein && i < p.m_proteinK.size(); ++i)
        list.push_back({QString("DnaPConcK%1").arg(i), QString("Protein K%1").arg(i), sFixed(p.m_proteinK[i], 2)});
    for (int i = 0; p.m_bMolar && i < kBases; ++i)
    {
        const QString sBase = QChar("ACGT"[i]);
        list.push_back({QString("DnaMConcK%1").arg(i), "Absorptivity of " + sBase, sFixed(p.m_molarK[i], 2)});
        list.push_back({"DnaSequence" + sBase, "Number of " + sBase, QString::number(p.BaseCounts()[i])});
    }
    if (p.m_bMolar && p.m_bUseSequence)
        list.push_back({"DnaSequence", "Sequence", p.m_sSequence});
    return list;
}
