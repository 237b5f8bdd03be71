#include "app/Vantrel.h"

#include "app/AboutDlg.h"
#include "app/AllPrintDlg.h"
#include "app/FileConvertDlg.h"
#include "app/FileNewDlg.h"
#include "app/Monitor.h"
#include "app/SampleTableDoc.h"
#include "app/Strings.h"
#include "app/UVMethodDoc.h"
#include "framework/MessageBox.h"
#include "framework/Profile.h"
#include "framework/PropertySheet.h"
#include "libs/device/Strings.h"
#include "libs/device/UVInstrument.h"
#include "libs/utility/LogViewers.h"

namespace
{
void vShowNew(CDocTemplate& docTemplate, std::unique_ptr<CDocument> pNew, const QString& sTitle)
{
    CDocument& document = *docTemplate.AddDocument(std::move(pNew));
    document.SetTitle(sTitle);
    document.SetModifiedFlag();
    docTemplate.pOpenFrame(document);
}
} // namespace

void CVantrel::vMapCommands()
{
    CWinApp::vMapCommands();
    On(Command::New, &CVantrel::OnFileNew);
    On(Command::PlotSpectra, [] { CAllPrintDlg().DoModal(); });
    On(Command::FilesConversion, [] { CFileConvertDlg().DoModal(); });
    On(Command::Options, &CVantrel::OnToolsOptions);
    On(Command::EventLog, [] { CEventsPropertySheet().DoModal(); });
    On(Command::GLPLog, [] { CGLPPropertySheet().DoModal(); }).Enabled([this] {
        return !bCurrentModelHas(Feature::NoGLPLog);
    });
    On(Command::ReadData, &CVantrel::OnToolsReadData).Enabled([this] {
        return pGetTemplate(TemplateId::TakeData) != nullptr;
    });
    On(Command::NextMonitorWindow, &CVantrel::OnNextMonitorWindow).Enabled([this] { return !m_monitors.empty(); });
    On(Command::About, [] { CAboutDlg().DoModal(); }).InPreview();
}

void CVantrel::OnFileNew()
{
    CFileNewDlg dialog;
    if (!dialog.DoModal())
        return;
    if (dialog.m_iModel == Model::None)
        vShowNew(*pGetTemplate(TemplateId::SampleTable), std::make_unique<CSampleTableDoc>(),
                 IDS_NEW_SAMPLE_TABLE_TITLE.sText() + QString::number(++m_iNewSampleTables));
    else
        vShowNew(*pGetTemplate(TemplateId::Method),
                 std::make_unique<CUVMethodDoc>(dialog.m_iModel, iGetNewMethodInstType(dialog.m_iModel)),
                 IDS_NEW_METHOD_TITLE.sText() + QString::number(++m_iNewMethods));
}

int CVantrel::iGetNewMethodInstType(Model iModel) const
{
    if (!bModelHas(iModel, Feature::OwnSerialNumber))
        return 0;
    if (m_pCurrentMonitor)
        return m_pCurrentMonitor->pGetInstrument()->bGetInstType();
    return CProfile("USB/" + ModelInfo(iModel).sSettingsKey).iGet(IDS_INSTRUMENT_TYPE_KEY);
}

void CVantrel::OnToolsOptions()
{
    CPropertySheet sheet(IDS_OPTIONS);
    for (const auto& [place, create] : m_optionPages)
        if (std::unique_ptr<CPropertyPage> pPage = create())
            sheet.AddPage(std::move(pPage));

    const CHelpModeScope helpMode(HelpMode::Options);
    if (sheet.DoModal() && !m_monitors.empty())
        vInform(IDS_OPTIONS_NEED_NEW_MONITOR);
}

void CVantrel::OnToolsReadData()
{
    CDocTemplate& docTemplate = *pGetTemplate(TemplateId::TakeData);
    if (const CView* pView = pFindTakeDataView())
        pView->GetParentFrame()->ActivateFrame();
    else
        vShowNew(docTemplate, docTemplate.Type().document(), IDS_READ_DATA);
}

CView* CVantrel::pFindTakeDataView() const
{
    if (const CDocTemplate* pTemplate = pGetTemplate(TemplateId::TakeData))
        for (const CDocument* pDocument : pTemplate->Documents())
            return pDocument->pFindView<CView>();
    return nullptr;
}
