#include "glp/ResultTables.h"

#include "glp/Strings.h"
#include "libs/method/validation/UVGLPCalcParam.h"

#include <algorithm>

namespace
{
using enum GLPType;

struct SDetailBlock
{
    CResourceString title;
    std::vector<GLPType> types;
};

/// In the order of their footnotes.
const SDetailBlock kDetailBlocks[] = {
    {IDS_PHOT_ACCURACY_DATA, {PhotAccuracy}},
    {IDS_PHOT_REPRODUCIBILITY_DATA, {PhotReproducibility}},
    {IDS_JP_FILTER_DATA, {JPFilter}},
    {IDS_JP_D2_DATA, {JPD2At656, JPD2At486}},
    {IDS_JP_HG_DATA, {JPHgAt546, JPHgAt436, JPHgAt365, JPHgAt254}},
    {IDS_JP_PHOT_ACCURACY_DATA, {JPPhotAccuracy}},
    {IDS_HARDWARE_RESULTS, {Hardware}},
};

std::vector<const SDetailBlock*> PresentBlocks(const CGLPResults& results)
{
    std::vector<const SDetailBlock*> blocks;
    for (const SDetailBlock& block : kDetailBlocks)
        if (std::ranges::any_of(block.types, [&](GLPType iType) { return results.contains(iType); }))
            blocks.push_back(&block);
    return blocks;
}

QString sFootnote(const CGLPResults& results, GLPType iType)
{
    for (int iNumber = 1; const SDetailBlock* pBlock : PresentBlocks(results))
    {
        if (std::ranges::count(pBlock->types, iType))
            return sFormat("*%d", iNumber);
        ++iNumber;
    }
    return {};
}

/// Words stand at the left, as they do in the summary, which lists the same items.
STextTable ItemTable()
{
    return {.headings = {"Test Item", "Data", "Details", "Tolerance", "Result"}, .leftColumns = {0, 2, 4}};
}

void vAddItems(STextTable& table, const CGLPResult& result)
{
    for (const SGLPItem& item : result.m_items)
        table.rows.push_back(
            {item.m_sName, item.m_sData, item.m_sDetail, item.m_sScope, sGetGLPResultText(item.m_iJudgement)});
    for (const CGLPResult& part : result.m_parts)
        vAddItems(table, part);
}

/// A lamp's hours stand in place of a judgement.
QStringList HardwareCells(const SGLPItem& item)
{
    return {item.m_sName, item.m_sData.isEmpty() ? sGetGLPResultText(item.m_iJudgement) : item.m_sData};
}

STextTable HardwareTable(const CGLPResult& result, int iPairs)
{
    const int iRows = (int(result.m_items.size()) + iPairs - 1) / iPairs;
    STextTable table{.rows = std::vector<QStringList>(iRows), .leftColumns = {0, 1, 2, 3}};
    for (int i = 0; i < iPairs; ++i)
        table.headings << "Check"
                       << "Result";
    for (int i = 0; const SGLPItem& item : result.m_items)
        table.rows[i++ % iRows] << HardwareCells(item);
    return table;
}

STextTable WavelengthColumns(const CGLPResult& result)
{
    STextTable table{.headings = {"Standard"}, .leftColumns = {0}};
    for (const QString& sWavelength : result.m_wavelengths)
        table.headings << sFormat("%1 nm (%2)", sWavelength, result.m_sUnit);
    table.headings << "Result";
    return table;
}

/// A difference beside its own judgement, where it failed: the one reading that fails a filter is then seen at once.
QString sJudgedDiff(const SGLPReading& reading)
{
    return reading.m_iJudgement == GLPJudgement::Ng ? reading.m_sDiff + ' ' + sGetGLPResultText(reading.m_iJudgement)
                                                    : reading.m_sDiff;
}

void vAddSetRow(STextTable& table, const QString& sLabel, const SGLPDataSet& set, QString SGLPReading::*pText)
{
    QStringList& row = table.rows.emplace_back(QStringList{sLabel});
    for (const SGLPReading& reading : set.m_readings)
        row << (pText == &SGLPReading::m_sDiff ? sJudgedDiff(reading) : reading.*pText);
    row.resize(table.headings.size() - 1);
    row << (pText == &SGLPReading::m_sValue ? sGetGLPResultText(set.iJudgement()) : QString());
}

STextTable AccuracyTable(const CGLPResult& result)
{
    STextTable table = WavelengthColumns(result);
    table.leftColumns.push_back(int(table.headings.size()) - 1);
    for (int i = 0; const SGLPDataSet& set : result.m_sets)
    {
        // The repetitions share their mean and their tolerance, which are given once.
        const bool bRepetition = result.m_iType == JPPhotAccuracy && i > 0;
        if (bRepetition && i == 1)
            vAddSetRow(table, "Average", set, &SGLPReading::m_sRated);
        vAddSetRow(table, set.m_sName, set, &SGLPReading::m_sValue);
        if (!bRepetition)
            vAddSetRow(table, "  Certified value", set, &SGLPReading::m_sRated);
        vAddSetRow(table, "  Difference", set, &SGLPReading::m_sDiff);
        vAddSetRow(table, "  Tolerance", set, &SGLPReading::m_sScope);
        ++i;
    }
    return table;
}

STextTable ScannedAccuracyTable(const CGLPResult& result)
{
    STextTable table = WavelengthColumns(result);
    for (const SGLPDataSet& set : result.m_sets)
        vAddSetRow(table, set.m_sName, set, &SGLPReading::m_sValue);
    table.rows.emplace_back();
    table.rows.push_back({{}, "Wavelength", "Certified value", "Difference", "Tolerance"});
    for (int i = 0; i < result.m_wavelengths.size(); ++i)
        for (QString sWavelength = result.m_wavelengths[i]; const SGLPDataSet& set : result.m_sets)
        {
            if (i >= std::ssize(set.m_readings) || set.m_readings[i].m_sDiff.isEmpty())
                break;
            const SGLPReading& reading = set.m_readings[i];
            table.rows.push_back(
                {{}, std::exchange(sWavelength, {}), reading.m_sRated, sJudgedDiff(reading), reading.m_sScope});
        }
    table.rows.emplace_back();
    table.rows.push_back({result.m_sName, result.sGetResultText()});
    return table;
}

QStringList ClosingRow(const CGLPResult& result)
{
    if (result.m_items.empty())
        return {result.m_sName, result.sGetResultText()};
    return {result.m_sName, result.m_items.front().m_sData, result.m_items.front().m_sScope, result.sGetResultText()};
}

STextTable ReproducibilityTable(const CGLPResult& result, bool bScanLayout)
{
    STextTable table{
        .headings = {"Standard", "No.", sFormat("%1 nm (%2)", result.m_wavelengths.value(0), result.m_sUnit)},
        .leftColumns = {0}};
    const SGLPDataSet set = result.m_sets.empty() ? SGLPDataSet() : result.m_sets.front();
    const int iValues = int(set.m_readings.size());
    for (int i = 0; i < (bScanLayout ? SGLPCriteria::kRepetitions : iValues); ++i)
        table.rows.push_back({i == 0 ? set.m_sName : QString(), QString::number(i + 1),
                              i < iValues ? set.m_readings[i].m_sValue : QString()});
    if (bScanLayout)
    {
        table.headings << "Result";
        table.leftColumns.push_back(int(table.headings.size()) - 1);
        table.rows.push_back(ClosingRow(result));
    }
    return table;
}
} // namespace

