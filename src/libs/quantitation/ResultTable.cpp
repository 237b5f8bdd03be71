#include "libs/quantitation/ResultTable.h"

#include "framework/Numbers.h"
#include "libs/quantitation/Strings.h"
#include "libs/spectrum/ScanReport.h"
#include "libs/utility/NumberText.h"

namespace
{
constexpr int kStatisticsDecimals = 5;

constexpr std::array kStageStatistics{
    std::pair{IDS_STAGE_AVERAGE, &SDistribution::dAverage}, std::pair{IDS_STAGE_MAX, &SDistribution::dMax},
    std::pair{IDS_STAGE_MIN, &SDistribution::dMin}, std::pair{IDS_STAGE_RANGE, &SDistribution::dRange},
    std::pair{IDS_STAGE_THREE_SIGMA, &SDistribution::dThreeSigma}};

QString sEachWithTab(const QStringList& cells)
{
    return cells.join('\t') + '\t';
}
} // namespace

CResultTable::CResultTable(const CUVUnknownData& unknowns) : CPhotTable(unknowns), m_unknowns(unknowns)
{
    const auto addStageStatistics = [this](StageStatistics iUnit, int iSample) {
        if (m_settings.bIsOnStage() && m_settings.m_iStageStatistics == iUnit)
            for (int iStatistic = 0; iStatistic < std::ssize(kStageStatistics); ++iStatistic)
                m_rows.push_back({iSample, SPhotRow::kNone, iStatistic});
    };
    for (int iSample = 0; iSample < unknowns.iGetNumSamp(); ++iSample)
    {
        const bool bFirstOnly = unknowns.Sample(iSample).bIsBlank() && !m_settings.bIsOnStage();
        for (int iIndex = 0; iIndex < (bFirstOnly ? 1 : unknowns.iGetNumMeasurements()); ++iIndex)
            m_rows.push_back({iSample, iIndex});
        addStageStatistics(StageStatistics::EachSample, iSample);
    }
    if (!m_rows.empty())
        addStageStatistics(StageStatistics::AllSamples, SPhotRow::kNone);
}

QStringList CResultTable::Headings() const
{
    QStringList headings{IDS_SAMP_NO_NAME};
    if (m_settings.bIsOnStage())
        headings << IDS_X_COORDINATE << IDS_Y_COORDINATE;
    headings << MeasurementHeadings(bHasConcs());
    if (bHasResults())
        headings << (bHasConcs() ? sConcHeading() : IDS_RATIO_COLUMN);
    if (bHasStatistics())
        headings << (bHasConcs() ? IDS_AVG_CONC : IDS_AVG_RATIO).sText() + " [SD][CV] (%)";
    return headings;
}

QStringList CResultTable::LeadingCells(const SPhotRow& row) const
{
    QStringList cells{row.iIndex == 0 ? m_unknowns.sGetUnkSampName(row.iSample) : QString()};
    if (m_settings.bIsOnStage())
        cells << sFixed(m_settings.m_coords[row.iIndex].x, 1) << sFixed(m_settings.m_coords[row.iIndex].y, 1);
    return cells << MeasurementCells(row, bHasConcs());
}

QStringList CResultTable::StageStatisticsCells(const SPhotRow& row) const
{
    const auto& [label, pFigure] = kStageStatistics.at(row.iStatistic);
    const auto sample = row.iSample == SPhotRow::kNone ? std::nullopt : std::optional(row.iSample);
    QStringList cells{{}, {}, label};
    if (!sample || m_unknowns.bIsMeasured(*sample, 0))
        for (int iWavelength = 0; iWavelength < std::ssize(m_settings.m_quant.m_wavelengths); ++iWavelength)
            cells << m_settings.sFormatValue(m_unknowns.Distribution(sample, iWavelength).*pFigure);
    return cells;
}

QString CResultTable::sResultText(const SPhotRow& row) const
{
    if (!m_unknowns.bIsMeasured(row.iSample, row.iIndex))
        return {};
    const double dResult = m_unknowns.dGetResult(row.iSample, row.iIndex);
    if (!bHasConcs())
        return sValueText(dResult);
    return bIsPrintableValue(dResult) ? m_settings.sFormatConc(dResult) : IDS_NO_VALUE;
}

