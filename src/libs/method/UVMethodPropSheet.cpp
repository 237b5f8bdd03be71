#include "libs/method/UVMethodPropSheet.h"

#include "framework/File.h"
#include "framework/MessageBox.h"
#include "libs/method/MethodFileDialogs.h"
#include "libs/method/MethodReportProp.h"
#include "libs/method/SampleTablePropertyPage.h"
#include "libs/method/editor/ColorPages.h"
#include "libs/method/editor/DNAPages.h"
#include "libs/method/editor/MethodPages.h"
#include "libs/processing/ColorCalcProc.h"

CUVMethodPropSheet::CUVMethodPropSheet(CUVMethod& method, SMethodEditing editing, QWidget* pParent)
    : CPropertySheet(editing.sTitle, pParent), m_target(method), m_method(method), m_editing(std::move(editing))
{
    if (m_editing.illuminantNames.isEmpty())
        m_editing.illuminantNames = CColorCalcProc().IllumiNames();

    Add<CMethodGeneralProp>(m_method, *this);
    Add<CMethodInstrumentProp>(m_method);
    if (m_method.m_instr.bHas(Feature::NearInfrared))
        Add<CMethodNirProp>(m_method);
    Add<CMethodQuantProp>(m_method);
    Add<CMethodStandardsProp>(m_method);
    AddFor<CColorParamProp>(OptionMode::Color, m_method.m_color, m_editing.illuminantNames);
    AddFor<CColorThicknessProp>(OptionMode::Color, m_method.m_color.m_correction);
    AddFor<CColorWplateProp>(OptionMode::Color, m_method.m_color);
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
    const CUVInstrParameters before = m_method.m_instr;
    const auto instType = m_editing.bAttached ? std::optional(before.m_iInstType) : std::nullopt;
    const auto chosen = AskMethodFile(before.m_iModel, instType, this);
    if (!chosen)
        return;

    m_method = chosen->method;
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
