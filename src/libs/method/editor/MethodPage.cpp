#include "libs/method/editor/MethodPages.h"

CField& CMethodPage::Wavelength(CForm& form, const QString& sLabel, double& dValue)
{
    const CUVInstrParameters& instr = m_method.m_instr;
    return form.Ranged(sLabel, dValue, instr.dGetMinWL(), instr.dGetMaxWL(), instr.iGetWavelengthPrecision())
        .Unit("nm")
        .Step(1);
}

void CMethodPage::vAddPeakFields(CForm& form, SPeakSettings& peak, std::function<bool()> wantsArea)
{
    form.Choice("Integration method:", peak.eMethod, CPeakFinder::IntegMethodNames()).EnabledIf(std::move(wantsArea));
    form.Ranged("Threshold:", peak.dThreshold, 0.0001, 1000, 4).Step(0.001);
    form.Choice("Sensitivity:", peak.iSensitivity, CPeakFinder::SensitivityStrings());
}

void CMethodPage::vSuitPeakThreshold()
{
    // On a scale that reaches 100, the threshold for absorbance would take the noise for peaks.
    constexpr double kForAbsorbance = SPeakSettings().dThreshold;
    constexpr double kForHundredScale = 1;
    double& dThreshold = m_method.m_process.m_peak.dThreshold;
    if (dThreshold == kForAbsorbance || dThreshold == kForHundredScale)
        dThreshold = m_method.m_instr.m_iDataMode == YMode::Absorbance ? kForAbsorbance : kForHundredScale;
}

std::function<bool()> CMethodPage::IsMode(MeasMode iMode) const
{
    return [this, iMode] { return m_method.iGetMeasMode() == iMode; };
}

QString CSettingsPage::sCaption(Setting iSetting)
{
    QString sText = m_instr.GetMehodParamName(iSetting);
    for (const bool bCapitalsOnly : {true, false})
        for (qsizetype i = 0; i < sText.size(); ++i)
        {
            const QChar letter = sText.at(i);
            if (!(bCapitalsOnly ? letter.isUpper() : letter.isLetter()) || m_sMnemonics.contains(letter.toUpper()))
                continue;
            m_sMnemonics += letter.toUpper();
            return sText.insert(i, '&');
        }
    return sText;
}

CField& CSettingsPage::Number(CForm& form, Setting iSetting, double& dValue, const QString& sUnit)
{
    const auto [range, iDecimals] = m_instr.Limits(iSetting);
    CField& field = form.Ranged(sLabel(iSetting), dValue, range.dLow, range.dHigh, iDecimals);
    return Blame(iSetting, field.Unit(sUnit).Step(range.dSpan() > 20 ? 1 : 0.1));
}

CField& CSettingsPage::Number(CForm& form, Setting iSetting, int& iValue, const QString& sUnit)
{
    const CDoubleRange range = m_instr.Limits(iSetting).range;
    return Blame(iSetting, form.Ranged(sLabel(iSetting), iValue, int(range.dLow), int(range.dHigh)).Unit(sUnit));
}

CField& CSettingsPage::Switch(CForm& form, Setting iSetting, bool& bValue)
{
    return Blame(iSetting, form.Check(sCaption(iSetting), bValue));
}
