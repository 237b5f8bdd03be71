#include "report/Install.h"

#include "app/Menus.h"
#include "app/Vantrel.h"
#include "report/ReportLink.h"
#include "report/UVReportDoc.h"
#include "report/UVReportView.h"

void vInstallReport(CVantrel& app)
{
    const CMenuItems verbs{Command::ObjectEdit, Command::ObjectOpen};
    app.vRegisterTemplate<CUVReportDoc, CMDIChildWnd, CUVReportView>(
        TemplateId::Report, MenuBar({.toolbars = Toolbars::Standard,
                                     .edit = {Command::Copy, Command::Paste, Command::Separator, {"&Sheet", verbs}}}));
    app.m_hooks.fillReport = [](CDocument& report, const QString& sTextPath) {
        return static_cast<CUVReportDoc&>(report).bFillFromTextFile(sTextPath);
    };
    app.vRegisterService(pOpenReportLink);
}
