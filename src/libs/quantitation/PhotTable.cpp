#include "libs/quantitation/PhotTable.h"

#include "libs/quantitation/Strings.h"
#include "libs/spectrum/ScanReport.h"

STextTable CPhotTable::Listed() const
{
    return Rendered([this](const SPhotRow& row) { return Cells(row); });
}

STextTable CPhotTable::Rendered(const std::function<QStringList(const SPhotRow&)>& cells) const
{
    STextTable table{.headings = Headings(), .leftColumns = LeftColumns()};
    std::ranges::transform(m_rows, std::back_inserter(table.rows), cells);
    return table;
}

bool CPhotTable::bHasValueColumn(bool bCalibrated) const
{
    return m_settings.m_quant.bScans() || (bCalibrated && m_settings.m_quant.m_wavelengths.size() > 1);
}

QStringList CPhotTable::MeasurementHeadings(bool bCalibrated) const
{
    QStringList headings;
    if (bHasReplicateColumn())
        headings << IDS_REP;
    if (!m_settings.m_quant.bScans())
        for (const double dWavelength : m_settings.m_quant.m_wavelengths)
            headings << sFormat("%1(%2)", m_settings.GetYUnits(), m_settings.sFormatWavelength(dWavelength));
    if (bHasValueColumn(bCalibrated))
        headings << m_settings.sValueName();
    return headings;
}

QStringList CPhotTable::MeasurementCells(const SPhotRow& row, bool bCalibrated) const
{
    const SPhotMeasurement& measurement = m_series.Measurement(row.iSample, row.iIndex);
    const QString sValue =
        measurement.bIsMeasured() ? m_settings.sFormatValue(m_series.dGetValue(row.iSample, row.iIndex)) : QString();

    QStringList cells;
    if (bHasReplicateColumn())
        cells << QString::number(row.iIndex + 1);
    const int iWavelengths =
        m_settings.m_quant.bScans() ? 0 : static_cast<int>(m_settings.m_quant.m_wavelengths.size());
    for (int iWavelength = 0; iWavelength < iWavelengths; ++iWavelength)
    {
        if (measurement.bIsMeasured() && !measurement.m_bManual)
            cells << m_settings.sFormatValue(m_series.dGetAbs(row.iSample, row.iIndex, iWavelength));
        else
            cells << (iWavelengths == 1 ? sValue : QString());
    }
    if (bHasValueColumn(bCalibrated))
        cells << sValue;
    return cells;
}

QString CPhotTable::sConcHeading() const
{
    return sFormat("%1(%2)", IDS_CONC, m_settings.m_quant.m_sConcUnit);
}

QString CPhotTable::sCommentLine(const QString& sComment)
{
    return sFormat("%1:\t%2\n", IDS_COMMENT, sAsCell(sComment));
}
