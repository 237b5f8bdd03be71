#include "libs/method/MethodQuantParam.h"

#include "framework/Fields.h"
#include "framework/Numbers.h"
#include "libs/method/MethodProcessParam.h"

#include <algorithm>
#include <set>

namespace
{

CMethodCheck CheckWavelengths(const CMethodQuantParam& quant, const CUVInstrParameters& instr)
{
    const auto fault = [](const QString& sMessage) { return SMethodFault{MethodField::Wavelengths, sMessage}; };
    const auto& wavelengths = quant.m_wavelengths;
    const CDoubleRange range = instr.Info().wavelengths;

    if (wavelengths.empty() || !std::ranges::all_of(wavelengths, [&](double d) { return range.bContains(d); }))
        return fault(QString("This model measures from %1 to %2 nm.").arg(range.dLow).arg(range.dHigh));
    if (std::set(wavelengths.begin(), wavelengths.end()).size() < wavelengths.size())
        return fault("The wavelengths must differ from each other.");
    if (quant.m_iQuantType == QuantType::Ratio && wavelengths.size() != 2 && wavelengths.size() != 3)
        return fault("A ratio takes two wavelengths, or three with the background as the third.");
    if (quant.bCalibrates() && std::ssize(wavelengths) > CMethodQuantParam::kMaxCalibWavelengths)
        return fault("A calibration takes one, two or three wavelengths.");
    if (quant.bCalibrates() && wavelengths.size() == 3 &&
        !CDoubleRange::Ordered(wavelengths[0], wavelengths[2]).bContains(wavelengths[1]))
        return fault("Of three wavelengths the second is measured, and must lie between the other two.");
    return {};
}

CMethodCheck CheckEvaluation(const CMethodQuantParam& quant, const CUVInstrParameters& instr)
{
    const auto scanned = CDoubleRange::Ordered(instr.m_dEndWL, instr.m_dStartWL);
    const QString sOutside =
        QString("The wavelength must lie within the scan, from %1 to %2 nm.").arg(scanned.dLow).arg(scanned.dHigh);
    if (quant.m_iQuantType != QuantType::Derivative)
        return scanned.bContains(quant.m_dPeakApex) ? CMethodCheck() : SMethodFault{MethodField::PeakApex, sOutside};

    if (!scanned.bContains(quant.m_dDerivWL))
        return SMethodFault{MethodField::DerivativeWL, sOutside};
    const SMethodStep derivative{.m_iKind = SMethodStep::Kind::Derivative,
                                 .m_iPoints = quant.m_iDerivWindow,
                                 .m_iSmoothOrder = quant.m_iDerivSmoothOrder,
                                 .m_iDerivOrder = quant.m_iDerivOrder};
    const QString sFault = derivative.sCheck(instr.iGetNumberOfSamples());
    return sFault.isEmpty() ? CMethodCheck() : SMethodFault{MethodField::DerivativePoints, sFault};
}

CMethodCheck CheckCalibration(const CMethodQuantParam& quant)
{
    if (!(quant.m_dLoLimit <= quant.m_dHiLimit))
        return SMethodFault{MethodField::ConcLimits, "The lower limit must not be above the upper limit."};

    if (quant.m_bManualCalib)
    {
        if (quant.m_iCalibType == CalibType::Segmented)
            return SMethodFault{MethodField::Coefficients, "A segmented curve needs standards."};
        const auto used = std::span(quant.m_coefficients).first(static_cast<int>(quant.m_iCalibType) + 1);
        if (!std::ranges::all_of(used, [](double d) { return CMethodQuantParam::kCoefficients.bContains(d); }))
            return SMethodFault{MethodField::Coefficients, QString("A coefficient must be between %1 and %2.")
                                                               .arg(CMethodQuantParam::kCoefficients.dLow)
                                                               .arg(CMethodQuantParam::kCoefficients.dHigh)};
        const auto slopes = used.subspan(1);
        if (std::ranges::all_of(slopes, [](double d) { return d == 0; }))
            return SMethodFault{MethodField::Coefficients, "The curve needs a coefficient beside A0 that is not 0."};
        return {};
    }

    std::set<double> concentrations;
    for (const SStandardEntry& standard : quant.m_standards)
        concentrations.insert(standard.m_dConc);
    // The origin is a point of such a curve already.
    if (quant.m_bForceZero)
        concentrations.erase(0);
    const int iRequired = iRequiredStandards(quant.m_iCalibType, quant.m_bForceZero);
    if (std::ssize(concentrations) < iRequired)
        return SMethodFault{MethodField::Standards,
                            QString("There are not enough standards.\nThis curve needs %1 of different concentrations.")
                                .arg(iRequired)};
    return {};
}

} // namespace

