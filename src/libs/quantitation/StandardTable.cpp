#include "libs/quantitation/StandardTable.h"

#include "framework/Numbers.h"
#include "libs/quantitation/Strings.h"
#include "libs/spectrum/ScanReport.h"
#include "libs/utility/NumberText.h"

namespace
{
constexpr int kRelDiffDecimals = 2;
constexpr int kTDecimals = 3;
} // namespace

CStandardTable::CStandardTable(const CUVStandardData& standards) : CPhotTable(standards), m_standards(standards)
{
    for (int iStandard = 0; iStandard < standards.iGetNumSamp(); ++iStandard)
        for (int iRep = 0; iRep < standards.iGetNumMeasurements(); ++iRep)
            m_rows.push_back({iStandard, iRep});
}

QStringList CStandardTable::Headings() const
{
    return QStringList{IDS_STD_NO_NAME} << MeasurementHeadings(true) << sConcHeading() << IDS_DIFF << IDS_RD
                                        << IDS_T_STATISTIC;
}

QStringList CStandardTable::Cells(const SPhotRow& row) const
{
    const SPhotSample& standard = m_standards.Sample(row.iSample);
    QStringList cells{row.iIndex == 0 ? sFormat("%d %s", row.iSample + 1, sAsCell(standard.m_sName)) : QString()};
    cells << MeasurementCells(row, true) << m_settings.sFormatConc(standard.m_dConc);

    if (row.iIndex + 1 == m_standards.iGetNumMeasurements() && m_standards.bIsSampleMeasured(row.iSample))
    {
        const SStandardCheck& check = m_standards.Check(row.iSample);
        cells << (bIsValidDouble(check.dDiff) ? m_settings.sFormatConc(check.dDiff) : QString());
        // In per cent of the entered concentration, and the difference in its standard deviations.
        cells << (bIsValidDouble(check.dRelDiff) ? UVDATASTREX(check.dRelDiff, kRelDiffDecimals) + " %" : QString());
        cells << (bIsValidDouble(check.dTStat) ? UVDATASTREX(check.dTStat, kTDecimals) : QString());
    }
    return cells;
}

QString CStandardTable::sText(bool bWithComments) const
{
    QString sText = Headings().join('\t') + '\n';
    for (const SPhotRow& row : m_rows)
    {
        sText += Cells(row).join('\t') + '\n';
        if (bWithComments)
            sText += sCommentLine(m_standards.Sample(row.iSample).m_sComment);
    }
    return sText;
}
