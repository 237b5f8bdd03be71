// The commands of the Data menu that process or measure the spectra.

#include "framework/MessageBox.h"
#include "modes/scan/ScanFrame.h"
#include "modes/scan/ScanView.h"
#include "tools/AreaCalcDlg.h"
#include "tools/DerivParamDlg.h"
#include "tools/DerivedSpectrumDlgs.h"
#include "tools/HighAbsCorrectionDlg.h"
#include "tools/PeakFindDlg.h"
#include "tools/SmoothParamDlg.h"
#include "tools/SpectralArithmeticDlg.h"
#include "tools/Strings.h"
#include "tools/ToolSupport.h"

namespace
{
bool bWhileWaiting(const std::function<bool()>& work)
{
    const CWaitCursor wait;
    return work();
}
} // namespace

void CScanView::vMapProcessCommands()
{
    On(Command::Smooth, &CScanView::OnDataSmooth).Enabled(&CScanView::bCanProcess);
    On(Command::Derivative, &CScanView::OnDataDerivative).Enabled([this] {
        return bCanProcess() && !bIsDerivativeData();
    });
    On(Command::FindPeaks, &CScanView::OnDataFindPeaks).Enabled([this] {
        return !Document().bIsViewOnly() && !bIsDerivativeData();
    });
    On(Command::HighAbsCorrection, &CScanView::OnHighAbsCorrection).Enabled(&CScanView::bCanCorrectHighAbs);
    On(Command::ResetData, &CScanView::OnDataReset).Enabled([this] { return bCanProcess() && Document().bCanReset(); });
    On(Command::AreaCalculation, [this] { CAreaCalcDlg(Document(), this).DoModal(); }).Enabled([this] {
        return bCanProcess() && Document().GetSize() == 1;
    });

    // These leave their result in a window or a file of its own.
    On(Command::Arithmetic, [this] {
        CSpectralArithmeticDlg(Document(), this).DoModal();
    }).Enabled(&CScanView::bCanProcess);
    On(Command::NormalizedSpectrum, [this] {
        CInputStdConditionDlg(Document(), bIsTraceVisible(), this).DoModal();
    }).Enabled(&CScanView::bHasOneProcessableSpectrum);
    On(Command::AveragedSpectrum, [this] {
        CInputCalcRangeDlg(CalcKind::Average, Document(), this).bAsk();
    }).Enabled(&CScanView::bCanCombine);
    On(Command::SummarizedSpectrum, [this] {
        CInputCalcRangeDlg(CalcKind::Summation, Document(), this).bAsk();
    }).Enabled(&CScanView::bCanCombine);
}

bool CScanView::bCanProcess() const
{
    return !Document().bIsViewOnly() && !Document().bHasSolarPaintScan();
}

bool CScanView::bHasOneProcessableSpectrum() const
{
    const CScanDoc& document = Document();
    return document.bIsProcessable() && document.GetSize() == 1 && document.DataAt(0).eGetXMode() == XMode::Wavelength;
}

bool CScanView::bCanCombine() const
{
    const CScanDataList visible = Document().VisibleData();
    return Document().bIsProcessable() && visible.size() > 1 && visible.front()->eGetXMode() == XMode::Wavelength;
}

bool CScanView::bCanCorrectHighAbs() const
{
    const CScanDoc& document = Document();
    return document.bIsProcessable() && document.GetSize() == (bIsOverlaidDerivative() ? 2 : 1) &&
           document.DataAt(0).IsHighAbsCorrection();
}

void CScanView::OnDataSmooth()
{
    const auto pStep = CSmoothParamDlg(Document(), this).pAskForStep();
    if (!pStep)
        return;
    const bool bDone = bWhileWaiting([&] { return Document().bApplyStep(pStep); });
    vShowProcessed();
    if (!bDone)
        vWarn(sRefusal(Document().DataSets(), IDS_TOO_FEW_TO_SMOOTH));
}

void CScanView::OnDataDerivative()
{
    CDerivParamDlg dialog(Document(), iDefaultDerivativeOrder(), this);
    if (!dialog.bAsk())
        return;
    const bool bDone = bWhileWaiting([&] {
        return Document().bSmoothSG(1, dialog.m_iNumPoints, dialog.m_iSmoothOrder, dialog.m_iDerivOrder,
                                    dialog.m_bOverlay);
    });
    vShowProcessed();
    if (!bDone)
        vWarn(sRefusal(Document().DataSets(), IDS_TOO_FEW_TO_DERIVE));
}

void CScanView::OnDataFindPeaks()
{
    CPeakFindDlg dialog(Document(), this);
    if (!dialog.DoModal())
        return;
    const CWaitCursor wait;
    Document().vIntegrateAll(dialog.m_settings);
    Document().vChanged();
}

void CScanView::OnHighAbsCorrection()
{
    if (CHighAbsCorrectionDlg(Document(), this).DoModal())
        vShowProcessed();
}

void CScanView::OnDataReset()
{
    Document().vResetAllSpectra();
    Document().vSetPresentation(Presentation::Overlay);
    if (CScanFrame* pFrame = pGetScanFrame())
        pFrame->vRestoreChosenPane();
    vShowProcessed();
}
