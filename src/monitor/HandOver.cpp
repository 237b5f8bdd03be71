#include "monitor/HandOver.h"

#include "app/MainFrame.h"
#include "app/Monitor.h"
#include "app/Strings.h"
#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "modes/photometry/UVPhotometryDoc.h"
#include "modes/photometry/UVUnknownListView.h"
#include "modes/scan/ScanDoc.h"
#include "modes/scan/ScanView.h"
#include "modes/scan/Strings.h"
#include "monitor/CheckPanel.h"
#include "monitor/Strings.h"
#include "report/ReportLink.h"

#include <QScopedValueRollback>

namespace
{
using namespace RunOption;

const QString kAccumulation = "Accumulation";

QString sExtensionOf(TemplateId id)
{
    return std::ranges::find(DocTypeRows(), id, &SDocTypeRow::id)->pExtension;
}

/// "(UDS).DX"
QString sExportEnding(TemplateId id, const SExportFormat& format)
{
    return '(' + sExtensionOf(id).mid(1) + ')' + format.pExtension;
}

/// The formats that a run writes when its options ask for them.
auto RunFormats()
{
    return ExportFormats() | std::views::filter([](const SExportFormat& format) { return format.iRunOption != 0; });
}

class CHandOver
{
public:
    CHandOver(int iOptions, const COpenDocParams& run)
        : m_iOptions(iOptions), m_run(run), m_id(static_cast<TemplateId>(run.m_iRunKind)),
          m_template(*theApp().pGetTemplate(m_id)), m_sBase(sWithoutExtension(run.m_sPath))
    {
    }

    void vRun()
    {
        // The report is made by a view, so it needs a window too.
        const bool bWantsFrame = bWants(Window | Report);
        const bool bHasFrame =
            bWantsFrame && theApp().bHasRoomForWindow(bIsUnsaved() ? "\n\nThe run could not be saved, and is lost."
                                                                   : "\n\nThe run is saved as " + m_run.m_sPath);
        std::unique_ptr<CDocument> pDetached = bHasFrame ? nullptr : m_template.pCreateDetached();
        CDocument& document = bHasFrame ? *m_template.CreateNewDocument() : *pDetached;
        if (bIsUnsaved() ? !bReportingErrors([&] { document.vLoadBytes(m_run.m_unsaved); })
                         : !document.OnOpenDocument(m_run.m_sPath))
        {
            document.OnCloseDocument();
            return;
        }
        if (auto* pScan = dynamic_cast<CScanDoc*>(&document))
            pScan->vTakeCalcParam(m_run.m_method);
        // A run that no file could take names the file that it would have had, which may be another run's.
        const bool bKeepsFile = !bIsUnsaved() && (bWants(KeepFile) || !bHasFrame || !bWants(Window));
        document.SetPathName(m_run.m_sPath, bKeepsFile);
        if (bHasFrame)
            m_template.pOpenFrame(document, bWants(Window));

        if (auto* pScan = dynamic_cast<CScanDoc*>(&document))
        {
            vFinishScan(*pScan, bKeepsFile);
            vFinish(*pScan, pScan->pGetScanView(), bKeepsFile);
        }
        else if (auto* pPhotometry = dynamic_cast<CUVPhotometryDoc*>(&document))
        {
            vExportAll(*pPhotometry, [&](const SExportFormat& format, const QString& sPath) {
                return pPhotometry->bSaveRunExport(format, sPath);
            });
            vFinish(*pPhotometry, pPhotometry->pGetSampleList(), bKeepsFile);
        }
        else if (auto* pView = document.pFindView<CDirectReporter>(); pView && bWants(Report))
            pView->vReportWithoutPreview();
    }

private:
    bool bWants(int iOption) const { return (m_iOptions & iOption) != 0; }
    bool bIsUnsaved() const { return !m_run.m_unsaved.isEmpty(); }

    /// Writes each of the document's formats that the options ask for, and warns of each that fails.
    void vExportAll(const CExporter& document,
                    const std::function<bool(const SExportFormat&, const QString&)>& save) const
    {
        for (const SExportFormat& format : RunFormats())
            if (const QString sPath = m_sBase + sExportEnding(m_id, format);
                bWants(format.iRunOption) && document.bOffers(format))
                vSaving(sPath, [&] { return save(format, sPath); });
    }

    /// Warns, saying why, when the file is not written.
    static void vSaving(const QString& sPath, const std::function<bool()>& save)
    {
        try
        {
            if (save())
                return;
            vWarn(IDS_COULD_NOT_SAVE.sText() + sPath);
        }
        catch (const CException& error)
        {
            vWarn(sWithCause(IDS_COULD_NOT_SAVE.sText() + sPath, error));
        }
    }

