#pragma once

#include "framework/ResourceString.h"
#include "modes/photometry/Install.h"
#include "modes/photometry/UVPhotometryDoc.h"
#include "modes/photometry/UVUnknownListView.h"
#include "modes/scan/Install.h"
#include "modes/wave/Install.h"
#include "report/Install.h"
#include "support/app/RunningApp.h"
#include "support/quantitation/TestRuns.h"

#include <gmock/gmock.h>

/// The running program with one photometry window.
class CPhotometryWindow : public CRunningApp
{
protected:
    CPhotometryWindow() : CRunningApp({vInstallReport, vInstallScan, vInstallWave, vInstallPhotometry}) {}

    /// Closes the window that is open, if any.
    void vOpen(const QString& sPath)
    {
        theApp().pGetPhotometryTemplate()->CloseAllDocuments();
        pDoc = dynamic_cast<CUVPhotometryDoc*>(theApp().pOpenDocument(TemplateId::Photometry, sPath));
        if (!pDoc)
            throw std::runtime_error("the file did not open");
    }
    void vOpen(const STestRun& run) { vOpen(run.sSave()); }

    /// Also makes it the active one.
    template <class View>
    View& Pane() const
    {
        View* pView = pDoc->pFindView<View>();
        if (!pView)
            throw std::runtime_error("no such pane");
        pDoc->pGetFrame()->SetActiveView(pView);
        return *pView;
    }
    QWidget& Window() const { return pDoc->pGetFrame()->Window(); }
    CCells Results() const { return Table(*pDoc->pGetSampleList()); }

    CUVPhotometryDoc* pDoc = nullptr;
};
