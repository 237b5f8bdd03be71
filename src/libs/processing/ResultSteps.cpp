#include "libs/processing/ResultSteps.h"

#include "libs/processing/StepText.h"
#include "libs/processing/Strings.h"
#include "libs/utility/NumberText.h"

#include <QLocale>

namespace
{

/// The shortest text that reads back as the same number.
QString sExact(double dValue)
{
    return QString::number(dValue, 'g', QLocale::FloatingPointShortest);
}

QStringList ExactTexts(std::initializer_list<double> values)
{
    QStringList texts;
    for (const double dValue : values)
        texts << sExact(dValue);
    return texts;
}

QString sWithUnit(const QString& sValue, const QString& sUnit)
{
    return sValue + ' ' + sUnit;
}

SStepParam RangeParam(double dStart, double dEnd, const QString& sUnit)
{
    return {"Range", sWithUnit(UVDATASTR(dStart) + " - " + UVDATASTR(dEnd), sUnit)};
}

QString sOperand(double dFactor, const QString& sName)
{
    return sExact(dFactor) + " * " + sName;
}

} // namespace

QString CIntegrationStep::GetProcName() const
{
    return "Peak Integration";
}

std::vector<SStepParam> CIntegrationStep::Params() const
{
    return {{"Method", CPeakFinder::GetIntegMethodName(static_cast<int>(m_settings.eMethod))},
            {"Sensitivity", CPeakFinder::GetSensitivityString(m_settings.iSensitivity)},
            {"Threshold", UVDATASTREX(m_settings.dThreshold, 4)}};
}

CSpectralArithmeticStep::CSpectralArithmeticStep(QString sName, double dFactor)
    : m_sName1(std::move(sName)), m_dFactor1(dFactor), m_dFactor2(1)
{
}

CSpectralArithmeticStep::CSpectralArithmeticStep(QString sName1, QString sName2, double dFactor1, double dFactor2,
                                                 SpectralOperator eOperator)
    : m_sName1(std::move(sName1)), m_sName2(std::move(sName2)), m_dFactor1(dFactor1), m_dFactor2(dFactor2),
      m_eOperator(eOperator)
{
}

QString CSpectralArithmeticStep::GetProcName() const
{
    return IDS_SPECTRAL_ARITHMETIC;
}

QStringList CSpectralArithmeticStep::OperatorWords()
{
    return {"plus", "minus", "times", "divided by"};
}

std::vector<SStepParam> CSpectralArithmeticStep::Params() const
{
    if (!m_eOperator)
        return {{"Spectrum", sOperand(m_dFactor1, m_sName1)}};
    return {{"First spectrum", sOperand(m_dFactor1, m_sName1)},
            {"Operator", OperatorWords().value(static_cast<int>(*m_eOperator))},
            {"Second spectrum", sOperand(m_dFactor2, m_sName2)}};
}

QString CSpectralArithmeticStep::GetSaveFullParamString() const
{
    const QString sParams = CSpectrumProcessStep::GetSaveFullParamString();
    const qsizetype nRoom = kMaxStepTextLength - GetProcName().size() - 2;
    if (!m_eOperator || sParams.size() <= nRoom)
        return sParams.left(nRoom);

    // Cutting the end off would lose the operator, so both names give way.
    const qsizetype nForNames = nRoom - (sParams.size() - m_sName1.size() - m_sName2.size());
    const QString sName1 = m_sName1.left(std::max(nForNames / 2, nForNames - m_sName2.size()));
    const QString sName2 = m_sName2.left(nForNames - sName1.size());
    return CSpectralArithmeticStep(sName1, sName2, m_dFactor1, m_dFactor2, *m_eOperator).GetSaveFullParamString();
}

CAreaCalcStep::CAreaCalcStep(double dStart, double dEnd, const SAreaResult& area, QString sXUnits, QString sYXUnits,
                             int iYPrecision)
    : m_dStart(dStart), m_dEnd(dEnd), m_area(area), m_sXUnits(std::move(sXUnits)), m_sYXUnits(std::move(sYXUnits)),
      m_iYPrecision(iYPrecision)
{
}

QString CAreaCalcStep::GetProcName() const
{
    return IDS_AREA_RESULT;
}

