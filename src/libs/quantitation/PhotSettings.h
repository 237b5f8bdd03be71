#pragma once

#include "libs/method/MethodOptions.h"
#include "libs/method/RunConditions.h"
#include "libs/method/XYStageParam.h"
#include "libs/quantitation/Calibration.h"

/// What a run makes of the values of its samples.
enum class ResultType
{
    None = 0,
    Calibration = 1,
    Ratio = 2
};

/// Everything about a photometric run but its standards and samples. The results depend on nothing else, so that
/// a changed option never alters an old result.
struct SPhotSettings : CRunConditions
{
    /// Without a sample table the whole run has one name and comment, and each measurement is a sample.
    bool bUsesSampleTable() const { return m_instr.m_bUseSampleTable; }
    bool bIsOnStage() const { return !m_coords.empty(); }
    /// Whether the samples can have a concentration correction.
    bool bCanCorrectConc() const { return bUsesSampleTable() && m_iResultType == ResultType::Calibration; }
    bool bCorrectsConc() const { return bCanCorrectConc() && m_bConcRevision; }

    /// The instrument's data mode; but concentrations and ratios are taken from absorbances.
    YMode eGetYMode() const;
    QString GetYUnits() const { return sYModeName(eGetYMode(), m_instr.m_sAbsUnit); }
    int iGetYPrecision() const;
    /// Of a value that is more than one reading: "Peak Area", "Abs corr".
    QString sValueName() const;
    /// A reading of the instrument in that mode.
    double dShownReading(double dReading) const;

    QString sFormatValue(double dValue) const;
    QString sFormatConc(double dConc) const;
    QString sFormatWavelength(double dWavelength) const;

    /// The measuring conditions, from the measurement type to the peak or derivative evaluation.
    ConditionRowList Conditions(ConditionsFor iReader = ConditionsFor::Report) const;

    QString m_sName;
    QString m_sComment;
    /// False while the series is open, and after one that was stopped or failed.
    bool m_bComplete = true;

    CMethodQuantParam m_quant;
    ResultType m_iResultType = ResultType::None;
    CalibDirection m_iDirection = CalibDirection::ValueOfConc;

    bool m_bConcRevision = false;
    QString m_sWeightUnit;
    QString m_sSolventUnit;

    std::vector<CDoublePt> m_coords;
    StageStatistics m_iStageStatistics = StageStatistics::EachSample;

    /// The user's choice of decimals; not stored.
    CDataDisplayOptions m_display;
};

/// True from -1e9 to 1e9. A concentration beyond that is shown as "*****".
constexpr bool bIsPrintableValue(double dValue)
{
    return -1e9 <= dValue && dValue <= 1e9;
}

/// UVDATASTR of a usable number, else "*****".
QString sValueText(double dValue);
