#include "modes/appli/AppliResults.h"

#include "app/Strings.h"
#include "libs/processing/Strings.h"
#include "modes/appli/Strings.h"

namespace
{
using Kind = SReportBlock::Kind;

void vAddPaint(CResultRows& rows, const CUVAppliData& calculation)
{
    const CUVAppliCalcParam& param = calculation.Param();
    rows.vAdd({"Solar radiation reflectance (Paint)"});
    for (const PaintRegion iRegion : kPaintRegions)
        if (const auto result = calculation.SolarPaintResult(iRegion); result && param.m_regions[size_t(iRegion)])
            rows.vAdd({CUVAppliCalcParam::sRegionName(iRegion),
                       {UVCOLORSTR3_2(result->dReflectance), "%"},
                       result->sJudgement()});
}

void vAddColor(CResultRows& rows, const CUVAppliData& calculation)
{
    const SViewing viewing = calculation.Param().m_viewing;
    rows.vAdd({"Color Calculation"});
    rows.vAdd({"Illuminant", calculation.sIlluminantName()});
    rows.vAdd({"C.M. Function", sObserverName(viewing.iObserver)});

    const auto vAddThree = [&](std::array<std::pair<QString, double>, 3> values) {
        std::vector<SResultCell> cells;
        for (const auto& [sLabel, dValue] : values)
            cells.emplace_back(sLabel + UVCOLORSTR3_4(dValue));
        // As in the colour mode's text, a tab follows every cell.
        if (rows.m_eUse == ResultUse::Text)
            cells.emplace_back("");
        rows.vAdd(cells);
    };
    const cresult_rec color = calculation.ColorResults(viewing);
    vAddThree({{{IDS_COLOR_X, color.xyz.X}, {IDS_COLOR_Y, color.xyz.Y}, {IDS_COLOR_Z, color.xyz.Z}}});
    vAddThree({{{IDS_COLOR_L_STAR, color.dLStar}, {IDS_COLOR_A_STAR, color.dAStar}, {IDS_COLOR_B_STAR, color.dBStar}}});
}

void vAddThickness(CResultRows& rows, const CUVAppliData& calculation, bool bWithFringes)
{
    const SThicknessParam& film = calculation.Param().m_thickness;
    const auto Micrometres = [&](double dValue) { return SResultCell(UVDATASTREX(dValue, film.m_iDigits), "um"); };
    std::vector<SResultCell> cells{"Thickness Calculation", Micrometres(calculation.dCalcThickness())};
    if (film.m_bDifference)
        cells.insert(cells.end(), {"Difference", Micrometres(calculation.dCalcThicknessDifference())});
    rows.vAdd(cells);
    if (!bWithFringes)
        return;

    const STextTable fringes = FringeTable(calculation);
    if (!fringes.rows.empty() || rows.m_eUse == ResultUse::Screen)
        rows.m_table.rows.push_back(fringes.headings);
    std::ranges::copy(fringes.rows, std::back_inserter(rows.m_table.rows));
}

void vAddWeighted(CResultRows& rows, const QString& sLabel, const QString& sValue, AppliCheck iCheck,
                  const QString& sWrongMode, const QString& sTooShort, MessageIcon icon)
{
    rows.vAdd({sLabel, {sValue, "%"}});
    if (iCheck != AppliCheck::Suits)
        rows.m_warnings.emplace_back(iCheck == AppliCheck::WrongDataMode ? sWrongMode : sTooShort, icon);
}

CResultRows Rows(const CUVAppliData& calculation, ResultUse eUse, bool bWithFringes)
{
    const CUVAppliCalcParam& param = calculation.Param();
    CResultRows rows(eUse);
    if (calculation.Data().bIsSolarPaintScan())
    {
        if (param.m_bSolarPaint)
            vAddPaint(rows, calculation);
        if (param.m_bSolarPaint && param.m_bColor)
            rows.vAdd({});
        if (param.m_bColor)
            vAddColor(rows, calculation);
        return rows;
    }

    const bool bTransmitted = calculation.Data().eGetYMode() == YMode::Transmittance;
    if (param.m_bDaylight)
        vAddWeighted(rows, bTransmitted ? "Daylight Calculation(%T)" : "Daylight Calculation(%R)",
                     UVDAYLIGHTSTR(calculation.dCalcDaylight(), 2), calculation.iCheckCalcDaylight(),
                     IDS_DAYLIGHT_DATA_MODE, IDS_COLOR_RANGE, MessageIcon::Warning);
    if (param.m_bThickness)
        vAddThickness(rows, calculation, bWithFringes);
    if (param.m_bSummation)
        vAddWeighted(rows, "Summation", UVCOLORSTR3_2(calculation.dCalcSummation()), calculation.iCheckCalcSummation(),
                     "The data mode is not for Summation.", IDS_FACTORS_BEYOND_DATA, MessageIcon::None);
    if (param.m_bSolarGlass)
        vAddWeighted(rows,
                     bTransmitted ? "Solar radiation transmittance (Glass)" : "Solar radiation reflectance (Glass)",
                     UVCOLORSTR3_2(calculation.dCalcSolar()), calculation.iCheckCalcSolar(),
                     "The data mode is not for Solar (Glass).", IDS_FACTORS_BEYOND_DATA, MessageIcon::None);
    return rows;
}

void vAddBlock(CScanReport& report, Kind eKind, const QString& sTitle, STextTable table)
{
    table.sTitle = sTitle;
    if (!table.rows.empty())
        report.emplace_back(eKind, std::move(table));
}

STextTable ThicknessConditions(const SThicknessParam& film)
{
    STextTable table{.rows = {{"Incidence angle", QString::number(film.m_iAngle) + " deg."},
                              {"Refractive index", UVDATASTREX(film.m_dRefractiveIndex, 3)},
                              {"Threshold", UVDATASTREX(film.m_dThreshold, 2)}}};
    if (film.m_bLimitRange)
        table.rows.push_back({"Range", UVDATASTR(film.m_range.dLow) + " to " + UVDATASTR(film.m_range.dHigh) + " nm"});
    if (film.m_bDifference)
        table.rows.push_back({"Standard thickness", UVDATASTREX(film.m_dStdThickness, film.m_iDigits) + " um"});
    return table;
}

STextTable PaintLimits(const CUVAppliData& calculation)
{
    STextTable table;
    for (const PaintRegion iRegion : kPaintRegions)
        if (const auto result = calculation.SolarPaintResult(iRegion); result && result->limit)
            table.rows.push_back({CUVAppliCalcParam::sRegionName(iRegion), UVCOLORSTR3_2(*result->limit) + " %"});
    return table;
}

void vAddConditions(CScanReport& report, const CUVAppliData& calculation)
{
    const CUVAppliCalcParam& param = calculation.Param();
    if (calculation.Data().bIsSolarPaintScan())
    {
        if (param.m_bSolarPaint)
            vAddBlock(report, Kind::Fields, "Lowest Reflectance That Passes", PaintLimits(calculation));
        if (param.m_paint.m_bWhitePlate)
            vAddBlock(report, Kind::List, "White Plate", FactorListing(param.m_paint.m_whitePlate, "%R"));
        return;
    }
    if (param.m_bThickness)
        vAddBlock(report, Kind::Fields, "Thickness Conditions", ThicknessConditions(param.m_thickness));
    if (param.m_bSummation)
        vAddBlock(report, Kind::List, "Summation Factors", FactorListing(param.m_summationFactors));
    if (param.m_bSolarGlass && param.m_bOwnSolarFactors)
        vAddBlock(report, Kind::List, "Solar Factors", FactorListing(param.m_solarFactors));
}
} // namespace

