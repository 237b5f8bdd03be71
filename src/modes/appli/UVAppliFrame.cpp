#include "modes/appli/UVAppliFrame.h"

#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "libs/method/editor/AppliPages.h"
#include "libs/spectrum/SpectrumProps.h"
#include "modes/appli/Strings.h"
#include "modes/appli/UVAppliView.h"

CUVAppliFrame::CUVAppliFrame() : CResultFrame(DataType::Appli, Command::AppliResult, pMake<CUVAppliView>) {}

CUVAppliDoc& CUVAppliFrame::AppliDoc() const
{
    return static_cast<CUVAppliDoc&>(Document());
}

void CUVAppliFrame::vMapCommands()
{
    CResultFrame::vMapCommands();
    On(Command::AppliParameters, &CUVAppliFrame::OnDataAppliParam).Enabled([this] { return bShowsResults(); });
    // It belongs to the result pane, as the parameters do.
    On(Command::SpectrumCorrect, &CUVAppliFrame::OnDataSpectrumCorrect).Enabled([this] {
        return bShowsResults() && !Document().bHasSolarPaintScan();
    });
}

SAppliEditing CUVAppliFrame::Editing(CUVAppliCalcParam& param) const
{
    return {param, Document().DataAt(0).InstParam().m_iModel, theApp().m_ColorCalcProc.IllumiNames(),
            Document().bHasSolarPaintScan()};
}

void CUVAppliFrame::OnDataAppliParam()
{
    CUVAppliCalcParam param = *AppliDoc().pGetCalcParam();
    CPropertySheet sheet(IDS_APPLI_PARAMETERS);
    vApplyWith(sheet, param);
    for (auto& pPage : AppliPages(Editing(param)))
    {
        pPage->vReload(); // So that hidden fields ask for no room.
        if (pPage->bApplies())
            sheet.AddPage(std::move(pPage));
    }
    vAddSpectrumReptProp(sheet, Document(), OptionMode::Appli);

    const CHelpModeScope help(HelpMode::None);
    sheet.DoModal(this);
}

void CUVAppliFrame::OnDataSpectrumCorrect()
{
    CUVAppliCalcParam param = *AppliDoc().pGetCalcParam();
    CPropertySheet sheet(IDS_SPECTRUM_CORRECT);
    vApplyWith(sheet, param);
    sheet.AddPage<CAppliCorrectProp>(Editing(param));
    sheet.DoModal(this);
}

void CUVAppliFrame::vApplyWith(CPropertySheet& sheet, const CUVAppliCalcParam& param)
{
    sheet.vOfferApply();
    connect(&sheet, &CPropertySheet::applied, this, [this, &param] { vApply(param); });
}

void CUVAppliFrame::vApply(const CUVAppliCalcParam& param)
{
    if (!AppliDoc().bSetCalcParam(param))
        vWarn("The correction of these spectra cannot be changed. They stay as they were.");
    Document().vChanged(nullptr, CScanDoc::kHintProcessed);
}
