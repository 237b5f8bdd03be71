#include "libs/method/editor/DNAPages.h"

#include "framework/ResourceString.h"
#include "libs/method/editor/RangedField.h"
#include "libs/processing/NucleicAcidLimits.h"

namespace
{
using namespace DNALimits;

CField& Wavelength(CForm& form, const QString& sLabel, double& dValue)
{
    return Ranged(form, sLabel, dValue, kWavelength, 2).Unit("nm").Step(1);
}

void vAddBackground(CForm& form, SDNAParam1& p)
{
    form.Check("Subtract a &background", p.m_bBackground);
    form.Choice("Ta&ken from:", p.m_iBkgMode, CUVDNACalcParam::BkgModeNames()).EnabledIf([&p] {
        return p.m_bBackground;
    });
    Wavelength(form, "&Wavelength:", p.m_dBkgWL).EnabledIf([&p] { return p.bMeasuresBackground(); });
    Ranged(form, "&Value:", p.m_dBkgValue, kBackground, 4).Unit("Abs").Step(0.001).EnabledIf([&p] {
        return p.m_bBackground && !p.bMeasuresBackground();
    });
}

void vAddPurity(CForm& form, SDNAParam1& p)
{
    const auto bOn = [&p] { return p.m_bPurity; };
    form.Check("Judge the &purity", p.m_bPurity);
    Ranged(form, "&Expected ratio:", p.m_dExpectedRatio, kExpectedRatio, 3).Step(0.1).EnabledIf(bOn);
    Ranged(form, "&Lower limit:", p.m_dLowerLimit, kPurity, 1).Unit("%").Step(1).EnabledIf(bOn);
    Ranged(form, "Uppe&r limit:", p.m_dUpperLimit, kPurity, 1).Unit("%").Step(1).EnabledIf(bOn).Check([&p] {
        return p.m_dUpperLimit < p.m_dLowerLimit ? "The upper limit must not be below the lower one." : QString();
    });
}

QString sSequenceFault(const QString& sText)
{
    const auto bases = AsSequence(sText);
    if (bases && !bases->isEmpty() && bases->size() <= SDNAParam1::kLongestSequence)
        return {};
    return sFormat("Enter a sequence of 1 to %d of the letters A, C, G, T and U.", SDNAParam1::kLongestSequence);
}
} // namespace

CDNAParamProp::CDNAParamProp(CUVDNACalcParam& param)
    : CEditorPage("Nucleic Acid", HelpTopic::NucleicAcid), m_param(param)
{
    Form().Choice("&Method:", param.m_iCalcMode, CUVDNACalcParam::CalcModeNames()).OnChange([this] {
        m_param.vSetUsualFactors();
        vReload();
    });
    Form().Ranged("&Decimals:", param.m_iConcPrec, 0, CUVDNACalcParam::kMostDecimals);
    vAddPlain(Form().Columns().VisibleIf([this] { return !m_param.bIsLabelled(); }));
    vAddLabelled(Form().Group("Oligonucleotide and label").VisibleIf([this] { return m_param.bIsLabelled(); }));
    vReload(); // So that the fields of the other method ask for no room.
}

void CDNAParamProp::vAddPlain(CForm& columns)
{
    SDNAParam1& p = m_param.m_param1;
    CForm& left = columns.Group({}, 1);
    CForm& concentration = left.Group("Concentration");
    Ranged(concentration, "&Factor:", p.m_dConcFactor, kConcFactor, 2)
        .Step(1)
        .ToolTip("The concentration that gives 1 Abs at 260 nm");
    concentration.Choice("&Unit:", m_param.m_iConcUnit, CUVDNACalcParam::ConcUnitNames());
    vAddBackground(left.Group("Background"), p);

    CForm& right = columns.Group({}, 1);
    CForm& ratio = right.Group("Ratio");
    Wavelength(ratio, "Wavelength &1:", p.m_dWL1);
    Wavelength(ratio, "Wavelength &2:", p.m_dWL2);
    vAddPurity(right.Group("Purity"), p);
}

void CDNAParamProp::vAddLabelled(CForm& form)
{
    SDNAParam2& p = m_param.m_param2;
    const auto vAddAbsorptivity = [&form](const QString& sLabel, double& dValue, CDoubleRange range) {
        Ranged(form, sLabel, dValue, range, 0).Unit("l/(mol cm)").Step(1000);
    };
    Wavelength(form, "&Calculation wavelength:", p.m_dCalcWL);
    vAddAbsorptivity("E&1, oligonucleotide:", p.m_dE1, kAbsorptivity);
    vAddAbsorptivity("E&2, label:", p.m_dE2, kCrossAbsorptivity);
    Wavelength(form, "&Label wavelength:", p.m_dFcp).ToolTip("Where only the label absorbs");
    vAddAbsorptivity("E&3, label:", p.m_dE3, kAbsorptivity);
    form.Choice("&Unit:", p.m_iUnit, CUVDNACalcParam::LConcUnitNames());
}

CDNAConcProp::CDNAConcProp(CUVDNACalcParam& param)
    : CEditorPage("Protein and Molarity", HelpTopic::ProteinAndMolarity), m_param(param)
{
    SDNAParam1& p = param.m_param1;
    CForm& protein = Form().Group("Protein");
    protein.Check("Calculate the &protein: K0 × (K1 × A280 − K2 × A260)", p.m_bProtein);
    CForm& factors = protein.Inline().EnabledIf([&p] { return p.m_bProtein; });
    for (int i = 0; double& dFactor : p.m_proteinK)
        Ranged(factors, QString("K&%1:").arg(i++), dFactor, kProteinFactor, 2).Step(0);

    CForm& molar = Form().Group("Molar concentration", 1);
    molar.Check("Calculate the &molar concentration", p.m_bMolar);
    vAddMolar(molar.Group({}, 1).EnabledIf([&p] { return p.m_bMolar; }));
}

void CDNAConcProp::vAddMolar(CForm& form)
{
    SDNAParam1& p = m_param.m_param1;
    CForm& columns = form.Columns();
    CForm& absorptivities = columns.Group("Absorptivity at 260 nm", 1);
    CForm& counts = columns.Group("Number of bases", 1).EnabledIf([&p] { return !p.m_bUseSequence; });
    for (int i = 0; const QString sBase : {"A", "C", "G", "T or U"})
    {
        Ranged(absorptivities, sBase + ':', p.m_molarK[i], kBaseAbsorptivity, 2).Unit("l/(mmol cm)").Step(0);
        counts.Ranged(sBase + " count:", p.m_baseCounts[i++], 0, SDNAParam1::kMostBases);
    }

    vMirror([this] { m_sSequence = m_param.m_param1.m_sSequence; });
    form.Check("Count the bases of a &sequence", p.m_bUseSequence);
    form.MultiLine("Se&quence:", m_sSequence)
        .EnabledIf([&p] { return p.m_bUseSequence; })
        .OnChange([this, &p] { p.m_sSequence = AsSequence(m_sSequence).value_or(p.m_sSequence); })
        .Check([this] { return sSequenceFault(m_sSequence); });
}