STextTable ResultTable(const CGLPResult& result, bool bScanLayout)
{
    switch (result.m_iType)
    {
    case Hardware: return HardwareTable(result, 1);
    case PhotAccuracy: return bScanLayout ? ScannedAccuracyTable(result) : AccuracyTable(result);
    case PhotReproducibility: return ReproducibilityTable(result, bScanLayout);
    case JPPhotAccuracy: return AccuracyTable(result);
    default: break;
    }
    STextTable table = ItemTable();
    vAddItems(table, result);
    if (constexpr int kDetails = 2; table.rows.size() == 1 && table.rows.front()[kDetails].isEmpty())
        table.vRemoveColumn(kDetails);
    return table;
}

STextTable SummaryTable(const CGLPResults& results)
{
    STextTable table{.headings = {"Test Item", "Data", "Details", "File Name", "Tolerance", "Result", "Measured"},
                     .leftColumns = {0, 2, kSummaryFileColumn, 5, 6},
                     .bBoxed = true};
    for (const SGLPCheck& check : GLPChecks())
    {
        const auto found = results.find(check.iType);
        if (found == results.end())
            continue;
        const CGLPResult& result = found->second;
        const QString sNote = sFootnote(results, check.iType);
        const auto vRefer = [&](const CGLPResult& of, const QString& sName, const QString& sData, const QString& sTo) {
            table.rows.push_back({sName, sData, sTo, of.m_sFileName, {}, of.sGetResultText(), sMeasuredText(of)});
        };

        if (check.iType == Hardware)
            vRefer(result, result.m_sName, sNote, {});
        else if (check.iType == JPFilter)
            for (const CGLPResult& part : result.m_parts)
                vRefer(part, part.m_sName, {}, sNote);
        else if (check.iType == JPPhotAccuracy && !result.m_sets.empty())
            vRefer(result, sFormat("%s(%s)", result.m_sName, result.m_sets.front().m_sName), {}, sNote);
        else if (check.bIsJP() || check.iType == PhotAccuracy)
            vRefer(result, result.m_sName, {}, sNote);
        else
            for (const SGLPItem& item : result.m_items)
                table.rows.push_back({item.m_sName, item.m_sData, sNote.isEmpty() ? item.m_sDetail : sNote,
                                      result.m_sFileName, item.m_sScope, sGetGLPResultText(item.m_iJudgement),
                                      sMeasuredText(result)});
    }
    return table;
}

