#include "modes/appli/UVAppliView.h"

#include "app/Strings.h"
#include "app/Vantrel.h"
#include "modes/appli/AppliResults.h"
#include "modes/scan/ScanRecord.h"

namespace
{
constexpr int kColumns = 5;

void vSetResultItems(CDDEReport& record, const CDDEReportArray& array, const CUVAppliData& calculation)
{
    const SThicknessParam& film = calculation.Param().m_thickness;
    record["AppliDaylight"] = UVDAYLIGHTSTR(calculation.dCalcDaylight(), 2);
    record["AppliIangle"] = QString::number(film.m_iAngle);
    record["AppliRefrective"] = UVDATASTREX(film.m_dRefractiveIndex, 3);
    record["AppliThkThreshold"] = UVDATASTREX(film.m_dThreshold, 2);
    record["AppliThickness"] = UVDATASTREX(calculation.dCalcThickness(), film.m_iDigits);
    if (film.m_bDifference)
    {
        record["AppliThkStdThickness"] = UVDATASTREX(film.m_dStdThickness, film.m_iDigits);
        record["AppliDiffThickness"] = UVDATASTREX(calculation.dCalcThicknessDifference(), film.m_iDigits);
    }
    record["AppliPeakList"] = array.sWriteListing("APk", FringeTable(calculation).sText());
    record["AppliSummation"] = UVCOLORSTR3_2(calculation.dCalcSummation());
    record["AppliFactor"] = array.sWriteListing("AFc", FactorListing(calculation.Param().m_summationFactors).sText());
    if (CUVAppliCalcParam::bOffersSolarGlass(calculation.Data().InstParam().m_iModel))
    {
        record["AppliSola"] = UVCOLORSTR3_2(calculation.dCalcSolar());
        record["AppliSolafactor"] = array.sWriteListing("ASf", FactorListing(calculation.SolarFactors()).sText());
    }
}
} // namespace

CUVAppliView::CUVAppliView() : CSpectrumResultView(theApp().m_bAppliCalcWarning, kColumns) {}

void CUVAppliView::OnInitialUpdate()
{
    if (!std::exchange(m_bHasSwitches, true))
        vAddSwitches();
    CSpectrumResultView::OnInitialUpdate();
}

void CUVAppliView::vAddSwitches()
{
    CUVAppliCalcParam& param = *Document().pGetCalcParam();
    const auto AddSwitch = [this](CForm& row, const QString& sText, bool& bSwitch) -> CField& {
        return row.Check(sText, bSwitch).OnChange([this] { vSettingChanged(); });
    };

    CForm& others = Form().Inline().VisibleIf([this] { return !Document().bHasSolarPaintScan(); });
    AddSwitch(others, "Daylight", param.m_bDaylight);
    AddSwitch(others, "Thickness", param.m_bThickness);
    AddSwitch(others, "Peak", param.m_bPeak).EnabledIf([&param] { return param.m_bThickness; });
    AddSwitch(others, "Summation", param.m_bSummation);
    AddSwitch(others, "Solar (Glass)", param.m_bSolarGlass).VisibleIf([this] {
        return Document().GetSize() > 0 &&
               CUVAppliCalcParam::bOffersSolarGlass(Document().DataAt(0).InstParam().m_iModel);
    });

    CForm& paint = Form().Inline().VisibleIf([this] { return Document().bHasSolarPaintScan(); });
    AddSwitch(paint, "Solar radiation reflectance (Paint)", param.m_bSolarPaint);
    AddSwitch(paint, "Color Calculation", param.m_bColor);
}

CResultRows CUVAppliView::Results(const CUVScanData& data, ResultUse eUse) const
{
    return AppliResults(Document().AppliData(data), eUse);
}

void CUVAppliView::vWriteReportData(CDDEReportArray& array)
{
    const auto vAddResults = [&](CDDEReport& record, const CUVScanData& data) {
        if (data.bIsSolarPaintScan())
            return;
        vSetResultItems(record, array, Document().AppliData(data));
        if (const auto correction = Document().CorrectionOf(data))
            record["AppliCorrectFactor"] = array.sWriteListing("ACf", FactorListing(correction->m_factors).sText());
    };
    vWriteScanRecords(array, Document(), ReportMode::Appli, IDS_OPEN_AS_APPLIED, vAddResults);
}
