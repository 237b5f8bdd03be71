#include "modes/scan/ScanView.h"

#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "libs/graph/GraphProps.h"
#include "libs/processing/FilterSteps.h"
#include "libs/spectrum/SpectrumProps.h"
#include "libs/spectrum/Strings.h"
#include "modes/scan/ScanFrame.h"
#include "modes/scan/Strings.h"
#include "tools/TakeDataView.h"

CScanView::CScanView(QWidget* pParent) : CUVSpectrumView(pParent)
{
    setAcceptDrops(true);
}

CScanFrame* CScanView::pGetScanFrame() const
{
    return dynamic_cast<CScanFrame*>(GetParentFrame());
}

bool CScanView::bIsDerivativeData() const
{
    return Document().bHasUnsavedStep<CDerivativeStep>();
}

bool CScanView::bIsArithmeticResult() const
{
    return Document().bHasUnsavedStep<CSpectralArithmeticStep>();
}

bool CScanView::bIsOverlaidDerivative() const
{
    const auto bIsNewDerivative = [this](int iSpectrum) {
        return pFindStep<CDerivativeStep>(CScanDoc::UnsavedSteps(Document().DataAt(iSpectrum))) != nullptr;
    };
    return Document().GetSize() > 1 && bIsNewDerivative(1) && !bIsNewDerivative(0);
}

void CScanView::vMapCommands()
{
    CUVSpectrumView::vMapCommands();
    vMapProcessCommands();
    vMapExchangeCommands();

    On(Command::Trace, [this] {
        vShowTrace(!bIsTraceVisible());
        Document().UpdateAllViews(this, kHintCursor);
    });
    On(Command::Properties, &CScanView::OnEditProperties).Enabled([this] { return Document().bHasFinishedData(); });
    On(Command::Scale).Enabled([this] { return Document().bHasFinishedData(); });
    On(Command::EditSampleComment, [this] { bEditSampleComment(Document(), this); }).Enabled([this] {
        return Document().bHasFinishedData() && !Document().bIsViewOnly() && !Document().bIsGLP();
    });
    On(Command::VisibleSpectra, &CScanView::OnVisibleSpectra).Enabled([this] {
        return Document().bHasFinishedData() && Document().GetSize() > 1 && !Document().bIsArithGraph();
    });
    On(Command::ReflectMethod, &CScanView::OnReflectMethod).Enabled([this] {
        return bCanProcess() && theApp().bCanMonitorExecute();
    });
    On(Command::ReadCursorData, &CScanView::OnReadCursorData).Enabled([this] {
        return bIsTraceVisible() && GetHost() != GraphHost::OpenSpec && theApp().pFindTakeDataView();
    });
    On(Command::Report, [this] { vReport(PrintJob::Report); }).Enabled([this] { return !Document().bIsViewOnly(); });
}

bool CScanView::bCanArrange() const
{
    return CUVSpectrumView::bCanArrange() && !bIsOverlaidDerivative() && !bIsArithmeticResult() && !bIsInDialog();
}

void CScanView::OnInitialUpdate()
{
    CUVSpectrumView::OnInitialUpdate();
    vHidePanesForDerivative();
}

void CScanView::OnUpdate(CView* pSender, int iHint)
{
    if (bIsArithmeticResult() && Document().iGetNumberVisibleGraphs() == 1)
        Document().vSetPresentation(Presentation::Arithmetic);
    CUVSpectrumView::OnUpdate(pSender, iHint);
    // A saved derivative is data like any other, and gives back the pane that it took away.
    if (CScanFrame* pFrame = pGetScanFrame(); pFrame && !bIsDerivativeData())
        pFrame->vShowHiddenPane();
    // A container that holds the graph learns of changes to the data in this way, too.
    Document().vRedraw();
}

void CScanView::vHidePanesForDerivative()
{
    if (CScanFrame* pFrame = pGetScanFrame(); pFrame && bIsDerivativeData())
        pFrame->vHidePanesForDerivative();
}

void CScanView::vShowProcessed()
{
    Document().vClearSelPeaks();
    vHidePanesForDerivative();
    Document().vChanged(nullptr, CScanDoc::kHintProcessed);
}

void CScanView::OnContextMenu(const QPoint& screenPoint)
{
    using enum Command;
    CMenuItems items = {ReadCursorData, Separator, Trace, Grid,      Separator, Overlay,   Stack,
                        Tile,           Separator, Scale, ResetAxes, Autoscale, Separator, {Properties, "&Properties"}};
    if (pGetScanFrame() && !Document().bIsGLP())
        items.insert(items.begin() + 1, {Separator, NormalizedSpectrum, AveragedSpectrum, SummarizedSpectrum});

    Document().vClearSelPeaks();
    vShowContextMenu(items, screenPoint, [this](Command id, CCmdUI& state) { vAdjustContextMenu(id, state); });
}

void CScanView::OnEditProperties()
{
    CScanDoc& document = Document();
    const bool bOwnData = !document.bIsViewOnly();

    CPropertySheet sheet(IDS_SPECTRUM_PROPERTIES);
    sheet.vOfferApply();
    sheet.AddPage<CGraphGeneralProp>(*this);
    const CGraphAxesProp& axes = sheet.AddPage<CGraphAxesProp>(document);
    sheet.AddPage<CGraphFontProp>(document);
    if (document.GetSize() > 1 && document.eGetPresentation() != Presentation::Arithmetic)
        sheet.AddPage<CStackedCellsProp>(document);
    sheet.AddPage<CGraphLineProp>(document);
    vAddGraphPages(sheet);

    if (bOwnData)
        sheet.AddPage<CSpectrumInfoProp>(document);
    sheet.AddPage<CSpectrumInstProp>(document);
    if (document.bHasOptionParam())
        sheet.AddPage<CSpectrumOptProp>(document);
    if (bOwnData)
    {
        sheet.AddPage<CSpectrumProcessProp>(document);
        vAddDataPages(sheet, axes);
        if (document.bHasReportPage())
            vAddSpectrumReptProp(sheet, document);
    }

    // What Apply has done stays after Cancel.
    sheet.DoModal(this);
    document.UpdateAllViews();
}

void CScanView::OnVisibleSpectra()
{
    if (bEditVisibleSpectra(Document(), this))
        Document().UpdateAllViews(nullptr, CScanDoc::kHintProcessed);
}

void CScanView::OnReflectMethod()
{
    if (Document().bIsGLP())
        vWarn(IDS_REFLECT_GLP);
    else if (!bIsOneRun())
        vWarn(IDS_REFLECT_OVERLAID);
    else
        theApp().bReflectMethodFromData(Document());
}

void CScanView::OnReadCursorData()
{
    auto& readout = dynamic_cast<CTakeDataView&>(*theApp().pFindTakeDataView());
    const CScanDoc& document = Document();
    const CUVScanData& first = document.DataAt(0);
    const QString sX = first.sFormatX(document.Trace().dGetXValue()) + first.GetXUnits();

    for (const int i : document.VisibleGraphs())
    {
        const CUVScanData& data = document.DataAt(i);
        if (!readout.bAddData(sX, data.sFormatY(document.Trace().dGetYValue(i)) + data.GetYUnits(), sReadoutName(data)))
            break;
    }
}
