#include "modes/photometry/UVPhotometryFrame.h"

#include "app/Vantrel.h"
#include "framework/Splitter.h"
#include "modes/photometry/CalibViews.h"
#include "modes/photometry/UVCalibGraphView.h"
#include "modes/photometry/UVPhotometryDoc.h"
#include "modes/photometry/UVStandardListView.h"
#include "modes/photometry/UVUnknownListView.h"

CUVPhotometryDoc& CUVPhotometryFrame::Document() const
{
    return static_cast<CUVPhotometryDoc&>(*GetActiveDocument());
}

void CUVPhotometryFrame::OnCreateClient()
{
    const CPhotometryRun& run = Document().Run();
    auto* pColumns = pSetClient(std::make_unique<CTorSplitterWnd>(*this, Qt::Horizontal));
    if (run.bHasStandards())
    {
        const auto vAddColumn = [&](std::unique_ptr<CView> pUpper, std::unique_ptr<CView> pLower) {
            auto* pRows = pColumns->pSetPane(pColumns->iPaneCount(), std::make_unique<CTorSplitterWnd>(*this));
            pRows->pSetPane(0, std::move(pUpper));
            pRows->pSetPane(1, std::move(pLower));
            pRows->vSetProportions({1, 1});
        };
        vAddColumn(pMake<CUVStandardListView>(), pCreateMainView());
        vAddColumn(pMake<CUVCalibGraphView>(), pMake<CUVCalibListView>());
    }
    else
    {
        pColumns->pSetPane(0, pCreateMainView());
        if (run.m_settings.m_iResultType == ResultType::Ratio)
            pColumns->pSetPane(1, pMake<CUVRatioCalibView>());
        else if (run.bHasManualCalib())
            pColumns->pSetPane(1, pMake<CUVManualCalibView>());
    }
    if (pColumns->iPaneCount() == 2)
        pColumns->vSetProportions({1, 1});
    SetActiveView(Document().pGetSampleList());
}

void CUVPhotometryFrame::vMapCommands()
{
    CDataFrame::vMapCommands();
    On(Command::ReflectMethod, [this] { theApp().bReflectMethodFromData(Document()); }).Enabled([] {
        return theApp().bCanMonitorExecute();
    });
    On(Command::ConcCorrectionFactor, [this] { Document().pGetSampleList()->vConcCorrectionFactor(); }).Enabled([this] {
        return Document().Run().m_settings.bCanCorrectConc();
    });
    On(Command::EditStandardsConc, [this] {
        Document().pFindView<CUVStandardListView>()->vEditStandardsConc();
    }).Enabled([this] { return Document().pFindView<CUVStandardListView>() != nullptr; });
}
