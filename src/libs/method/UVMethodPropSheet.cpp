#include "libs/method/UVMethodPropSheet.h"

#include "framework/File.h"
#include "framework/MessageBox.h"
#include "libs/method/CalcDataLoader.h"
#include "libs/method/MethodFileDialogs.h"
#include "libs/method/MethodReportProp.h"
#include "libs/method/SampleTablePropertyPage.h"
#include "libs/method/editor/AppliPages.h"
#include "libs/method/editor/ColorPages.h"
#include "libs/method/editor/DNAPages.h"
#include "libs/method/editor/MethodGLPPages.h"
#include "libs/method/editor/MethodPages.h"
#include "libs/processing/ColorCalcProc.h"

CUVMethodPropSheet::CUVMethodPropSheet(CUVMethod& method, SMethodEditing editing, QWidget* pParent)
    : CPropertySheet(editing.sTitle, pParent), m_target(method), m_method(method), m_editing(std::move(editing))
{
    if (m_editing.illuminantNames.isEmpty())
        m_editing.illuminantNames = CColorCalcProc().IllumiNames();

    Add<CMethodGeneralProp>(m_method, *this);
    Add<CMethodGLPProp>(m_method);
    Add<CMethodGLPStandardsProp>(m_method);
    Add<CMethodGLPConditionsProp>(m_method);
    Add<CMethodInstrumentProp>(m_method);
    if (m_method.m_instr.bHas(Feature::NearInfrared))
        Add<CMethodNirProp>(m_method);
    Add<CMethodQuantProp>(m_method);
    Add<CMethodStandardsProp>(m_method);
    AddFor<CColorParamProp>(OptionMode::Color, m_method.m_color, m_editing.illuminantNames);
    AddFor<CColorThicknessProp>(OptionMode::Color, m_method.m_color.m_correction);
    AddFor<CColorWplateProp>(OptionMode::Color, m_method.m_color);
    vAddAppliPages();
    AddFor<CDNAParamProp>(OptionMode::DNA, m_method.m_dna);
    AddFor<CDNAConcProp>(OptionMode::DNA, m_method.m_dna);
    if (m_editing.pSampleTable)
        m_pSamples = &Add<CSampleTablePropertyPage>(CSampleTablePropertyPage::Use::Monitor, *m_editing.pSampleTable,
                                                    [this] { return m_method.m_instr.m_bUseSampleTable; });
    Add<CMethodAccessoryProp>(m_method, m_editing.bAttached);
    Add<CMethodMonitorProp>(m_method);
    Add<CMethodProcessProp>(m_method, m_editing.bPeakArea);
    Add<CMethodReportProp>(m_method);

    // Until it is loaded a page shows every field that it has, and would make the window as tall as that.
    for (CEditorPage* pPage : m_pages)
        pPage->vReload();
    vShowPagesThatApply();
    connect(this, &CPropertySheet::changed, this, &CUVMethodPropSheet::vShowPagesThatApply);
}

void CUVMethodPropSheet::vAddAppliPages()
{
    auto pages = AppliPages({m_method.m_appli, m_method.iGetModel(), m_editing.illuminantNames,
                             [this] { return m_method.m_bSolarPaintScan; }});
    if (CCalcDataLoader::bHasSolarPaintMethods(m_method.iGetModel()))
    {
        CForm& paint = pages.front()->Form().Group("Solar reflectance of paint");
        paint.Check("P&aint scan", m_method.m_bSolarPaintScan);
        CForm& row = paint.Inline("Load a built-in method:");
        for (const int iSetting : {0, 1})
            row.Button(QString("Paint Method &%1").arg(iSetting + 1), [this, iSetting] { OnPaintMethod(iSetting); });
    }
    for (auto& pPage : pages)
    {
        m_pages.push_back(pPage.get());
        m_optionPages[pPage.get()] = OptionMode::Appli;
        AddPage(std::move(pPage));
    }
}

bool CUVMethodPropSheet::bApply()
{
    if (!bCheck())
        return false;
    m_target = m_method;
    if (m_pSamples)
        *m_editing.pSampleTable = m_pSamples->Table();
    return true;
}

void CUVMethodPropSheet::OnLoad()
{
    const auto instType = m_editing.bAttached ? std::optional(m_method.m_instr.m_iInstType) : std::nullopt;
    if (const auto chosen = AskMethodFile(m_method.iGetModel(), instType, this))
        vReplaceMethod(chosen->method);
}

void CUVMethodPropSheet::OnPaintMethod(int iSetting)
{
    auto method = CCalcDataLoader::SolarPaintMethod(m_method.iGetModel(), iSetting);
    if (!method)
        return vWarn("The built-in method cannot be read.");

    // Who measures what, and on which plate, is no part of a built-in method.
    method->m_instr.m_iInstType = m_method.m_instr.m_iInstType;
    method->m_sOperator = m_method.m_sOperator;
    method->m_sAccessory = m_method.m_sAccessory;
    method->m_sample = m_method.m_sample;
    method->m_appli.m_paint.m_bWhitePlate = m_method.m_appli.m_paint.m_bWhitePlate;
    method->m_appli.m_paint.m_whitePlate = m_method.m_appli.m_paint.m_whitePlate;
    vReplaceMethod(*method);
}

void CUVMethodPropSheet::vReplaceMethod(const CUVMethod& method)
{
    const CUVInstrParameters before = std::exchange(m_method, method).m_instr;
    if (m_editing.bAttached)
        m_method.vFitToInstrument(before);
    static_cast<CEditorPage*>(GetActivePage())->vReload();
    emit changed();
}

void CUVMethodPropSheet::OnSaveAs()
{
    if (!bCheck())
        return;
    const auto path = AskSavePath(DialogKind::Method, m_method.m_sFileName, true, this);
    if (path &&
        bReportingErrors([&] { vWriteFile(*path, [&](QIODevice& file) { vStoreMethod(m_method, file, *path); }); }))
    {
        m_method.m_sFileName = sFileName(*path);
        GetActivePage()->Form().vRefresh();
    }
}

bool CUVMethodPropSheet::bCheck()
{
    if (!CPropertySheet::bApply())
        return false;
    m_method.m_instr.vCalculateNumberOfSamples();
    const CMethodCheck fault = m_method.Check();
    if (!fault)
        return true;

    const auto owner = std::ranges::find_if(m_pages, [&](auto* pPage) { return pPage->bHasFieldOf(*fault); });
    if (owner == m_pages.end())
        vWarn(fault->sMessage);
    else if (SetActivePage(**owner))
        (*owner)->vRefuse(*fault);
    return false;
}

void CUVMethodPropSheet::vShowPagesThatApply()
{
    for (CEditorPage* pPage : m_pages)
    {
        const auto option = m_optionPages.find(pPage);
        vShowPage(*pPage,
                  pPage->bApplies() && (option == m_optionPages.end() || option->second == m_method.m_iOptionMode));
    }
}
