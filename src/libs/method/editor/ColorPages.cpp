#include "libs/method/editor/ColorPages.h"

#include "framework/FileDialog.h"
#include "libs/method/editor/FactorGrid.h"
#include "libs/processing/ColorCalcProc.h"

CColorParamProp::CColorParamProp(CUVColorCalcParam& param, const QStringList& illuminantNames)
    : CEditorPage("Color", HelpTopic::ColorCalculation), m_param(param)
{
    vMirror([this] { m_standard = m_param.m_standard.m_values[m_param.m_viewing]; });
    const auto vShowStandard = [this] { vReload(); };

    CForm& columns = Form().Columns();
    CForm& viewing = columns.Group("Viewing conditions", 1);
    viewing.Choice("&Illuminant:", param.m_viewing.iIlluminant, illuminantNames).OnChange(vShowStandard);
    viewing.Choice("C.M. &Function:", param.m_viewing.iObserver, ObserverNames()).OnChange(vShowStandard);
    vAddValues(columns.Group("Results", 1));
    vAddStandard(Form().Group("Color difference"));
}

void CColorParamProp::vAddValues(CForm& form)
{
    form.Check("Color &values", m_param.m_bColorValues);
    form.Check("&Dominant wavelength and purity", m_param.m_bDominantWL);
    form.Check("&HV/C (illuminant C, 2 deg.)", m_param.m_bHVC).EnabledIf([this] { return m_param.bCanShowHVC(); });
    form.Choice("&Notation:", m_param.m_iHVCOption, {"Chromatic", "Neutral"}).EnabledIf([this] {
        return m_param.bCanShowHVC() && m_param.m_bHVC;
    });
    form.Check("Y&ellow index", m_param.m_bYellowIndex);
    form.Check("&Whiteness (illuminant D65)", m_param.m_bWhiteness).EnabledIf([this] {
        return m_param.bCanShowWhiteness();
    });
}

void CColorParamProp::vAddStandard(CForm& form)
{
    SColorStandard& standard = m_param.m_standard;
    const auto vReadAgain = [&standard] { standard.m_bRead = false; };

    form.Check("&Calculate the color difference", m_param.m_bColorDifference);
    CForm& source = form.Group().EnabledIf([this] { return m_param.m_bColorDifference; });
    source
        .RadiosOf("Standard:", standard.m_bFromFile, {{"Entered v&alues", false}, {"Data fi&le", true}}, Qt::Horizontal)
        .OnChange(vReadAgain);

    CForm& values = source.Inline("Values:").EnabledIf([&standard] { return !standard.m_bFromFile; });
    for (const auto& [pLabel, pValue] :
         {std::pair("&X:", &m_standard.X), {"&Y:", &m_standard.Y}, {"&Z:", &m_standard.Z}})
        values.Ranged(pLabel, *pValue, 0, 999.9999, 4).Step(0).OnChange([this] {
            m_param.m_standard.m_values[m_param.m_viewing] = m_standard;
        });

    CForm& file = source.Group().EnabledIf([&standard] { return standard.m_bFromFile; });
    file.Text("Standard file:", standard.m_sPath).OnChange(vReadAgain).Check([&standard] {
        return standard.m_sPath.isEmpty() ? "Choose the data file of the standard." : QString();
    });
    file.Inline(" ").Button("&Browse...", [this] { OnBrowse(); });
}

void CColorParamProp::OnBrowse()
{
    SColorStandard& standard = m_param.m_standard;
    const auto choice = AskOpenFile({.filters = {{"Color Calculation Data Files (*.udc)", ".UDC"}},
                                     .sInitialPath = standard.m_sPath,
                                     .pParent = this});
    if (!choice)
        return;
    standard.m_sPath = choice->sPath;
    standard.m_bRead = false;
    vReload();
    SetModified();
}

CColorThicknessProp::CColorThicknessProp(SThicknessCorrection& correction)
    : CEditorPage("Thickness", HelpTopic::ColorThickness)
{
    const auto [dThinnest, dThickest] = SThicknessCorrection::kThicknesses;
    const auto [dLeastLoss, dMostLoss] = SThicknessCorrection::kLosses;

    Form().Check("&Convert to another thickness", correction.m_bOn);
    CForm& values = Form().Group().EnabledIf([&correction] { return correction.m_bOn; });
    values.Ranged("&Measured thickness:", correction.m_dMeasured, dThinnest, dThickest, 3).Unit("mm").Step(0.1);
    values.Ranged("&Wanted thickness:", correction.m_dWanted, dThinnest, dThickest, 3).Unit("mm").Step(0.1);
    values.Ranged("&Surface loss:", correction.m_dSurfaceLoss, dLeastLoss, dMostLoss, 2)
        .Unit("%")
        .Step(0.5)
        .ToolTip("What the two surfaces reflect: about 8 % for glass, and 0 for a solution measured against its blank");
}

CColorWplateProp::CColorWplateProp(CUVColorCalcParam& param) : CEditorPage("White Plate", HelpTopic::ColorWhitePlate)
{
    Form().Check("&Correct %R for the reflectance of the white plate", param.m_bWhitePlate);
    AddFactorGrid(Form().Group({}, 1).EnabledIf([&param] { return param.m_bWhitePlate; }), param.m_whitePlate,
                  {.sTitle = "Reflectance (%)", .range = {0.01, 110}, .iDecimals = 2, .dUsual = 100});
}
