#pragma once

#include "framework/Clock.h"
#include "framework/View.h"
#include "report/DDEReport.h"
#include "report/DDEServer.h"

#include <QPointer>
#include <memory>
#include <vector>

class CReportConv;

/// A report that waits for the data system, or is being fetched by it.
struct SPendingReport
{
    void vStampActivity() { lastActivity = CClock::Now(); }
    CClock::Duration GetIdleSpan() const { return CClock::Now() - lastActivity; }

    QPointer<CView> pView;
    CClock::TimePoint lastActivity = CClock::Now();
    std::vector<CReportConv*> conversations;
    bool bFetched = false; ///< One of its conversations has ended.
};

/// Serves one report. The records are filled when the conversation begins, so they outlast the document.
class CReportConv : public CDDEServerConv
{
public:
    explicit CReportConv(const std::shared_ptr<SPendingReport>& pReport);
    ~CReportConv() override;

private:
    void vOnActivity() override;
    std::optional<QString> pOnRequest(int iFormat, const QString& sItem) override;
    DDEAck iOnPoke(int iFormat, const QString& sItem, const QString& sData) override;
    bool bOnAdviseStart(const QString&) override { return true; }

    std::weak_ptr<SPendingReport> m_pReport;
    CDDEReportArray m_records;
    int m_iCurrent = 0;
};

/// The server for the LC/LC-MS data system. It accepts the topic "OnLine" while a report is pending.
class CHPLCDdeServer : public CDDEServer
{
public:
    CHPLCDdeServer();

    /// The report is pending until it is fetched or its owner lets go of it.
    void vSetPendingReport(const std::shared_ptr<SPendingReport>& pReport) { m_pPending = pReport; }

private:
    bool bOnConnect(const QString& sTopic) override;
    std::unique_ptr<CDDEServerConv> pOnConnectConfirm(const QString& sTopic) override;
    QStringList pOnWildConnect(const QString& sTopic) override;

    std::weak_ptr<SPendingReport> m_pPending;
};
