#include "libs/quantitation/PhotSettings.h"

#include "framework/Numbers.h"
#include "libs/quantitation/Strings.h"
#include "libs/utility/NumberText.h"

YMode SPhotSettings::eGetYMode() const
{
    // The older instruments' files hold the values that their results were computed from.
    const bool bConverts = m_iResultType != ResultType::None && m_sOlderModel.isEmpty();
    return bConverts && bIsPercentMode(m_instr.m_iDataMode) ? YMode::Absorbance : m_instr.m_iDataMode;
}

int SPhotSettings::iGetYPrecision() const
{
    const int iDecimals = eGetYMode() == YMode::Absorbance ? m_display.m_iAbsDigits : m_display.m_iPercentDigits;
    return m_quant.m_iQuantType == QuantType::Derivative ? iDecimals + 1 + m_quant.m_iDerivOrder : iDecimals;
}

QString SPhotSettings::sValueName() const
{
    switch (m_quant.m_iQuantType)
    {
    case QuantType::PeakArea: return IDS_PEAK_AREA_COLUMN;
    case QuantType::PeakHeight: return IDS_PEAK_HEIGHT_COLUMN;
    case QuantType::Derivative: return IDS_DERIVATIVE_COLUMN;
    default: return GetYUnits() + ' ' + IDS_CORR;
    }
}

double SPhotSettings::dShownReading(double dReading) const
{
    const YMode eMode = eGetYMode();
    return eMode == m_instr.m_iDataMode ? dReading : dConvertY(dReading, m_instr.m_iDataMode, eMode);
}

QString SPhotSettings::sFormatValue(double dValue) const
{
    return UVDATASTREX(dValue, iGetYPrecision());
}

QString SPhotSettings::sFormatConc(double dConc) const
{
    return UVDATASTREX(dConc, m_quant.m_iConcPrecision);
}

QString SPhotSettings::sFormatWavelength(double dWavelength) const
{
    return sFixed(dWavelength, m_instr.iGetWavelengthPrecision());
}

ConditionRowList SPhotSettings::Conditions(ConditionsFor iReader) const
{
    return m_quant.ConditionRows(m_instr, iReader);
}

QString sValueText(double dValue)
{
    return bIsValidDouble(dValue) ? UVDATASTR(dValue) : IDS_NO_VALUE;
}
