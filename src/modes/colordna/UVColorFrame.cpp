#include "modes/colordna/UVColorFrame.h"

#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "libs/method/editor/ColorPages.h"
#include "libs/spectrum/SpectrumProps.h"
#include "modes/colordna/Strings.h"
#include "modes/colordna/UVColorDoc.h"
#include "modes/colordna/UVColorView.h"
#include "modes/scan/ScanView.h"

CUVColorFrame::CUVColorFrame() : CResultFrame(DataType::Color, Command::ColorResult, pMake<CUVColorView>) {}

CUVColorDoc& CUVColorFrame::ColorDoc() const
{
    return static_cast<CUVColorDoc&>(Document());
}

void CUVColorFrame::vMapCommands()
{
    CResultFrame::vMapCommands();
    On(Command::ColorParameters, &CUVColorFrame::OnColorParameters).Enabled([this] { return bShowsResults(); });
    // Both belong to the result pane, as the colour parameters do.
    On(Command::ThicknessCorrection, &CUVColorFrame::OnCorrectThickness).Enabled([this] {
        return bShowsResults() && Document().GetSize() > 0 && bIsPercentMode(Document().DataAt(0).eGetYMode());
    });
}

void CUVColorFrame::OnColorParameters()
{
    CUVColorCalcParam param = *ColorDoc().pGetCalcParam();
    CPropertySheet sheet(IDS_COLOR_PARAMETERS);
    vApplyWith(sheet, param);
    sheet.AddPage<CColorParamProp>(param, theApp().m_ColorCalcProc.IllumiNames());
    sheet.AddPage<CColorThicknessProp>(param.m_correction);
    sheet.AddPage<CColorWplateProp>(param);
    vAddSpectrumReptProp(sheet, Document(), OptionMode::Color);

    const CHelpModeScope help(HelpMode::None);
    sheet.DoModal(this);
}

void CUVColorFrame::OnCorrectThickness()
{
    CUVColorCalcParam param = *ColorDoc().pGetCalcParam();
    CPropertySheet sheet(IDS_CORRECTION_OF_THICKNESS);
    vApplyWith(sheet, param);
    sheet.AddPage<CColorThicknessProp>(param.m_correction);
    sheet.DoModal(this);
}

void CUVColorFrame::vApplyWith(CPropertySheet& sheet, const CUVColorCalcParam& param)
{
    sheet.vOfferApply();
    connect(&sheet, &CPropertySheet::applied, this, [this, &param] { vApplyColorParam(param); });
}

void CUVColorFrame::vApplyColorParam(const CUVColorCalcParam& param)
{
    if (!ColorDoc().bSetCalcParam(param))
        vWarn("The thickness could not be corrected, and the spectra are as they were.\n"
              "They must be in %T or %R, and the two thicknesses must not differ too much.");
    GraphView().vShowProcessed();
}
