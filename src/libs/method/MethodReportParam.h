#pragma once

#include "libs/method/MethodFault.h"
#include "libs/method/SpecifySpec.h"
#include "libs/utility/DoubleRange.h"
#include "libs/utility/LogFont.h"

#include <QString>
#include <span>
#include <vector>

class CFields;

/// The name that a report page carries above or below its body.
struct SReportCaption
{
    /// The custom text or the file's name; empty when nothing is to be printed.
    QString sGetText(const QString& sPathName) const;

    void vFields(CFields& f);
    bool operator==(const SReportCaption&) const = default;

    bool m_bShow = false;
    bool m_bCustom = false;
    QString m_sText;
};

/// Which points of a scan its report lists.
enum class DataListing
{
    AllPoints = 0,
    Interval = 1,  ///< Those of m_listRange, m_dListInterval apart.
    Specified = 2, ///< The specified wavelengths or times.
};

/// What a report holds and where it goes. A method has one, and every run takes a copy with it.
struct CMethodReportParam
{
    static constexpr double kMinListInterval = 0.001;
    static constexpr double kMaxListX = 1e6;
    static constexpr int kMaxListedValues = 100000;

    /// The X values to list of a scan with these X values, in its direction and within its range. Wavelengths are
    /// in the unit of m_iXMode.
    std::vector<double> ListedValues(std::span<const double> x, bool bTimeScan) const;

    /// Re-expresses the listed wavelengths. The limits of the instrument, the scanned range and the smallest
    /// interval are in the new unit.
    void vXAxisModeChange(XMode iXMode, int iDecimals, CDoubleRange limits, CDoubleRange scanned, double dMinInterval);

    /// Gives the list a new range, in nanometres or seconds.
    void vSetListRange(CDoubleRange range);

    /// Takes over where the report goes and its layout, as a spectrum does when it joins others in a window.
    void vCopyOutputFrom(const CMethodReportParam& other);

    /// Switches on every item of a scan's report, with all points listed.
    void vSetFixedItems();

    CMethodCheck Check(bool bScan) const;

    void vFields(CFields& f);
    bool operator==(const CMethodReportParam&) const = default;

    // Where it goes: the template if it is chosen, else the sheet if that is, else the printer.
    bool m_bReportTemplate = false;
    QString m_sReportTemplate;
    bool m_bExcelReport = false;
    bool m_bLandscape = false;
    CLogFont m_lfPrintFont;
    SReportCaption m_header{.m_bShow = true};
    SReportCaption m_footer;

    // In every report.
    bool m_bReportDate = true;
    bool m_bGraph = true;
    bool m_bRunDate = true;
    bool m_bInstrumentBlock = true;
    bool m_bAccessory = true;

    // Of a scan.
    bool m_bProcessing = true;
    bool m_bPeakTable = true;
    bool m_bKinetics = true;
    bool m_bDataTable = false; ///< The wavelength data table of the whole window.
    bool m_bDataList = false;
    DataListing m_iDataListing = DataListing::AllPoints;
    XMode m_iXMode = XMode::Wavelength;
    CDoubleRange m_listRange{200, 700};
    double m_dListInterval = 10;
    SSpecifiedValues m_wavelengths;
    SSpecifiedValues m_times;

    // Of an applied, colour or nucleic-acid scan.
    bool m_bCalcResults = true;
    bool m_bCalcConditions = true;
    bool m_bColorDifference = true; ///< If the colour parameters ask for it.

    // Of a photometry run.
    bool m_bStandards = true;
    bool m_bStandardComment = false;
    bool m_bCalibration = true;
    bool m_bSampleTable = false;
    bool m_bResults = true;
    bool m_bSampleComment = false;
};
