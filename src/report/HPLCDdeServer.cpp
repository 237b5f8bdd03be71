#include "report/HPLCDdeServer.h"

#include "framework/Document.h"
#include "report/RptDataItem.h"

namespace
{
constexpr char kService[] = "Vantrel";
constexpr char kTopic[] = "OnLine";

CReportSource* pFindSource(CView* pView)
{
    if (!pView || !pView->GetDocument())
        return nullptr;
    for (CView* pOther : pView->GetDocument()->Views())
    {
        auto* pSource = dynamic_cast<CReportSource*>(pOther);
        if (pSource && pSource->bReportsForDocument())
            return pSource;
    }
    return dynamic_cast<CReportSource*>(pView);
}

bool bIsPending(const std::weak_ptr<SPendingReport>& pWeak)
{
    const auto pReport = pWeak.lock();
    return pReport && !pReport->bFetched;
}
} // namespace

CReportConv::CReportConv(const std::shared_ptr<SPendingReport>& pReport) : m_pReport(pReport)
{
    if (CReportSource* pSource = pFindSource(pReport->pView))
        pSource->vWriteReportData(m_records);
    pReport->conversations.push_back(this);
    pReport->vStampActivity();
}

CReportConv::~CReportConv()
{
    if (const auto pReport = m_pReport.lock())
    {
        std::erase(pReport->conversations, this);
        pReport->bFetched = true;
    }
}

void CReportConv::vOnActivity()
{
    if (const auto pReport = m_pReport.lock())
        pReport->vStampActivity();
}

std::optional<QString> CReportConv::pOnRequest(int iFormat, const QString& sItem)
{
    // DNA reports have no type of their own.
    static const QStringList types{"REPORT_WLSCAN", "REPORT_TIMESCAN", "REPORT_PHOTOMETRY", "REPORT_COLORSCAN",
                                   "REPORT_APPLISCAN"};
    if (iFormat != kDDETextFormat)
        return std::nullopt;
    if (bIsSameDDEName(sItem, "ReportType"))
        return bIsPending(m_pReport) ? types.value(int(m_records.Mode())) : "NotAvailable";
    const CRptDataItem* pItem = pFindRptDataItem(sItem);
    return pItem ? m_records.sGetItemValue(pItem->m_iId, m_iCurrent) : QString();
}

DDEAck CReportConv::iOnPoke(int iFormat, const QString& sItem, const QString&)
{
    if (iFormat != kDDETextFormat || bIsSameDDEName(sItem, "Open Report File"))
        return DDEAck::NotProcessed;
    if (bIsSameDDEName(sItem, "Next Report") && ++m_iCurrent >= m_records.GetSize())
        m_iCurrent = 0;
    return DDEAck::Acknowledged;
}

CHPLCDdeServer::CHPLCDdeServer() : CDDEServer(kService) {}

bool CHPLCDdeServer::bOnConnect(const QString& sTopic)
{
    return bIsSameDDEName(sTopic, kTopic) && bIsPending(m_pPending);
}

std::unique_ptr<CDDEServerConv> CHPLCDdeServer::pOnConnectConfirm(const QString&)
{
    return std::make_unique<CReportConv>(m_pPending.lock());
}

QStringList CHPLCDdeServer::pOnWildConnect(const QString& sTopic)
{
    return bIsSameDDEName(sTopic, kTopic) ? QStringList{kTopic} : QStringList();
}
