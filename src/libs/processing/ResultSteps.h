#pragma once

#include "libs/processing/Arithmetic.h"
#include "libs/processing/HalfBandwidth.h"
#include "libs/processing/HighAbsorbance.h"
#include "libs/processing/PeakFinder.h"
#include "libs/processing/ProcessStep.h"

#include <QStringList>

// The steps that record how a spectrum came about, or what was measured on it.

/// The settings with which the peaks of a spectrum are found. The threshold is in the displayed Y unit.
class CIntegrationStep final : public CSpectrumProcessStep
{
public:
    explicit CIntegrationStep(const SPeakSettings& settings) : m_settings(settings) {}
    QString GetProcName() const override;
    std::vector<SStepParam> Params() const override;
    bool IsOutput() const override { return false; }

    const SPeakSettings m_settings;
};

class CSpectralArithmeticStep final : public CSpectrumProcessStep
{
public:
    CSpectralArithmeticStep(QString sName, double dFactor);
    CSpectralArithmeticStep(QString sName1, QString sName2, double dFactor1, double dFactor2,
                            SpectralOperator eOperator);
    QString GetProcName() const override;
    std::vector<SStepParam> Params() const override;
    /// Shortens the names as far as the length of a step text requires.
    QString GetSaveFullParamString() const override;

    /// "plus", "minus", "times" and "divided by", by operator.
    static QStringList OperatorWords();

    const QString m_sName1;
    const QString m_sName2;
    const double m_dFactor1;
    const double m_dFactor2;
    const std::optional<SpectralOperator> m_eOperator; ///< none when there is one operand
};

class CAreaCalcStep final : public CSpectrumProcessStep
{
public:
    CAreaCalcStep(double dStart, double dEnd, const SAreaResult& area, QString sXUnits, QString sYXUnits,
                  int iYPrecision);
    QString GetProcName() const override;
    std::vector<SStepParam> Params() const override;
    QString GetSaveFullParamString() const override;
    bool bIsResult() const override { return true; }

    const double m_dStart;
    const double m_dEnd;
    const SAreaResult m_area;
    const QString m_sXUnits;
    const QString m_sYXUnits;
    const int m_iYPrecision;
};

class CHalfBandwidthStep final : public CSpectrumProcessStep
{
public:
    CHalfBandwidthStep(const SHalfBandwidth& band, int iXPrecision, QString sXUnits, QString sYUnits);
    QString GetProcName() const override;
    QString GetProcNameforPrint() const override;
    std::vector<SStepParam> Params() const override;
    QString GetSaveFullParamString() const override;
    bool bIsResult() const override { return true; }

    const SHalfBandwidth m_band;
    const int m_iXPrecision;
    const QString m_sXUnits;
    const QString m_sYUnits;
};

class CHighAbsCorrectionStep final : public CSpectrumProcessStep
{
public:
    explicit CHighAbsCorrectionStep(SHighAbsSettings settings) : m_settings(settings) {}
    QString GetProcName() const override;
    std::vector<SStepParam> Params() const override;
    QString GetSaveFullParamString() const override;

    const SHighAbsSettings m_settings;
};

/// A normalization: the spectrum was scaled to read a value at an X.
class CStandardSpectrumStep final : public CSpectrumProcessStep
{
public:
    CStandardSpectrumStep(double dX, double dValue, QString sXUnits);
    QString GetProcName() const override;
    std::vector<SStepParam> Params() const override;
    QString GetSaveFullParamString() const override;

    const double m_dX;
    const double m_dValue;
    const QString m_sXUnits;
};

enum class CalcKind
{
    Summation = 0,
    Average = 1
};

/// A spectrum computed from several. Files hold it as a list of texts, because it names any number of spectra.
class CCalcSpectrumStep final : public CSpectrumProcessStep
{
public:
    CCalcSpectrumStep(CalcKind eKind, double dStart, double dEnd, QString sXUnits, QStringList sources);
    QString GetProcName() const override;
    std::vector<SStepParam> Params() const override;
    QStringList GetSaveParamArray() const;

    const CalcKind m_eKind;
    const double m_dStart;
    const double m_dEnd;
    const QString m_sXUnits;
    const QStringList m_sources;
};