CResultRows AppliResults(const CUVAppliData& calculation, ResultUse eUse)
{
    CResultRows rows = Rows(calculation, eUse, calculation.Param().m_bPeak);
    // On screen every cell starts at the left of its column, labels and numbers alike.
    if (eUse == ResultUse::Screen)
        rows.m_table.leftColumns = {0, 1, 2, 3, 4};
    return rows;
}

CScanReport AppliReport(const CUVAppliData& calculation, const std::optional<SSpectrumCorrection>& heldCorrection)
{
    const CUVScanData& data = calculation.Data();
    CScanReport report;
    if (data.ReportParam().m_bCalcResults)
    {
        STextTable results = Rows(calculation, ResultUse::Text, false).m_table;
        results.leftColumns = {0};
        vAddBlock(report, Kind::Table, IDS_OPEN_AS_APPLIED, std::move(results));
        if (calculation.Param().m_bThickness && calculation.Param().m_bPeak && !data.bIsSolarPaintScan())
            vAddBlock(report, Kind::Table, "Thickness Peaks", FringeTable(calculation));
    }
    if (data.ReportParam().m_bCalcConditions)
    {
        vAddConditions(report, calculation);
        if (heldCorrection)
            vAddBlock(report, Kind::List, "Correction Factors", FactorListing(heldCorrection->m_factors));
    }
    return report;
}

STextTable FringeTable(const CUVAppliData& calculation)
{
    const CUVScanData& data = calculation.Data();
    STextTable table{.headings = {"Peak Apex", data.GetYUnits(), "Valley WL", data.GetYUnits()}};
    for (const auto& [apex, valley] : calculation.ThicknessPeaks())
        table.rows.push_back(
            {data.sFormatX(apex.x), data.sFormatY(apex.y), data.sFormatX(valley.x), data.sFormatY(valley.y)});
    return table;
}

STextTable FactorListing(const CFactorTable& factors, const QString& sHeading)
{
    STextTable table{.headings = {"nm", sHeading}};
    for (const SFactor& row : factors.m_rows)
        table.rows.push_back({UVDATASTR(row.dWavelength), UVDATASTR(row.dFactor)});
    return table;
}
