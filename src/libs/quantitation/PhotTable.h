#pragma once

#include "libs/graph/TextTable.h"
#include "libs/quantitation/UVPhotometryData.h"

/// One line of a table of standards or results.
struct SPhotRow
{
    static constexpr int kNone = -1;

    int iSample = kNone; ///< kNone in the statistics over all samples on the stage.
    int iIndex = kNone;  ///< The replicate or the point; kNone in a line of statistics.
    int iStatistic = 0;  ///< Which of such lines.

    bool bIsMeasurement() const { return iIndex != kNone; }
    bool operator==(const SPhotRow&) const = default;
};

/// The rows of a series, from which the screen, the texts and the pages are rendered. It looks at the data, and is
/// made anew when samples come or go.
class CPhotTable
{
public:
    virtual ~CPhotTable() = default;

    const std::vector<SPhotRow>& Rows() const { return m_rows; }
    virtual QStringList Headings() const = 0;
    /// A row as the list shows it. Empty cells at its end may be left out.
    virtual QStringList Cells(const SPhotRow& row) const = 0;
    /// The columns that are read from the left.
    virtual std::vector<int> LeftColumns() const { return {0}; }
    /// The autosampler's vial that a measurement was drawn from, from 1; 0 for none, and for a row of statistics.
    int iVial(const SPhotRow& row) const
    {
        return row.bIsMeasurement() ? m_series.Measurement(row.iSample, row.iIndex).m_iVial : 0;
    }

    /// The whole list.
    STextTable Listed() const;

protected:
    explicit CPhotTable(const CUVPhotometryData& series) : m_series(series), m_settings(series.Settings()) {}

    STextTable Rendered(const std::function<QStringList(const SPhotRow&)>& cells) const;

    // The columns that both tables have after the name: the replicate, the readings, and the value where that is
    // not the only reading.

    bool bHasReplicateColumn() const { return !m_settings.bIsOnStage() && m_series.iGetNumMeasurements() > 1; }
    QStringList MeasurementHeadings(bool bCalibrated) const;
    QStringList MeasurementCells(const SPhotRow& row, bool bCalibrated) const;
    QString sConcHeading() const;

    static QString sCommentLine(const QString& sComment);

    const CUVPhotometryData& m_series;
    const SPhotSettings& m_settings;
    std::vector<SPhotRow> m_rows;

private:
    bool bHasValueColumn(bool bCalibrated) const;
};
