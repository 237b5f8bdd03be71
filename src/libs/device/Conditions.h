#pragma once

// The measuring conditions of a run as rows of text. One table, by model and mode, serves the printed and exported
// reports, the property pages, the file manager's page and the records of the data-system link.

#include "libs/device/InstrParameters.h"

/// Who the rows are for. The readers differ in a few rows, captions and number forms.
enum class ConditionsFor
{
    Report,   ///< Printed pages, text exports and property pages.
    FilePage, ///< The file manager.
    Record,   ///< The data-system link: no headings, no units, and every key is the name of a report item.
};

struct SConditionRow
{
    QString sKey;   ///< Stable, and unique among the rows of a run: "SlitValue". Empty for a heading.
    QString sLabel; ///< Without a colon.
    QString sValue; ///< With its unit.

    bool bIsHeading() const { return sKey.isEmpty(); }
    bool operator==(const SConditionRow&) const = default;
};

using ConditionRowList = std::vector<SConditionRow>;

/// What a photometry run adds to its instrument parameters.
struct SPhotometryConditions
{
    bool bScans = false;              ///< Peak area, peak height or derivative: measured by scanning.
    std::vector<double> aWavelengths; ///< Otherwise the wavelengths that were read,
    double dIntegrationTime = 0;      ///< and for how many seconds each.
};

/// The rows of a wavelength or time scan, from "Data Mode" on. The measurement type is the caller's to put in front.
ConditionRowList ConditionRows(const CUVInstrParameters& params, ConditionsFor iReader = ConditionsFor::Report);

/// The rows of a photometry run. Those of the peak and derivative evaluation are the caller's to append.
ConditionRowList ConditionRows(const CUVInstrParameters& params, const SPhotometryConditions& photometry,
                               ConditionsFor iReader = ConditionsFor::Report);

/// The settings of the sampling device under a heading ("RT-900", "Sipper" or "Cell"); empty when it has none.
ConditionRowList AccessoryRows(const CUVInstrParameters& params, ConditionsFor iReader = ConditionsFor::Report);

/// The segments of a multi-scan as a table whose first row holds the headings; empty for any other scan.
std::vector<QStringList> MultiScanTable(const CUVInstrParameters& params);

/// One line per row: "Slit Width:", a tab and the value, or a heading alone.
QString sRowsAsText(const ConditionRowList& aRows);

/// A pressure in Pa as "2.5e-003", or "*****" when it was not measured.
QString sPressureText(double dPressure);