std::vector<SStepParam> CAreaCalcStep::Params() const
{
    const auto sArea = [&](double dValue) { return sWithUnit(UVDATASTREX(dValue, m_iYPrecision), m_sYXUnits); };
    return {RangeParam(m_dStart, m_dEnd, m_sXUnits),
            {"S1", sArea(m_area.dS1)},
            {"S2", sArea(m_area.dS2)},
            {"S3", sArea(m_area.dS3)},
            {"Ave(S3)", sArea(m_area.dAveS3)}};
}

QString CAreaCalcStep::GetSaveFullParamString() const
{
    QStringList fields = ExactTexts({m_dStart, m_dEnd, m_area.dS1, m_area.dS2, m_area.dS3, m_area.dAveS3});
    return (fields << m_sXUnits << m_sYXUnits).join(", ");
}

CHalfBandwidthStep::CHalfBandwidthStep(const SHalfBandwidth& band, int iXPrecision, QString sXUnits, QString sYUnits)
    : m_band(band), m_iXPrecision(iXPrecision), m_sXUnits(std::move(sXUnits)), m_sYUnits(std::move(sYUnits))
{
}

QString CHalfBandwidthStep::GetProcName() const
{
    return kHalfBandwidthStepName;
}

QString CHalfBandwidthStep::GetProcNameforPrint() const
{
    return IDS_HALF_BANDWIDTH_RESULT;
}

std::vector<SStepParam> CHalfBandwidthStep::Params() const
{
    const auto sX = [&](double dValue, int iDecimals) { return sWithUnit(UVDATASTREX(dValue, iDecimals), m_sXUnits); };
    return {{"Start wavelength", sX(m_band.dStart, m_iXPrecision)},
            {"End wavelength", sX(m_band.dEnd, m_iXPrecision)},
            {"Peak wavelength", sX(m_band.dPeak, m_iXPrecision)},
            {"Half bandwidth", sX(m_band.dWidth, 2)}};
}

QString CHalfBandwidthStep::GetSaveFullParamString() const
{
    QStringList fields = ExactTexts({m_band.dStart, m_band.dEnd, m_band.dPeak, m_band.dWidth, m_band.ptLineA.x,
                                     m_band.ptLineB.x, m_band.ptLineA.y});
    return (fields << QString::number(m_iXPrecision) << m_sXUnits << m_sYUnits).join(", ");
}

QString CHighAbsCorrectionStep::GetProcName() const
{
    return kHighAbsStepName;
}

std::vector<SStepParam> CHighAbsCorrectionStep::Params() const
{
    return {{"Correction mode 1", sWithUnit(QString::number(m_settings.iPercent), "%")},
            {"Correction mode 2", m_settings.bMode2 ? "On" : "Off"}};
}

QString CHighAbsCorrectionStep::GetSaveFullParamString() const
{
    return QString("%1, %2").arg(m_settings.iPercent).arg(m_settings.bMode2 ? 1 : 0);
}

CStandardSpectrumStep::CStandardSpectrumStep(double dX, double dValue, QString sXUnits)
    : m_dX(dX), m_dValue(dValue), m_sXUnits(std::move(sXUnits))
{
}

QString CStandardSpectrumStep::GetProcName() const
{
    return kNormalizedStepName;
}

std::vector<SStepParam> CStandardSpectrumStep::Params() const
{
    return {{"Normalized at", sWithUnit(UVDATASTR(m_dX), m_sXUnits)}, {"Normalization", UVDATASTREX(m_dValue, 4)}};
}

QString CStandardSpectrumStep::GetSaveFullParamString() const
{
    return (ExactTexts({m_dX, m_dValue}) << m_sXUnits).join(", ");
}

CCalcSpectrumStep::CCalcSpectrumStep(CalcKind eKind, double dStart, double dEnd, QString sXUnits, QStringList sources)
    : m_eKind(eKind), m_dStart(dStart), m_dEnd(dEnd), m_sXUnits(std::move(sXUnits)), m_sources(std::move(sources))
{
}

QString CCalcSpectrumStep::GetProcName() const
{
    return m_eKind == CalcKind::Average ? IDS_AVERAGED_SPECTRUM : IDS_SUMMARIZED_SPECTRUM;
}

std::vector<SStepParam> CCalcSpectrumStep::Params() const
{
    std::vector params{RangeParam(m_dStart, m_dEnd, m_sXUnits)};
    for (const QString& sSource : m_sources)
        params.push_back({QString("Spectrum %1").arg(params.size()), sSource});
    return params;
}

QStringList CCalcSpectrumStep::GetSaveParamArray() const
{
    return ExactTexts({m_dStart, m_dEnd}) << m_sXUnits << m_sources;
}
