// The monitor's commands that change what is to be measured.

#include "app/Vantrel.h"
#include "instrument/OperationDialogs.h"
#include "instrument/SampleDialog.h"
#include "instrument/SetCoordinateDlg.h"
#include "libs/files/UVPhotFile.h"
#include "libs/method/FileDialogPath.h"
#include "libs/method/SampleTablePropSheet.h"
#include "libs/method/UVMethodPropSheet.h"
#include "libs/quantitation/SaveStandardDlg.h"
#include "libs/spectrum/UVTimeData.h"
#include "modes/photometry/UVPhotometryDoc.h"
#include "modes/scan/ScanDoc.h"
#include "modes/scan/Strings.h"
#include "monitor/PhotometrySeries.h"
#include "monitor/RunSaver.h"
#include "monitor/Strings.h"
#include "monitor/UVMonitorFrame.h"
#include "monitor/UVMonitorView.h"

namespace
{
OptionMode OptionModeOf(DataType type)
{
    switch (type)
    {
    case DataType::Color: return OptionMode::Color;
    case DataType::Appli: return OptionMode::Appli;
    case DataType::DNA: return OptionMode::DNA;
    default: return OptionMode::None;
    }
}
} // namespace

void CUVMonitorView::vMapMethodCommands()
{
    const auto atRest = [this] { return !bIsJobRunning(); };
    const auto betweenSeries = [this] { return !bIsJobRunning() && !m_pOpenSeries; };
    On(Command::EditMethod, &CUVMonitorView::OnEditMethod).Enabled(atRest);
    On(Command::SampleComment, &CUVMonitorView::OnSampleComment).Enabled(betweenSeries);
    On(Command::EditSampleTable, &CUVMonitorView::bEditSampleTable).Enabled([=, this] {
        return betweenSeries() && Method().m_instr.m_bUseSampleTable;
    });
    On(Command::XYPosition, &CUVMonitorView::bEditPoints).Enabled([=, this] {
        return betweenSeries() && Method().m_instr.m_iSamplingDevice == SamplingDevice::XYStage;
    });
    On(Command::LoadCurve, &CUVMonitorView::OnLoadCurve).Enabled([=, this] {
        return betweenSeries() && Method().iGetMeasMode() == MeasMode::Photometry;
    });
}

bool CUVMonitorView::bApplyDataMethod(CDocument& data)
{
    CUVMethod method = Method();
    method.m_iOptionMode = OptionMode::None;
    if (const auto* pScans = dynamic_cast<CScanDoc*>(&data); pScans && pScans->GetSize() > 0)
    {
        const CUVScanData& scan = pScans->DataAt(0);
        if (!bTakeConditions(method, scan.m_run))
            return false;
        // A spectrum may have come from a photometry run.
        method.m_instr.m_iMeasMode = scan.bIsTimeScan() ? MeasMode::TimeScan : MeasMode::WavelengthScan;
        method.m_iOptionMode = OptionModeOf(pScans->Mode().type);
        pScans->vGiveCalcParam(method);
        if (scan.eGetYMode() == method.m_instr.m_iDataMode)
            method.m_process.m_peak = scan.PeakSettings();
        if (const auto* pCourse = dynamic_cast<const CUVTimeData*>(&scan))
        {
            const CUVKineticData kinetics = pCourse->KineticData();
            method.m_process.m_iKineticStart = int(kinetics.dStartTime);
            method.m_process.m_iKineticEnd = int(kinetics.dEndTime);
            method.m_process.m_dKFactor = kinetics.dKFactor;
        }
    }
    else if (const auto* pPhotometry = dynamic_cast<CUVPhotometryDoc*>(&data))
    {
        method.m_quant = pPhotometry->Run().MethodParameters();
        if (!bTakeConditions(method, pPhotometry->Run().m_settings))
            return false;
    }
    else
        return false;

    if (const CMethodCheck fault = method.Check())
    {
        vWarn("The conditions of these data cannot be measured.\n" + fault->sMessage);
        return false;
    }
    if (!bCanChangeMethod())
        return false;
    vSetMethod(std::move(method));
    Frame().ActivateFrame();
    return true;
}

bool CUVMonitorView::bCloseInstrument(SamplingDevice iDevice, bool bXYManual, bool bNotify)
{
    if (m_bClosing)
        return false;
    vAwaitPreparation();
    if (m_pOpenSeries)
    {
        vWarn(IDS_SERIES_IS_OPEN);
        return false;
    }
    if (bIsJobRunning())
        return CCloseInstrumentDlg(Doc().GetTitle()).DoModal();
    if (!bOfferToSavePhotometry())
        return false;

    // The checks tell of the accessory that was fitted; outside the validation mode they are kept for its return.
    if (bIsGLPMode())
        Doc().m_glpResults.clear();
    Method().m_bXYStageManual = bXYManual;
    Method().vSetSamplingDevice(iDevice);
    Doc().vKeepSettings();
    Doc().vNewPhotometryRun();
    if (bNotify)
        theApp().vQueueMonitorUpdate({this});
    return true;
}

bool CUVMonitorView::bCanChangeMethod()
{
    if (!bCheckUnsavedStandards())
        return false;
    if (m_pOpenSeries && Doc().m_bUnsavedPhotometry)
    {
        vWarn(IDS_SERIES_IS_OPEN);
        return false;
    }
    return bOfferToSavePhotometry();
}

