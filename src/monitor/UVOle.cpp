#include "monitor/UVOle.h"

#include "app/MainFrame.h"
#include "app/Monitor.h"
#include "app/ProgramVersion.h"
#include "app/Vantrel.h"
#include "framework/Strings.h"
#include "instrument/Strings.h"
#include "modes/photometry/UVPhotometryDoc.h"
#include "modes/photometry/UVUnknownListView.h"
#include "modes/scan/SaveData.h"
#include "modes/scan/ScanDoc.h"
#include "modes/scan/ScanFrame.h"
#include "modes/scan/ScanView.h"
#include "monitor/Strings.h"
#include "monitor/UVMonitorView.h"
#include "tools/ToolSupport.h"

#include <QApplication>
#include <QDir>

namespace
{
void vRequire(bool bCondition, const QString& sOtherwise)
{
    if (!bCondition)
        throw CAutomationError(sOtherwise);
}

void vRequireRange(const char* pName, int iValue, int iLowest, int iHighest)
{
    vRequire(iLowest <= iValue && iValue <= iHighest,
             sFormat("%s must be between %d and %d.", pName, iLowest, iHighest));
}

/// A call can arrive under a dialog that is working on the very same thing.
void vRequireNoDialog()
{
    vRequire(!QApplication::activeModalWidget(), "A dialog is open.");
}

CUVMonitorView* pCurrentMonitor()
{
    const CMonitorDocBase* pMonitor = theApp().pGetCurrentMonitor();
    return pMonitor ? pMonitor->pFindView<CUVMonitorView>() : nullptr;
}

CUVMonitorView& Monitor()
{
    vRequire(pCurrentMonitor(), "No instrument is attached.");
    return *pCurrentMonitor();
}

/// The active data window's, or else the newest one's.
CDocument& Data()
{
    vRequireNoDialog();
    const CMainFrame& mainFrame = *theApp().pGetMainFrame();
    std::vector<CMDIChildWnd*> frames = mainFrame.ChildFrames();
    if (mainFrame.GetActiveFrame())
        frames.push_back(mainFrame.GetActiveFrame());
    for (CMDIChildWnd* pFrame : frames | std::views::reverse)
    {
        CDocument* pDocument = pFrame->GetActiveDocument();
        if (!dynamic_cast<CScanDoc*>(pDocument) && !dynamic_cast<CUVPhotometryDoc*>(pDocument))
            continue;
        pFrame->vEndPreview();
        return *pDocument;
    }
    throw CAutomationError("No data window is open.");
}

CScanDoc& Scans()
{
    auto* pScans = dynamic_cast<CScanDoc*>(&Data());
    vRequire(pScans, "The data are not a scan.");
    return *pScans;
}

CScanDoc& ProcessableScans()
{
    CScanDoc& scans = Scans();
    vRequire(scans.bIsProcessable() && !scans.pGetScanView()->bIsDerivativeData(), "These data cannot be processed.");
    return scans;
}

void vApply(const SMethodStep& step)
{
    vRequireRange("The number of points", step.m_iPoints, step.iGetMinPoints(), step.iGetMaxPoints());
    vRequireRange("The smoothing order", step.m_iSmoothOrder, 2, 4);
    CScanDoc& scans = ProcessableScans();
    for (const CUVScanData* pScan : scans.AllData())
        vRequire(step.sCheck(pScan->iGetNumPts()).isEmpty(), step.sCheck(pScan->iGetNumPts()));
    const bool bDone = scans.bApplyStep(std::dynamic_pointer_cast<const CFilterStep>(step.pMakeStep()));
    scans.pGetScanView()->vShowProcessed();
    vRequire(bDone, sRefusal(scans.DataSets(), "A scan could not be processed."));
}

void OpenMonitor()
{
    vRequireNoDialog();
    if (!pCurrentMonitor())
        theApp().vConnectInstruments();
    Monitor().GetParentFrame()->ActivateFrame();
}

bool IsIdle()
{
    // The readings of a photometry series that is open are handed over only when it ends.
    const CUVMonitorView* pMonitor = pCurrentMonitor();
    return pMonitor && pMonitor->bCanExecute() && !pMonitor->bIsSeriesOpen() && !theApp().bHasPendingRun() &&
           !QApplication::activeModalWidget();
}

/// Why the monitor cannot take a series now, and what the client can do about it.
QString sWhyNotReady(const CUVMonitorView& monitor)
{
    const CUVInstrument& instrument = *monitor.Doc().pGetInstrument();
    if (!instrument.bIsCommunicating())
        return IDS_NOT_RESPONDING.Format(sDisplayTitle(instrument)) +
               " Check its cable and power; the monitor takes it up again when it answers.";
    if (monitor.bIsJobRunning())
        return "A run is going on. Wait until IsIdle answers true, or end the run with StopSeries.";
    if (!monitor.Doc().bIsInstrumentInitialized())
        return "The instrument has not been initialised. Initialise it in the monitor window.";
    return "The monitor is closing.";
}

void StartSeries()
{
    vRequireNoDialog();
    CUVMonitorView& monitor = Monitor();
    vRequire(monitor.bCanExecute(), sWhyNotReady(monitor));
    vRequire(monitor.sCheckSeries().isEmpty(), monitor.sCheckSeries());
    // After the reply, since a series may begin with a question to the analyst.
    QMetaObject::invokeMethod(
        &monitor, [&monitor] { monitor.bRunCommand(Command::StartSeries); }, Qt::QueuedConnection);
}

void StopSeries()
{
    if (!Monitor().bRunCommand(Command::StopCommand))
        Monitor().bRunCommand(Command::EndSeries);
}

void LetSmooth(int iFunction, int iOrder, int iPoints, int iTimes)
{
    vRequireRange("The function", iFunction, 0, static_cast<int>(SMethodStep::Kind::Gaussian));
    SMethodStep step{.m_iKind = static_cast<SMethodStep::Kind>(iFunction), .m_iPoints = iPoints, .m_iTimes = iTimes};
    vRequireRange("The number of times", iTimes, 1, step.iGetMaxTimes());
    if (step.m_iKind == SMethodStep::Kind::SavitzkyGolay)
        step.m_iSmoothOrder = iOrder;
    vApply(step);
}

void LetDerivative(int iDerivOrder, int iSmoothOrder, int iPoints)
{
    vRequireRange("The order of the derivative", iDerivOrder, 1, 4);
    vApply({.m_iKind = SMethodStep::Kind::Derivative,
            .m_iPoints = iPoints,
            .m_iSmoothOrder = iSmoothOrder,
            .m_iDerivOrder = iDerivOrder});
}

QList<double> LetPeak(int iMethod, double dThreshold, int iSensitivity)
{
    vRequireRange("The integration method", iMethod, 0, static_cast<int>(IntegMethod::Romberg));
    vRequireRange("The sensitivity", iSensitivity, 0, 3);
    vRequire(std::isfinite(dThreshold) && dThreshold > 0, "The threshold must be above 0.");
    CScanDoc& scans = ProcessableScans();
    scans.vIntegrateAll({static_cast<IntegMethod>(iMethod), iSensitivity, dThreshold});
    scans.UpdateAllViews();
    QList<double> apexes;
    for (const CDoublePt& apex : scans.GetAt(0).Labels())
        apexes << apex.x;
    return apexes;
}

void LetPane(const QString& sPane)
{
    static const std::map<QString, std::optional<Command>> panes = {{"none", std::nullopt},
                                                                    {"peaks", Command::PeakTable},
                                                                    {"data", Command::DataTable},
                                                                    {"kinetics", Command::Kinetics}};
    const auto found = panes.find(sPane.toLower());
    vRequire(found != panes.end() && static_cast<CScanFrame*>(Scans().pGetFrame())->bChoosePane(found->second),
             "The window has no pane \"" + sEchoed(sPane) + "\".");
}

void SaveData(const QString& sPath)
{
    vRequire(QDir::isAbsolutePath(sPath), "The path must be absolute.");
    auto* pScans = dynamic_cast<CScanDoc*>(&Data());
    const QStringList extensions =
        QStringList(NativeFilter(pScans ? pScans->Mode().type : DataType::Photometry).sExtension) +
        ExportExtensionsOf(dynamic_cast<const CExporter&>(Data()).iExporter());
    vRequire(std::ranges::any_of(extensions, [&](const QString& sWanted) { return bHasExtension(sPath, sWanted); }),
             "The extension must be one of " + extensions.join(", ") + "; it chooses the format.");
    bool bSaved = false;
    try
    {
        bSaved = !pScans                                     ? static_cast<CUVPhotometryDoc&>(Data()).bSaveFileAs(sPath)
                 : bIsSameFile(sPath, pScans->GetPathName()) ? pScans->bFileSave(sPath)
                                                             : pScans->bFileSaveAs(sPath);
    }
    catch (const CException& error)
    {
        throw CAutomationError(sWithCause(IDS_COULD_NOT_SAVE.sText() + sEchoed(sPath), error));
    }
    vRequire(bSaved, IDS_COULD_NOT_SAVE.sText() + sEchoed(sPath));
}

void LetPrintReport()
{
    auto* pScans = dynamic_cast<CScanDoc*>(&Data());
    auto* pPhotometry = dynamic_cast<CUVPhotometryDoc*>(&Data());
    const CMethodReportParam& report =
        pScans ? pScans->DataAt(0).ReportParam() : pPhotometry->Run().m_settings.m_report;
    vRequire(report.m_bReportTemplate || report.m_bExcelReport || bHasPrinter(), IDS_NO_PRINTER);
    if (pScans)
        pScans->pGetScanView()->vReportWithoutPreview();
    else
        pPhotometry->pGetSampleList()->vReportWithoutPreview();
}
} // namespace

CUVOle::CUVOle() : CAutomationObject("org.orvane.UVOle")
{
    vMethod("OpenMonitor", OpenMonitor);
    vMethod("IsIdle", IsIdle);
    vMethod("StartSeries", StartSeries);
    vMethod("StopSeries", StopSeries);
    vMethod("LetSmooth", LetSmooth);
    vMethod("LetDerivative", LetDerivative);
    vMethod("LetPeak", LetPeak);
    vMethod("LetPane", LetPane);
    vMethod("SaveData", SaveData);
    vMethod("LetPrintReport", LetPrintReport);
    vMethod("GetVersion", sProgramNumber);
}
