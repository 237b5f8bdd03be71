#include "framework/Numbers.h"
#include "libs/method/MethodQuantParam.h"

ConditionRowList CMethodQuantParam::ConditionRows(const CUVInstrParameters& instr, ConditionsFor iReader) const
{
    const bool bRecord = iReader == ConditionsFor::Record;
    const bool bFilePage = iReader == ConditionsFor::FilePage;
    const auto sWavelength = [&](double dWavelength) { return sFixed(dWavelength, instr.iGetWavelengthPrecision()); };
    const QString sUnit = bRecord ? "" : " nm";

    ConditionRowList rows = ::ConditionRows(instr, Conditions(), iReader);
    if (!bRecord)
        rows.insert(rows.begin(), {"MeasurementMode", "Measurement Type", sGetMeasType()});

    if (m_iQuantType == QuantType::Derivative)
    {
        if (bFilePage)
            rows.push_back({{}, "--- Derivative (Abs) ---"});
        rows.push_back({"FixedWaveLength", "Wavelength", sWavelength(m_dDerivWL) + sUnit});
        rows.push_back(
            {"DerivOrder", bFilePage ? "Derivative order" : "Derivative Order", QString::number(m_iDerivOrder)});
        rows.push_back({"DerivSmoothOrder", "Smoothing Order", QString::number(m_iDerivSmoothOrder)});
        rows.push_back(
            {"DerivWindow", bFilePage ? "Number of points" : "Number of Points", QString::number(m_iDerivWindow)});
    }
    else if (bScans())
    {
        if (bFilePage)
            rows.push_back({{}, "--- Peak Detection ---"});
        rows.push_back({"PeakApex", "Peak Apex", sWavelength(m_dPeakApex)});
        if (bRecord)
            rows.push_back({"PeakRange", "Peak Range", sWavelength(m_dPeakRange)});
        else
            rows.back().sValue += " +/- " + sWavelength(m_dPeakRange) + sUnit;
        if (m_iQuantType == QuantType::PeakArea)
            rows.push_back({"IntegMethod", "Integration Method", CPeakFinder::GetIntegMethodName(int(m_peak.eMethod))});
        rows.push_back({"Threshold", "Threshold", sFixed(m_peak.dThreshold, 4)});
        rows.push_back({"Sensitivity", "Sensitivity", CPeakFinder::GetSensitivityString(m_peak.iSensitivity)});
        if (bFilePage)
            rows.back().sValue.prepend(' ');
    }
    return rows;
}
