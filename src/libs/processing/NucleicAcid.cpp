#include "libs/processing/NucleicAcid.h"

#include "libs/processing/NucleicAcidLimits.h"
#include "libs/processing/RangedFields.h"
#include "libs/utility/NumberText.h"

#include <QRegularExpression>

#include <numeric>

namespace
{
constexpr double kSaltWL = 230;
constexpr double kNucleicAcidWL = 260;
constexpr double kProteinWL = 280;

// The sums are done with NaN for what is missing, which spreads by itself, and only then marked.

double dReading(SCurve curve, double dWavelength)
{
    const double dValue = ValueAt(curve, dWavelength).value_or(kNoValue);
    return bIsComputed(dValue) ? dValue : kNoValue;
}

double dMarked(double dValue)
{
    return bIsComputed(dValue) ? dValue : kDNANotComputed;
}
} // namespace

CBaseCounts SDNAParam1::BaseCounts() const
{
    if (!m_bUseSequence)
        return m_baseCounts;
    const auto iCount = [this](char base) { return int(m_sSequence.count(QChar(base), Qt::CaseInsensitive)); };
    return {iCount('A'), iCount('C'), iCount('G'), iCount('T') + iCount('U')};
}

void SDNAParam1::vFields(CFields& f)
{
    vRanged(f, "ConcFactor", m_dConcFactor, DNALimits::kConcFactor);
    vRanged(f, "WL1", m_dWL1, DNALimits::kWavelength);
    vRanged(f, "WL2", m_dWL2, DNALimits::kWavelength);
    f("Background", m_bBackground);
    f("BackgroundMode", m_iBkgMode, BackgroundMode::Wavelength, BackgroundMode::Value);
    vRanged(f, "BackgroundWL", m_dBkgWL, DNALimits::kWavelength);
    vRanged(f, "BackgroundValue", m_dBkgValue, DNALimits::kBackground);
    f("Purity", m_bPurity);
    vRanged(f, "ExpectedRatio", m_dExpectedRatio, DNALimits::kExpectedRatio);
    vRanged(f, "LowerLimit", m_dLowerLimit, DNALimits::kPurity);
    vRanged(f, "UpperLimit", m_dUpperLimit, DNALimits::kPurity);
    f("Protein", m_bProtein);
    vRanged(f, "ProteinK", m_proteinK, DNALimits::kProteinFactor);
    f("Molar", m_bMolar);
    vRanged(f, "MolarK", m_molarK, DNALimits::kBaseAbsorptivity);
    vRanged(f, "BaseCounts", m_baseCounts, {0, kMostBases});
    f("UseSequence", m_bUseSequence);
    f("Sequence", m_sSequence);
}

void SDNAParam2::vFields(CFields& f)
{
    vRanged(f, "E1", m_dE1, DNALimits::kAbsorptivity);
    vRanged(f, "E2", m_dE2, DNALimits::kCrossAbsorptivity);
    vRanged(f, "E3", m_dE3, DNALimits::kAbsorptivity);
    vRanged(f, "Fcp", m_dFcp, DNALimits::kWavelength);
    vRanged(f, "CalcWL", m_dCalcWL, DNALimits::kWavelength);
    f("Unit", m_iUnit, Unit::Millimolar, Unit::Nanomolar);
}

std::vector<double> NeededWavelengths(const SDNAParam1& param)
{
    std::vector wavelengths{kNucleicAcidWL, param.m_dWL1, param.m_dWL2};
    if (param.m_bProtein)
        wavelengths.push_back(kProteinWL);
    if (param.bMeasuresBackground())
        wavelengths.push_back(param.m_dBkgWL);
    return wavelengths;
}

std::vector<double> NeededWavelengths(const SDNAParam2& param)
{
    return {param.m_dCalcWL, param.m_dFcp};
}

SDNARes1 DNACalc(SCurve absorbance, const SDNAParam1& param)
{
    const double dBackground = param.bMeasuresBackground() ? dReading(absorbance, param.m_dBkgWL)
                               : param.m_bBackground       ? param.m_dBkgValue
                                                           : 0;
    const auto A = [&](double dWavelength) { return dReading(absorbance, dWavelength) - dBackground; };

    const double dRatio = A(param.m_dWL1) / A(param.m_dWL2);
    const auto [K0, K1, K2] = param.m_proteinK;
    const CBaseCounts counts = param.BaseCounts();
    const double dPerMillimole = std::inner_product(counts.begin(), counts.end(), param.m_molarK.begin(), 0.0);
    return {.dConc = dMarked(A(kNucleicAcidWL) * param.m_dConcFactor),
            .dProtein = dMarked(K0 * (K1 * A(kProteinWL) - K2 * A(kNucleicAcidWL))),
            .dMolar = dMarked(1000 * A(kNucleicAcidWL) / dPerMillimole),
            .dPurity = dMarked(100 * dRatio / param.m_dExpectedRatio),
            .dRatio = dMarked(dRatio),
            .dAbs230 = dMarked(A(kSaltWL)),
            .dAbsWL1 = dMarked(A(param.m_dWL1)),
            .dAbsWL2 = dMarked(A(param.m_dWL2)),
            .dBackground = dMarked(dBackground)};
}

SDNARes2 DNACalc(SCurve absorbance, const SDNAParam2& param)
{
    constexpr std::array kPerMole{1e3, 1e6, 1e9};
    const double dScale = kPerMole.at(size_t(param.m_iUnit));
    const double dBoth = dReading(absorbance, param.m_dCalcWL);
    const double dDyeAlone = dReading(absorbance, param.m_dFcp);
    const double dDye = dDyeAlone / param.m_dE3;
    return {.dOligoConc = dMarked(dScale * (dBoth - param.m_dE2 * dDye) / param.m_dE1),
            .dLabelConc = dMarked(dScale * dDye),
            .dAbsCalcWL = dMarked(dBoth),
            .dAbsFcp = dMarked(dDyeAlone)};
}

std::optional<QString> AsSequence(const QString& sText)
{
    static const QRegularExpression kNoBase("[^ACGTU]");
    const QString sBases = sText.simplified().remove(' ').toUpper();
    return sBases.contains(kNoBase) ? std::nullopt : std::optional(sBases);
}