QString CResultTable::sJudgement(double dConc) const
{
    if (dConc > m_settings.m_quant.m_dHiLimit)
        return ' ' + IDS_HIGH.sText();
    return dConc < m_settings.m_quant.m_dLoLimit ? ' ' + IDS_LOW.sText() : QString();
}

QString CResultTable::sJudgementOf(const SPhotRow& row, ResultForm form) const
{
    const double dConc = m_unknowns.dGetResult(row.iSample, row.iIndex);
    const bool bJudgesBlanks =
        m_settings.bUsesSampleTable() && (form == ResultForm::List || form == ResultForm::RunText);
    const bool bJudged = bHasConcs() && m_unknowns.iGetNumRep() == 1 && bIsPrintableValue(dConc) &&
                         (bJudgesBlanks || !m_unknowns.Sample(row.iSample).bIsBlank());
    return bJudged ? sJudgement(dConc) : QString();
}

std::optional<CResultTable::SStatisticsTexts> CResultTable::StatisticsOf(const SPhotRow& row, ResultForm form) const
{
    const std::optional<SStatistics> statistics = m_unknowns.Statistics(row.iSample);
    if (!statistics || row.iIndex + 1 != m_unknowns.iGetNumRep())
        return {};
    return bHasConcs() ? ConcStatistics(*statistics, form) : RatioStatistics(*statistics);
}

CResultTable::SStatisticsTexts CResultTable::ConcStatistics(SStatistics statistics, ResultForm form) const
{
    const auto [dMean, dSD] = statistics;
    if (!bIsPrintableValue(dMean))
        return {IDS_NO_VALUE, IDS_NO_VALUE, IDS_NO_VALUE};

    // Rounded once, so that every form shows the same figure: a rounding to more decimals first could carry a half
    // into the last one. The CV is that of the figure shown, so that a reader can check it.
    const double dShownMean = dRoundDigits(dMean, m_settings.m_quant.m_iConcPrecision);
    const QString sMean = m_settings.sFormatConc(dShownMean);
    if (!(form == ResultForm::Record ? bIsValidDouble(dSD) : bIsPrintableValue(dSD)))
        return {sMean, IDS_NO_VALUE, IDS_NO_VALUE, sJudgement(dMean)};

    // The SD goes into the CV to five decimals, unless they would show a spread that there is as none.
    const double dRoundedSD = dRoundDigits(dSD, kStatisticsDecimals);
    const double dCV = CUVUnknownData::dCalcCV(dShownMean, dRoundedSD == 0 ? dSD : dRoundedSD);
    return {sMean, sValueText(dSD), sValueText(dCV), sJudgement(dShownMean)};
}

CResultTable::SStatisticsTexts CResultTable::RatioStatistics(SStatistics statistics) const
{
    const auto [dMean, dSD] = statistics;
    // Rounded once, to the decimals of the readings that it is a ratio of, and the same in every form: a ratio has no
    // concentration, so the concentration's decimals, which its settings do not show, have no say in it.
    const QString sMean = bIsValidDouble(dMean) ? m_settings.sFormatValue(dMean) : IDS_NO_VALUE.sText();
    return {sMean, sValueText(dSD), sValueText(CUVUnknownData::dCalcCV(dMean, dSD))};
}

QStringList CResultTable::Cells(const SPhotRow& row, ResultForm form) const
{
    if (!row.bIsMeasurement())
        return StageStatisticsCells(row);
    QStringList cells = LeadingCells(row);
    if (bHasResults())
        cells << sResultText(row) + sJudgementOf(row, form);
    if (const auto texts = StatisticsOf(row, form))
        cells << sFormat("%1 [%2][%3]%4", texts->sMean, texts->sSD, texts->sCV, texts->judgement.value_or(""));
    return cells;
}

STextTable CResultTable::Page() const
{
    return Rendered([this](const SPhotRow& row) { return Cells(row, ResultForm::Page); });
}

QString CResultTable::sStageLine(const SPhotRow& row) const
{
    if (!row.bIsMeasurement())
        return StageStatisticsCells(row).join('\t');
    const QStringList cells = LeadingCells(row);
    return m_unknowns.bIsMeasured(row.iSample, row.iIndex) ? cells.join('\t') : sEachWithTab(cells.first(3));
}

