#include "libs/spectrum/PageMargins.h"

#include "libs/method/MethodOptions.h"
#include "libs/method/MethodReportParam.h"

SPageMargins PageMargins(const CMethodReportParam& report, const QString& sPath)
{
    return {.font = report.m_lfPrintFont,
            .sHeader = report.m_header.sGetText(sPath),
            .sFooter = report.m_footer.sGetText(sPath),
            .bPageNumbers = CReportOptions().m_bPageNumbers};
}
