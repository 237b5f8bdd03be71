// The colour items of the records for the data system.

#include "app/Strings.h"
#include "app/Vantrel.h"
#include "framework/Numbers.h"
#include "modes/colordna/UVColorDoc.h"
#include "modes/colordna/UVColorView.h"
#include "modes/scan/ScanRecord.h"
#include "report/RptDataItem.h"

namespace
{
void vSetBlock(CDDEReport& record, const CUVColorData& color, const STristimulus& standard, SViewing viewing)
{
    const cresult_rec& c = color.Results().blocks[viewing];
    const colordiffresult_rec d = color.Difference(viewing);

    // In the order of ColorItemQuantities.
    QStringList texts;
    for (const auto& values : std::initializer_list<std::vector<double>>{
             {c.xyz.X, c.xyz.Y, c.xyz.Z, c.dLStar, c.dAStar, c.dBStar, c.dHunterL, c.dHunterA, c.dHunterB},
             {c.dUStar, c.dVStar, c.x, c.y, standard.X, standard.Y, standard.Z, d.dEStarAB, d.dEStarUV, d.dEHunter},
             {d.dLStar, d.dAStar, d.dBStar, d.dHunterL, d.dHunterA, d.dHunterB, d.dUStar, d.dVStar}})
        std::ranges::transform(values, std::back_inserter(texts), UVCOLORSTR3_4);
    texts << color.sDominantWL(viewing) << UVCOLORRESSTR(c.dPurity, 2);

    const QString sPrefix = sColorItemPrefix(int(viewing.iIlluminant), int(viewing.iObserver));
    for (int i = 0; const QString& sQuantity : ColorItemQuantities())
        record[sPrefix + sQuantity] = texts.at(i++);

    if (viewing.iIlluminant == Illuminant::D65)
    {
        const auto [W, TW] = color.Results().Whiteness(viewing.iObserver);
        record[sPrefix + "WindexW"] = UVCOLORRESSTR(W, 0);
        record[sPrefix + "WindexTW"] = UVCOLORRESSTR(TW, 1);
    }
}

void vSetColors(CDDEReport& record, const CUVColorData& color, const SColorStandard& standard)
{
    const CColorCalcProc& engine = theApp().m_ColorCalcProc;
    constexpr std::array kNameItems{"A", "B", "C", "D", "U1", "U2", "U3", "U4"};
    for (const Illuminant iIlluminant : kIlluminants)
    {
        if (engine.bIsDefined(iIlluminant) || iIlluminant < Illuminant::U1)
            record[QString("ColorName") + kNameItems[size_t(iIlluminant)]] = engine.GetIllumiName(iIlluminant);
        if (engine.bIsDefined(iIlluminant))
            for (const Observer iObserver : kObservers)
                vSetBlock(record, color, standard.m_values[{iIlluminant, iObserver}], {iIlluminant, iObserver});
    }
    if (engine.bIsDefined(Illuminant::A))
        record["ColorYindex"] = UVCOLORRESSTR(color.Results().dYellowIndex, 1);
    if (engine.bIsDefined(Illuminant::C))
    {
        record["ColorHVCColor"] = color.CalcHVC(HVCOption::Chromatic);
        record["ColorHVCNColor"] = color.CalcHVC(HVCOption::Neutral);
    }
}
} // namespace

void CUVColorView::vWriteReportData(CDDEReportArray& array)
{
    CUVColorDoc& document = Document();
    document.bReadReferenceData();
    vWriteScanRecords(array, document, ReportMode::Color, IDS_OPEN_AS_COLOR,
                      [&](CDDEReport& record, const CUVScanData& data) {
                          const CUVColorData color = document.ColorData(data);
                          vSetColors(record, color, document.pGetCalcParam()->m_standard);
                          if (const auto correction = document.CorrectionOf(data))
                          {
                              record["ThickMes"] = sFixed(correction->m_dMeasured, 3);
                              record["ThickCalc"] = sFixed(correction->m_dWanted, 3);
                              record["ThickFact"] = sFixed(correction->m_dSurfaceLoss, 2);
                          }
                          record["ColorDataList"] = array.sWriteListing("CDT", color.ColorList().sText());
                          record["ColorWPLTFact"] = array.sWriteListing("CWP", color.WhitePlateList().sText());
                      });
}