std::vector<STextTable> DetailTables(const CGLPResults& results)
{
    std::vector<STextTable> tables;
    for (const SDetailBlock* pBlock : PresentBlocks(results))
    {
        const GLPType iFirst = pBlock->types.front();
        STextTable table = ItemTable();
        if (iFirst == Hardware)
            table = HardwareTable(results.at(iFirst), 2);
        else if (GLPCheck(iFirst).iKind != GLPKind::JPLine && iFirst != JPFilter)
            table = ResultTable(results.at(iFirst));
        else
            for (const GLPType iType : pBlock->types)
                if (const auto found = results.find(iType); found != results.end())
                    vAddItems(table, found->second);
        table.sTitle = sFormat("%s (*%d)", pBlock->title, tables.size() + 1);
        table.bBoxed = true;
        tables.push_back(std::move(table));
    }
    return tables;
}

STextTable CGLPPhotTables::ListTable(const CUVUnknownData&) const
{
    STextTable table = ResultTable(m_result);
    if (m_result.m_iJudgement == GLPJudgement::None)
        return table;
    table.rows.emplace_back();
    for (const SGLPItem& item : m_result.m_items)
    {
        table.rows.push_back({"Half the range", {}, item.m_sData});
        table.rows.push_back({"Tolerance", {}, item.m_sScope});
    }
    QStringList closing{m_result.m_sName};
    closing.resize(table.headings.size() - 1);
    table.rows.push_back(closing << m_result.sGetResultText());
    return table;
}

QStringList CGLPPhotTables::Summary() const
{
    // The check of the Japanese Pharmacopoeia gives its judgements in its own table, under accuracy and repeatability.
    return m_result.m_iType == JPPhotAccuracy ? QStringList() : ClosingRow(m_result);
}