bool CUVMonitorView::bCheckUnsavedStandards()
{
    const CPhotometryRun& run = Doc().PhotometryRun();
    if (!m_pOpenSeries || !Doc().m_bUnsavedPhotometry || run.m_unknowns.bHasReadings())
        return true;
    CSaveStandardDlg dialog(Doc().GetTitle());
    if (!dialog.DoModal())
        return false;
    if (dialog.m_iChoice == CSaveStandardDlg::Choice::DeleteStandards)
    {
        vDiscardPhotometryData(Doc());
        m_pOpenSeries.reset();
        Doc().vNewPhotometryRun();
        vUpdateButtons();
        return true;
    }
    m_pOpenSeries->vSkipStandards();
    vRunPhotometrySeries();
    return false;
}

bool CUVMonitorView::bOfferToSavePhotometry()
{
    if (!Doc().m_bUnsavedPhotometry)
        return true;
    const Answer answer = Ask(IDS_ASK_SAVE_DATA.Format("The photometry run"), Buttons::YesNoCancel);
    if (answer == Answer::Yes)
        bSavePhotometryData(Doc(), m_gate);
    else if (answer == Answer::No)
    {
        Doc().m_bUnsavedPhotometry = false;
        vDiscardPhotometryData(Doc());
    }
    return answer != Answer::Cancel;
}

void CUVMonitorView::vSetMethod(CUVMethod method)
{
    vAwaitPreparation();
    // A curve holds for as long as the standards would be measured and evaluated in the same way.
    const CPhotometryRun& run = Doc().PhotometryRun();
    const bool bKeepsCurve =
        run.m_standards.bHasReadings() && method.m_quant == Method().m_quant && method.m_instr == Method().m_instr;
    // A summary report speaks for one operator and one set of criteria.
    const auto basis = [](const CUVMethod& of) {
        return std::tie(static_cast<const SGLPCriteria&>(of.m_glp), of.m_sOperator, of.m_sAccessory,
                        of.m_instr.m_iMeasurementSystem);
    };
    if (basis(method) != basis(Method()))
        Doc().m_glpResults.clear();
    Method() = std::move(method);
    Doc().vKeepSettings();
    m_pOpenSeries.reset();
    Doc().vNewPhotometryRun(bKeepsCurve ? std::optional(run.ToRecord()) : std::nullopt);
    vResetGraph();
    vPrepareInstrument();
}

bool CUVMonitorView::bTakeConditions(CUVMethod& method, const CRunConditions& conditions) const
{
    if (conditions.m_instr.m_iModel != method.iGetModel() || !conditions.m_sOlderModel.isEmpty())
    {
        vWarn(sFormat("These data were measured with a %s. Their conditions do not apply to the %s.",
                      conditions.GetInstModelForSelectType(), Doc().GetTitle()));
        return false;
    }
    method.vSetRunConditions(conditions);
    return true;
}

void CUVMonitorView::OnEditMethod()
{
    if (!bCanChangeMethod())
        return;
    CUVMethod method = Method();
    const SMethodEditing editing{.bAttached = true,
                                 .pSampleTable = Doc().pGetSampleTable(),
                                 .illuminantNames = theApp().m_ColorCalcProc.IllumiNames()};
    if (CUVMethodPropSheet(method, editing).DoModal())
        vSetMethod(std::move(method));
}

void CUVMonitorView::OnSampleComment()
{
    if (CSampleDialog dialog(Method()); dialog.DoModal())
    {
        Method().m_sample = dialog.Entry();
        Doc().vKeepSettings();
    }
}

bool CUVMonitorView::bEditSampleTable()
{
    if (!CSampleTablePropSheet(*Doc().pGetSampleTable()).DoModal())
        return false;
    Doc().vKeepSettings();
    return true;
}

bool CUVMonitorView::bEditPoints()
{
    CSetCoordinateDlg dialog(Method().m_xyStage);
    if (!dialog.DoModal())
        return false;
    Method().vSetXYStageParam(dialog.m_stage);
    // Kept apart from the method too, since a fixed start-up method is never written.
    dialog.m_stage.vSaveCoordfile();
    Doc().vKeepSettings();
    return true;
}

void CUVMonitorView::OnLoadCurve()
{
    if (!bCanChangeMethod())
        return;
    const auto choice = AskOpenFile({.filters = {theApp().pGetPhotometryTemplate()->Filter()},
                                     .sInitialPath = CFileDialogPath().sGetPath(DialogKind::Data),
                                     .sTitle = "Load Curve"});
    CUVPhotometryDoc source;
    if (!choice || !bReportingErrors([&] { source.vLoadFile(choice->sPath); }))
        return;
    CFileDialogPath::vRemember(DialogKind::Data, choice->sPath);
    const CPhotometryRun& run = source.Run();
    if (run.m_settings.m_iResultType != ResultType::Calibration)
    {
        vWarn(sFileName(choice->sPath) + " holds no calibration curve.");
        return;
    }

    // The curve is valid only under the conditions of its standards; how samples are named and reported stays.
    CUVMethod method = Method();
    method.m_quant = run.MethodParameters();
    if (!bTakeConditions(method, run.m_settings))
        return;
    method.m_instr.m_bUseSampleTable = Method().m_instr.m_bUseSampleTable;
    method.m_report = Method().m_report;
    vSetMethod(std::move(method));
    Doc().vNewPhotometryRun(run.ToRecord());
}
