#include "report/DDEReport.h"
#include "report/RptDataItem.h"
#include "support/Analyst.h"

#include <set>

namespace
{
QString sServed(CDDEReportArray& array, const QString& sItem, int iRecord = 0)
{
    return array.sGetItemValue(pFindRptDataItem(sItem)->m_iId, iRecord);
}
} // namespace

TEST(ReportDictionary, CoversItsIdentifiersInItsFixedOrder)
{
    const std::vector<CRptDataItem>& items = theRptDataItems();
    ASSERT_EQ(items.size(), 693);

    std::set<int> ids;
    std::vector<int> graphs;
    for (const CRptDataItem& item : items)
    {
        ids.insert(item.m_iId);
        EXPECT_EQ(pFindRptDataItem(item.m_sName.toUpper()), &item);
        if (item.m_kind == RptItemKind::Graph)
            graphs.push_back(item.m_iId);
    }
    EXPECT_EQ(ids.size(), 693);
    EXPECT_EQ(graphs, (std::vector{1104, 1124, 1144}));

    const std::tuple<int, int, const char*> landmarks[] = {
        {0, 1000, "ReportMode"},        {119, 1119, "SpecVal_10"},    {130, 1148, "TimeScanKineticsMinTime"},
        {137, 1130, "TimeVal_1"},       {151, 1144, "CalibCurve"},    {184, 1184, "ColorA10X"},
        {359, 1359, "ColorD2WindexTW"}, {395, 1395, "ColorWPLTFact"}, {396, 1412, "ColorU1_2X"},
        {627, 1643, "ColorU4_10StmFn"}, {628, 1396, "ThickMes"},      {644, 1644, "ColorNameA"},
        {692, 1692, "DnaDataWL"}};
    for (const auto& [iPosition, iId, pName] : landmarks)
    {
        EXPECT_EQ(items[iPosition].m_sName, pName);
        EXPECT_EQ(items[iPosition].m_iId, iId);
    }
}

TEST(ReportRecords, DescribeTheWholeReportOnlyWhileThereIsARecord)
{
    CDDEReportArray array;
    array.vBegin(ReportMode::DNA, "/data.old/abc");
    EXPECT_EQ(sServed(array, "ReportMode"), "");

    array.Add();
    array.Add()["DnaSequence"] = QString(100, 'A') + 'C';
    EXPECT_EQ(sServed(array, "ReportMode"), "DNAScan");
    EXPECT_EQ(sServed(array, "BookName"), "abc");
    EXPECT_EQ(sServed(array, "SpectrumNum", 1), "2");
    EXPECT_EQ(sServed(array, "DnaSequence", 1), QString(50, 'A') + '\t' + QString(50, 'A') + "\tC");
    EXPECT_EQ(array.sGetItemValue(1693, 0), "");
    EXPECT_THROW(array.Add()["Misspelt"], std::out_of_range);
}

TEST(ReportRecords, ABodyIsServedInPortionsAndThenFromItsBeginning)
{
    const auto fields = [](int iCount) { return QString("x\t").repeated(iCount); };
    const std::pair<QString, QStringList> cases[] = {{"", {"\t", "\t"}},
                                                     {"a\tb", {"a\tb\t", "a\tb\t"}},
                                                     {fields(300), {fields(256), fields(44), fields(256)}},
                                                     {fields(256), {fields(256), "\t", fields(256)}}};
    for (const auto& [sBody, chunks] : cases)
    {
        CDDEReportArray array;
        array.Add()["TimeScanSmoothStepBody"] = sBody;
        for (const QString& sChunk : chunks)
            EXPECT_EQ(sServed(array, "TimeScanSmoothStepBody"), sChunk);
    }
}

TEST(ReportRecords, AFileThatCouldNotBeWrittenHasNoPath)
{
    CDDEReportArray array;
    array.vBegin(ReportMode::Time, "kin.UDT");
    const QString sPath = array.sWriteListing("TmD", "0\t1\n");
    EXPECT_TRUE(sPath.contains("/TmD") && sPath.endsWith(".txt"));
    EXPECT_EQ(Bytes(sPath), "0\t1\r\n");

    FailWritesAfter(2);
    EXPECT_EQ(array.sWriteListing("TmD", "0\t1\n"), "");
    EXPECT_EQ(array.sWriteGraph("TM", "picture"), "");
}