    void vFinishScan(CScanDoc& document, bool bKeepsFile) const
    {
        const CProcessList steps = m_run.m_method.m_process.ProcessList();
        document.bApplyProcessSteps(steps);

        // The raw data stay as they were measured; what is made of them goes into a file beside them.
        const bool bIsDerivedMode = !bHasExtension(m_run.m_sPath, sExtensionOf(m_id));
        if (bKeepsFile && (bIsDerivedMode || !steps.empty()))
        {
            // A mode's own file names its spectra after itself; the processed values go beside the raw file.
            const QString sPath = m_sBase + sExtensionOf(bIsDerivedMode ? m_id : TemplateId::Processed);
            vSaving(sPath, [&] {
                if (bIsDerivedMode)
                    document.vSaveRunAs(sPath);
                else if (document.bFileSave(sPath))
                    document.SetPathName(sPath);
                return true;
            });
        }
        vExportAll(document, [&](const SExportFormat&, const QString& sPath) { return document.bFileSaveAs(sPath); });
        if (bWants(Accumulate))
            vAccumulate(document);
    }

    void vAccumulate(CScanDoc& run) const
    {
        const auto documents = m_template.Documents();
        if (const auto found = std::ranges::find(documents, kAccumulation, &CDocument::objectName);
            found != documents.end())
        {
            static_cast<CScanDoc*>(*found)->vAccumulate(run);
            return;
        }
        if (theApp().bIsWindowLimitReached())
            return;
        auto& accumulation = static_cast<CScanDoc&>(*m_template.CreateNewDocument());
        accumulation.setObjectName(kAccumulation);
        accumulation.SetTitle(IDS_OVERLAY.sText() + QString::number(theApp().iGetNextOverlayNo()));
        accumulation.vCopyCurvesFrom(run);
        m_template.pOpenFrame(accumulation);
    }

    void vFinish(auto& document, auto* pView, bool bKeepsFile) const
    {
        if (!bKeepsFile)
            document.vDetachFromFile(!bIsUnsaved());
        if (!pView)
            return;
        auto& frame = static_cast<CMDIChildWnd&>(*pView->GetParentFrame());
        if (bWants(Report))
            pView->vReportWithoutPreview();
        if (!bWants(Window) && !bCloseAfterReport(*pView))
            document.OnCloseDocument();
        else if (!bWants(Window) || bWants(Minimize))
            theApp().vMinimizeFrame(frame);
    }

    int m_iOptions;
    const COpenDocParams& m_run;
    TemplateId m_id;
    CDocTemplate& m_template;
    QString m_sBase;
};
} // namespace

QStringList RunFileEndings(const CUVMethod& method)
{
    const TemplateId result = ResultTemplateOf(method);
    const TemplateId raw = method.iGetMeasMode() == MeasMode::WavelengthScan ? TemplateId::Wave : result;
    QStringList endings{sExtensionOf(raw), sExtensionOf(raw == result ? TemplateId::Processed : result)};
    for (const SExportFormat& format : RunFormats())
        endings << sExportEnding(result, format);
    return endings << sExtensionOf(TemplateId::Report);
}

void OnOpenRunFile(int iOptions, COpenDocParams& run)
{
    CMainFrame& mainFrame = *theApp().pGetMainFrame();
    if (CMDIChildWnd* pActive = mainFrame.GetActiveFrame())
        pActive->vEndPreview();
    int iFiles = KeepFile;
    for (const SExportFormat& format : RunFormats())
        iFiles |= format.iRunOption;
    // With no window to hold it, the run keeps its file; with no file, it has its window alone.
    if (mainFrame.bIsClosing() && !run.m_unsaved.isEmpty())
        return;
    if (mainFrame.bIsClosing())
        iOptions &= iFiles;
    else if (!run.m_unsaved.isEmpty())
        iOptions = (iOptions & ~iFiles) | Window;

    // Nobody may be there to answer a result pane's warning.
    const QScopedValueRollback quietColor(theApp().m_bColorCalcWarning, false);
    const QScopedValueRollback quietAppli(theApp().m_bAppliCalcWarning, false);
    const QScopedValueRollback quietDNA(theApp().m_bDNACalcWarning, false);
    CHandOver(iOptions, run).vRun();
    if (const CMonitorDocBase* pMonitor = theApp().pGetCurrentMonitor();
        pMonitor && (iOptions & (BackToMonitor | Minimize)))
        pMonitor->pGetMonitorFrame()->ActivateFrame();
}

bool bHoldKeptRun(CDocument& window)
{
    const TemplateId id = IdOf(*window.GetDocTemplate());
    if (id == TemplateId::GLPWave || id == TemplateId::GLPTime || id == TemplateId::GLPPhotometry)
        return false;
    if (auto* pScan = dynamic_cast<CScanDoc*>(&window))
        pScan->vDetachFromFile();
    else if (auto* pPhotometry = dynamic_cast<CUVPhotometryDoc*>(&window))
        pPhotometry->vDetachFromFile();
    else
        return false;
    return true;
}
