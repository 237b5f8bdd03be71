#pragma once

#include "libs/device/Conditions.h"
#include "libs/method/MethodFault.h"
#include "libs/processing/PeakFinder.h"

#include <QString>
#include <array>
#include <vector>

class CFields;

/// What one measurement of a photometry run yields.
enum class QuantType
{
    Wavelength = 0,
    PeakArea = 1,
    PeakHeight = 2,
    Derivative = 3,
    Ratio = 4,
};

/// For the three polynomials the number is the order.
enum class CalibType
{
    None = 0,
    First = 1,
    Second = 2,
    Third = 3,
    Segmented = 4,
};

enum class RatioOperand
{
    Plus = 0,
    Minus = 1,
    Times = 2,
};

/// The names of each enumeration, in the order of its numbers.
QStringList QuantTypeNames();
QStringList CalibTypeNames();
QStringList RatioOperandNames();

/// How many standards of different concentrations a curve needs.
int iRequiredStandards(CalibType iType, bool bForceZero);

struct SStandardEntry
{
    void vFields(CFields& f);
    bool operator==(const SStandardEntry&) const = default;

    QString m_sName;
    QString m_sComment;
    double m_dConc = 0;
    bool m_bManual = false; ///< The standard is not measured: its reading is m_dValue.
    double m_dValue = 0;
};

/// How a photometry run reads its samples and turns the readings into results.
struct CMethodQuantParam
{
    static constexpr int kMaxWavelengths = 6;
    static constexpr int kMaxCalibWavelengths = 3;
    static constexpr int kMaxStandards = 20;
    static constexpr int kMaxReplicates = 20;
    static constexpr int kMaxUnitChars = 8;
    static constexpr CDoubleRange kIntegTimes{0.5, 10};
    static constexpr CDoubleRange kConcentrations{0, 1e9};
    static constexpr CDoubleRange kKFactorSizes{0.0001, 9999};    ///< A K factor has either sign.
    static constexpr CDoubleRange kCoefficients{-100000, 100000}; ///< Of a typed-in calibration.

    /// Peak area, peak height and derivative are measured by scanning.
    bool bScans() const;
    /// Whether the run gives concentrations, and whether from standards.
    bool bCalibrates() const { return m_iQuantType != QuantType::Ratio && m_iCalibType != CalibType::None; }
    bool bUsesStandards() const { return bCalibrates() && !m_bManualCalib; }
    /// Whether it gives concentrations or ratios, of which statistics can be taken.
    bool bHasResults() const { return bCalibrates() || m_iQuantType == QuantType::Ratio; }

    /// The fewest measurements over which statistics are taken: a sample alone only where a sample table gives it
    /// replicates of its own.
    static int iFewestForStatistics(bool bUseSampleTable, int iReplicates)
    {
        return bUseSampleTable && iReplicates > 1 ? 1 : 2;
    }
    int iGetMinStatistics(bool bUseSampleTable) const
    {
        return iFewestForStatistics(bUseSampleTable, m_iSampleReplicates);
    }

    /// The message that refuses a K factor, or an empty text.
    static QString sCheckKFactor(double dFactor);

    /// "Photometry, Peak Area".
    QString sGetMeasType() const;
    SPhotometryConditions Conditions() const { return {bScans(), m_wavelengths, m_dIntegTime}; }
    /// A run's conditions: the measurement type (not for a record), the instrument's rows, and those of the peak or
    /// derivative evaluation.
    ConditionRowList ConditionRows(const CUVInstrParameters& instr,
                                   ConditionsFor iReader = ConditionsFor::Report) const;

    /// The first thing that cannot be measured with these instrument parameters.
    CMethodCheck Check(const CUVInstrParameters& instr) const;

    void vFields(CFields& f);
    bool operator==(const CMethodQuantParam&) const = default;

    QuantType m_iQuantType = QuantType::Wavelength;
    std::vector<double> m_wavelengths{500}; ///< A ratio takes two, or three with the background as the third.
    double m_dIntegTime = 1;                ///< In seconds.

    double m_dPeakApex = 500;
    double m_dPeakRange = 10; ///< The apex is sought this far to either side.
    SPeakSettings m_peak{IntegMethod::Trapezoid};

    double m_dDerivWL = 500;
    int m_iDerivOrder = 1;
    int m_iDerivSmoothOrder = 3;
    int m_iDerivWindow = 7;

    CalibType m_iCalibType = CalibType::None;
    bool m_bForceZero = false;
    bool m_bManualCalib = false;                      ///< The polynomial is entered, not fitted.
    std::array<double, 4> m_coefficients{0, 1, 0, 0}; ///< A0 to A3.

    std::array<double, 3> m_kFactors{1, 1, 1};
    RatioOperand m_iRatioOperand = RatioOperand::Times;

    QString m_sConcUnit = "mg/l";
    int m_iConcPrecision = 3;
    double m_dLoLimit = 0;
    double m_dHiLimit = 1000;
    bool m_bStatistics = false;
    int m_iStatisticsNum = 2;

    int m_iStandardReplicates = 1;
    int m_iSampleReplicates = 1; ///< With a sample table; without one each measurement is a sample.
    std::vector<SStandardEntry> m_standards;
};
