#include "modes/scan/Install.h"

#include "app/MainFrame.h"
#include "app/Vantrel.h"
#include "modes/scan/ScanDoc.h"

namespace
{
CAutomationObject* pHandleOf(CDocument* pDocument)
{
    auto* pScan = dynamic_cast<CScanDoc*>(pDocument);
    return pScan ? &pScan->DataVector() : nullptr;
}
} // namespace

void vInstallScan(CVantrel& app)
{
    app.vRegisterService([&app] {
        auto pDocuments = std::make_shared<CAutomationObject>("org.orvane.ScanDocuments");
        pDocuments->vMethod("GetActiveDocument",
                            [&app] { return pHandleOf(app.pGetMainFrame()->GetActiveDocument()); });
        pDocuments->vMethod("GetDocument",
                            [&app](const QString& sPath) { return pHandleOf(app.pFindOpenDocument(sPath)); });
        pDocuments->vPublish("/ScanDocuments");
        return pDocuments;
    });
}
