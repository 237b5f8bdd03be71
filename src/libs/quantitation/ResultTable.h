#pragma once

#include "libs/quantitation/PhotTable.h"
#include "libs/quantitation/UVUnknownData.h"

/// Where the results go. Laboratories compare these outputs with older ones, so their small differences are kept.
enum class ResultForm
{
    List,    ///< The screen and the plain print.
    Page,    ///< The printed report.
    RunText, ///< The text that is written beside a data file.
    Export,  ///< Save As, the clipboard and the sheet.
    Record   ///< The data-system link.
};

/// The results of the samples: one row for each measurement, of a blank only the first; on the XY stage followed by
/// the statistics over the points.
class CResultTable final : public CPhotTable
{
public:
    explicit CResultTable(const CUVUnknownData& unknowns);

    QStringList Headings() const override;
    QStringList Cells(const SPhotRow& row) const override { return Cells(row, ResultForm::List); }

    /// For the printed report.
    STextTable Page() const;
    /// One of the three text forms: tab-separated, each line ended by a line feed.
    QString sText(ResultForm form, bool bWithComments) const;

private:
    /// The cells of a row's statistics. A mean that cannot be shown has no judgement.
    struct SStatisticsTexts
    {
        QString sMean;
        QString sSD;
        QString sCV;
        std::optional<QString> judgement;
    };

    QStringList Cells(const SPhotRow& row, ResultForm form) const;
    QString sTextLine(const SPhotRow& row, ResultForm form) const;
    QString sStageLine(const SPhotRow& row) const;
    QStringList StageStatisticsCells(const SPhotRow& row) const;
    QStringList LeadingCells(const SPhotRow& row) const;

    QString sResultText(const SPhotRow& row) const;
    QString sJudgement(double dConc) const;
    QString sJudgementOf(const SPhotRow& row, ResultForm form) const;
    std::optional<SStatisticsTexts> StatisticsOf(const SPhotRow& row, ResultForm form) const;
    SStatisticsTexts ConcStatistics(SStatistics statistics, ResultForm form) const;
    SStatisticsTexts RatioStatistics(SStatistics statistics) const;

    bool bHasConcs() const { return m_settings.m_iResultType == ResultType::Calibration; }
    bool bHasResults() const { return m_settings.m_iResultType != ResultType::None; }
    bool bHasStatistics() const { return bHasResults() && m_settings.m_quant.m_bStatistics; }

    const CUVUnknownData& m_unknowns;
};

/// The weights, solvents, dilutions and factors of the samples, under its title; without rows or headings unless the
/// concentrations are corrected.
STextTable CorrectionTable(const CUVUnknownData& unknowns);
QString sCorrectionText(const CUVUnknownData& unknowns, bool bWithTitle);
