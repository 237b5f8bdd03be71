#include "libs/method/MethodReportParam.h"

#include "framework/Fields.h"
#include "framework/Numbers.h"

#include <algorithm>

QString SReportCaption::sGetText(const QString& sPathName) const
{
    if (!m_bShow)
        return {};
    return m_bCustom ? m_sText : sFileName(sPathName);
}

void SReportCaption::vFields(CFields& f)
{
    f("Show", m_bShow);
    f("Custom", m_bCustom);
    f("Text", m_sText);
}

std::vector<double> CMethodReportParam::ListedValues(std::span<const double> x, bool bTimeScan) const
{
    if (x.empty() || m_iDataListing == DataListing::AllPoints)
        return {x.begin(), x.end()};

    const bool bFalling = x.front() > x.back();
    const auto scanned = CDoubleRange::Ordered(x.front(), x.back());
    std::vector<double> values;
    if (m_iDataListing == DataListing::Specified)
    {
        std::ranges::copy_if((bTimeScan ? m_times : m_wavelengths).Used(), std::back_inserter(values),
                             [&](double d) { return scanned.bContains(d); });
        std::ranges::sort(values, [&](double dA, double dB) { return bFalling ? dA > dB : dA < dB; });
        return values;
    }

    // The tolerance keeps an end that a sum of decimal fractions just misses.
    const CDoubleRange range = m_listRange.Intersection(scanned);
    const double dSteps = std::floor(range.dSpan() / m_dListInterval + 1e-9);
    for (int i = 0; i <= dSteps && i < kMaxListedValues; ++i)
        values.push_back(range.dClamp(bFalling ? range.dHigh - i * m_dListInterval : range.dLow + i * m_dListInterval));
    return values;
}

void CMethodReportParam::vXAxisModeChange(XMode iXMode, int iDecimals, CDoubleRange limits, CDoubleRange scanned,
                                          double dMinInterval)
{
    if (iXMode == m_iXMode)
        return;
    const auto convert = [&](double dValue) {
        return limits.dClamp(dRoundDecimals(dCalcX(dCalcX(dValue, m_iXMode), iXMode), iDecimals));
    };

    // The list keeps its number of lines.
    const double dSteps = std::max(1.0, m_listRange.dSpan() / m_dListInterval);
    m_listRange = CDoubleRange::Ordered(convert(m_listRange.dLow), convert(m_listRange.dHigh));
    if (m_listRange.Intersection(scanned).dSpan() <= 0)
        m_listRange = scanned;
    m_dListInterval =
        std::max({dMinInterval, kMinListInterval, dRoundDecimals(m_listRange.dSpan() / dSteps, iDecimals)});

    m_wavelengths.vConvert(m_iXMode, iXMode);
    m_iXMode = iXMode;
}

void CMethodReportParam::vSetListRange(CDoubleRange range)
{
    m_wavelengths.vConvert(std::exchange(m_iXMode, XMode::Wavelength), XMode::Wavelength);
    m_listRange = range;
    m_dListInterval = CMethodReportParam().m_dListInterval;
}

void CMethodReportParam::vCopyOutputFrom(const CMethodReportParam& other)
{
    m_bExcelReport = other.m_bExcelReport;
    m_bReportTemplate = other.m_bReportTemplate;
    m_bLandscape = other.m_bLandscape;
}

void CMethodReportParam::vSetFixedItems()
{
    m_bReportDate = m_bRunDate = m_bInstrumentBlock = m_bAccessory = true;
    m_bProcessing = m_bPeakTable = m_bKinetics = m_bDataList = true;
    m_bCalcResults = m_bCalcConditions = m_bColorDifference = true;
    m_iDataListing = DataListing::AllPoints;
}

CMethodCheck CMethodReportParam::Check(bool bScan) const
{
    if (m_bReportTemplate && m_sReportTemplate.trimmed().isEmpty())
        return SMethodFault{MethodField::ReportTemplate, "Choose the report template."};
    if (bScan && m_bDataList && m_iDataListing == DataListing::Interval && !(m_listRange.dSpan() > 0))
        return SMethodFault{MethodField::ListRange, "The data list must run from a lower to a higher value."};
    return {};
}

void CMethodReportParam::vFields(CFields& f)
{
    f("UseTemplate", m_bReportTemplate);
    f("Template", m_sReportTemplate);
    f("Sheet", m_bExcelReport);
    f("Landscape", m_bLandscape);
    f("Font", m_lfPrintFont);
    f("Header", m_header);
    f("Footer", m_footer);

    f("ReportDate", m_bReportDate);
    f("Graph", m_bGraph);
    f("RunDate", m_bRunDate);
    f("Instrument", m_bInstrumentBlock);
    f("Accessory", m_bAccessory);

    f("Processing", m_bProcessing);
    f("PeakTable", m_bPeakTable);
    f("Kinetics", m_bKinetics);
    f("DataTable", m_bDataTable);
    f("DataList", m_bDataList);
    f("DataListing", m_iDataListing, DataListing::AllPoints, DataListing::Specified);
    f("XMode", m_iXMode, XMode::Wavelength, XMode::Energy);
    f("ListLow", m_listRange.dLow, 0, kMaxListX);
    f("ListHigh", m_listRange.dHigh, 0, kMaxListX);
    f("ListInterval", m_dListInterval, kMinListInterval, kMaxListX);
    f("Wavelengths", m_wavelengths);
    f("Times", m_times);

    f("CalcResults", m_bCalcResults);
    f("CalcConditions", m_bCalcConditions);
    f("ColorDifference", m_bColorDifference);

    f("Standards", m_bStandards);
    f("StandardComment", m_bStandardComment);
    f("Calibration", m_bCalibration);
    f("SampleTable", m_bSampleTable);
    f("Results", m_bResults);
    f("SampleComment", m_bSampleComment);
}
