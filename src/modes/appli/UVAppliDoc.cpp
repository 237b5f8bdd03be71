#include "modes/appli/UVAppliDoc.h"

#include "app/Strings.h"
#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "modes/appli/AppliResults.h"

CUVAppliDoc::CUVAppliDoc() : CCorrectingDoc(DataType::Appli, &CUVMethod::m_appli, LegacyKind::AppliProcessed, "UV5") {}

CUVAppliData CUVAppliDoc::AppliData(const CUVScanData& data) const
{
    return {data, m_param, theApp().m_AppliCalcProc, theApp().m_ColorCalcProc};
}

QString CUVAppliDoc::sMeasurementType() const
{
    return IDS_OPEN_AS_APPLIED;
}

CScanReport CUVAppliDoc::ModeResults(const CUVScanData& data) const
{
    return AppliReport(AppliData(data), CorrectionOf(data));
}

void CUVAppliDoc::OnRunNotCorrected()
{
    // The method's page of the correction is hidden for paint, so a switch left on there means nothing.
    if (!bHasSolarPaintScan())
        vTellPlain("debug:ｽﾍﾟｸﾄﾙ補正処理でエラー発生");
}
