#include "support/report/DataSystem.h"

#include "framework/File.h"
#include "report/DDEReport.h"
#include "report/DDEServer.h"
#include "report/ReportLink.h"
#include "report/RptDataItem.h"
#include "support/Analyst.h"
#include "support/PrivateBus.h"

#include <QTest>

namespace
{
CServedItems Served(const std::function<QString(const CRptDataItem&)>& value)
{
    CServedItems record;
    for (const CRptDataItem& item : theRptDataItems())
    {
        if (const QString sValue = value(item); !sValue.isEmpty())
            record[item.m_sName] = sValue;
    }
    return record;
}
} // namespace

QString sIdleMacro()
{
    const QString sPath = sJoinPath(sFolder(Folder::Macros), "idle");
    vWriteFile(sPath, "#!/bin/sh\n");
    QFile::setPermissions(sPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return sFileName(sPath);
}

CServedItems FirstRecordOf(CReportSource& view)
{
    CDDEReportArray array;
    view.vWriteReportData(array);
    return Served([&](const CRptDataItem& item) { return array.sGetItemValue(item.m_iId, 0); });
}

void vExpectItems(const CServedItems& record, const CServedItems& expected)
{
    for (const auto& [sName, sValue] : expected.asKeyValueRange())
    {
        EXPECT_TRUE(pFindRptDataItem(sName)) << qPrintable(sName);
        EXPECT_EQ(record.value(sName), sValue) << qPrintable(sName);
    }
}

SFetchedReport FetchReport()
{
    constexpr int kPatienceMs = 60'000;
    CBusClient client;
    const QString sReport = client.HandleOnceAccepted("/DDE", "Connect", {"Vantrel", "OnLine"});
    const auto request = [&](const QString& sItem) {
        return client.Call<QString>(sReport, "Request", {sItem, kDDETextFormat});
    };

    SFetchedReport report{request("ReportType")};
    for (int iLeft = request("SpectrumNum").toInt(); iLeft > 0; --iLeft)
    {
        report.records << Served([&](const CRptDataItem& item) { return request(item.m_sName); });
        client.Call(sReport, "Poke", {"Next Report", kDDETextFormat, ""});
    }
    client.Call(sReport, "Disconnect");
    EXPECT_TRUE(QTest::qWaitFor([] { return !bIsDDEReportRunning(); }, kPatienceMs));
    return report;
}
