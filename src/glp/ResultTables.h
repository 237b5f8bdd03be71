#pragma once

// The tables in which results are shown, copied and printed. They place the texts of the results and judge nothing.

#include "libs/graph/TextTable.h"
#include "libs/method/validation/GLPResult.h"
#include "libs/quantitation/PhotCheckResult.h"

using CGLPResults = std::map<GLPType, CGLPResult>;

/// A photometric check that was read from spectra has a layout of its own beneath them.
STextTable ResultTable(const CGLPResult& result, bool bScanLayout = false);

/// One line for each check, or for each block or band of it, with the time at which it was measured. A check with a
/// table among the details refers to it.
STextTable SummaryTable(const CGLPResults& results);
inline constexpr int kSummaryFileColumn = 3;

/// The tables that the summary's footnotes refer to, each titled with its number.
std::vector<STextTable> DetailTables(const CGLPResults& results);

/// A photometric check in the sample list and its reports.
class CGLPPhotTables final : public CPhotCheckResult
{
public:
    explicit CGLPPhotTables(CGLPResult result) : m_result(std::move(result)) {}

    STextTable ListTable(const CUVUnknownData& unknowns) const override;
    STextTable ReportTable(const CUVUnknownData&) const override { return ResultTable(m_result); }
    QStringList Summary() const override;
    QString sGetOptionName() const override { return m_result.m_sOptionName; }

    const CGLPResult m_result;
};