QString CResultTable::sTextLine(const SPhotRow& row, ResultForm form) const
{
    const QStringList leading = LeadingCells(row);
    if (!bHasResults())
        return m_settings.m_quant.bScans() ? leading.join('\t') : sEachWithTab(leading);

    const bool bMeasured = m_unknowns.bIsMeasured(row.iSample, row.iIndex);
    const bool bPrintable = bIsPrintableValue(m_unknowns.dGetResult(row.iSample, row.iIndex));
    const bool bRecord = form == ResultForm::Record;
    QString sLine = sEachWithTab(leading) + sResultText(row) + (bRecord && bHasConcs() && bPrintable ? " \t" : "\t");

    // The statistics need the judgement's cell before them, however empty it is.
    const bool bSparesJudgement = !bMeasured || (form == ResultForm::RunText && bPrintable && bHasReplicateColumn());
    if (bHasConcs() && (bRecord || bHasStatistics() || !bSparesJudgement))
        sLine += sJudgementOf(row, form) + '\t';

    if (const auto texts = StatisticsOf(row, form))
    {
        sLine += QStringList{texts->sMean, texts->sSD, texts->sCV}.join('\t');
        if (texts->judgement)
            sLine += '\t' + *texts->judgement + (bRecord ? "" : "\t");
        else if (texts->sSD != IDS_NO_VALUE.sText())
            sLine += '\t';
    }
    return sLine;
}

QString CResultTable::sText(ResultForm form, bool bWithComments) const
{
    QStringList headings = Headings();
    if (bHasStatistics())
    {
        headings.removeLast();
        headings << (bHasConcs() ? QStringList{{}, IDS_AVG_CONC} : QStringList{IDS_AVG_RATIO}) << "[SD]"
                 << "[CV](%)";
    }

    QString sText = headings.join('\t') + '\n';
    for (const SPhotRow& row : m_rows)
    {
        sText += (m_settings.bIsOnStage() ? sStageLine(row) : sTextLine(row, form)) + '\n';
        if (!bWithComments || !row.bIsMeasurement())
            continue;
        const QString sComment = sAsCell(m_unknowns.GetComment(row.iSample));
        sText += m_settings.bIsOnStage() ? sFormat("%1:%2\n", IDS_COMMENT, sComment) : sCommentLine(sComment);
    }
    return sText;
}

STextTable CorrectionTable(const CUVUnknownData& unknowns)
{
    constexpr int kDigits = 6;
    const SPhotSettings& settings = unknowns.Settings();
    if (!settings.bCorrectsConc())
        return {};

    STextTable table{.sTitle = IDS_CONC_CORRECTION_FACTOR,
                     .headings = {IDS_SAMP_NO_NAME, sFormat("%1(%2)", IDS_WEIGHT, settings.m_sWeightUnit),
                                  sFormat("%1(%2)", IDS_SOLVENT, settings.m_sSolventUnit), IDS_DILUTION,
                                  IDS_CORRECTION_FACTOR},
                     .leftColumns = {0}};
    for (int iSample = 0; iSample < unknowns.iGetNumSamp(); ++iSample)
    {
        const SPhotSample& sample = unknowns.Sample(iSample);
        if (sample.bIsBlank())
            continue;
        QStringList& cells = table.rows.emplace_back(unknowns.sGetUnkSampName(iSample));
        for (const double dFactor :
             {sample.m_dWeightSetting, sample.m_dSolvent, sample.m_dDilutionRatio, sample.m_dRevisionCoef})
            cells << UVDATASTREX2(dFactor, kDigits);
    }
    return table;
}

QString sCorrectionText(const CUVUnknownData& unknowns, bool bWithTitle)
{
    const STextTable table = CorrectionTable(unknowns);
    if (table.headings.isEmpty())
        return {};
    QString sText = (bWithTitle ? table.sTitle + '\n' : QString()) + table.headings.join('\t') + '\n';
    for (const QStringList& cells : table.rows)
        sText += sEachWithTab(cells) + '\n';
    return sText;
}