QStringList QuantTypeNames()
{
    return {"Wavelength", "Peak Area", "Peak Height", "Derivative", "Ratio"};
}

QStringList CalibTypeNames()
{
    return {"None", "1st order", "2nd order", "3rd order", "Segmented"};
}

QStringList RatioOperandNames()
{
    return {"Plus", "Minus", "Times"};
}

int iRequiredStandards(CalibType iType, bool bForceZero)
{
    if (iType == CalibType::None)
        return 0;
    const int iPoints = iType == CalibType::Segmented ? 2 : static_cast<int>(iType) + 1;
    return bForceZero ? iPoints - 1 : iPoints;
}

void SStandardEntry::vFields(CFields& f)
{
    f("Name", m_sName);
    f("Comment", m_sComment);
    f("Conc", m_dConc, CMethodQuantParam::kConcentrations.dLow, CMethodQuantParam::kConcentrations.dHigh);
    f("Manual", m_bManual);
    f("Value", m_dValue);
}

bool CMethodQuantParam::bScans() const
{
    return m_iQuantType != QuantType::Wavelength && m_iQuantType != QuantType::Ratio;
}

QString CMethodQuantParam::sCheckKFactor(double dFactor)
{
    return kKFactorSizes.bContains(std::abs(dFactor)) ? QString()
                                                      : "A K factor must be between 0.0001 and 9999, with either sign.";
}

QString CMethodQuantParam::sGetMeasType() const
{
    return "Photometry, " + QuantTypeNames().value(static_cast<int>(m_iQuantType));
}

CMethodCheck CMethodQuantParam::Check(const CUVInstrParameters& instr) const
{
    if (auto fault = bScans() ? CheckEvaluation(*this, instr) : CheckWavelengths(*this, instr))
        return fault;
    for (const double dFactor : m_kFactors)
        if (const QString sFault = sCheckKFactor(dFactor); m_iQuantType == QuantType::Ratio && !sFault.isEmpty())
            return SMethodFault{MethodField::KFactors, sFault};
    if (auto fault = bCalibrates() ? CheckCalibration(*this) : CMethodCheck())
        return fault;
    if (bHasResults() && m_bStatistics && m_iStatisticsNum < iGetMinStatistics(instr.m_bUseSampleTable))
        return SMethodFault{MethodField::StatisticsNum, "Statistics need at least two measurements."};
    return {};
}

void CMethodQuantParam::vFields(CFields& f)
{
    f("QuantType", m_iQuantType, QuantType::Wavelength, QuantType::Ratio);
    f.vList("Wavelengths", m_wavelengths, 1, kMaxWavelengths);
    f("IntegTime", m_dIntegTime, kIntegTimes.dLow, kIntegTimes.dHigh);
    f("PeakApex", m_dPeakApex);
    f("PeakRange", m_dPeakRange);
    vPeakFields(f, m_peak);
    f("DerivWL", m_dDerivWL);
    f("DerivOrder", m_iDerivOrder, 1, 4);
    f("DerivSmoothOrder", m_iDerivSmoothOrder, 2, 4);
    f("DerivWindow", m_iDerivWindow, 5, SFilterLimits::kMostPoints);
    f("CalibType", m_iCalibType, CalibType::None, CalibType::Segmented);
    f("ForceZero", m_bForceZero);
    f("ManualCalib", m_bManualCalib);
    f("Coefficients", m_coefficients);
    f("KFactors", m_kFactors);
    f("RatioOperand", m_iRatioOperand, RatioOperand::Plus, RatioOperand::Times);
    f("ConcUnit", m_sConcUnit);
    f("ConcPrecision", m_iConcPrecision, CUVInstrParameters::iGetMinConcDecimalPlace(),
      CUVInstrParameters::iGetMaxConcDecimalPlace());
    f("LoLimit", m_dLoLimit);
    f("HiLimit", m_dHiLimit);
    f("Statistics", m_bStatistics);
    f("StatisticsNum", m_iStatisticsNum, 0, CUVInstrParameters::iGetMaxStatistics());
    f("StandardReplicates", m_iStandardReplicates, 1, kMaxReplicates);
    f("SampleReplicates", m_iSampleReplicates, 1, kMaxReplicates);
    f.vList("Standards", m_standards, 0, kMaxStandards);
}
