#pragma once

#include "libs/quantitation/PhotTable.h"
#include "libs/quantitation/UVStandardData.h"

/// One row for each replicate of each standard. The last one of a standard says how it agrees with the curve.
class CStandardTable final : public CPhotTable
{
public:
    explicit CStandardTable(const CUVStandardData& standards);

    QStringList Headings() const override;
    QStringList Cells(const SPhotRow& row) const override;

    /// Tab-separated, each line ended by a line feed.
    QString sText(bool bWithComments) const;

private:
    const CUVStandardData& m_standards;
};
