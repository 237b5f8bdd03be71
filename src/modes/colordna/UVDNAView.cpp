#include "modes/colordna/UVDNAView.h"

#include "app/Vantrel.h"
#include "modes/colordna/Strings.h"
#include "modes/colordna/UVDNADoc.h"
#include "modes/scan/ScanRecord.h"

#include <numeric>

CUVDNAView::CUVDNAView() : CResultView(theApp().m_bDNACalcWarning) {}

CUVDNADoc& CUVDNAView::Document() const
{
    return static_cast<CUVDNADoc&>(Spectra());
}

CResultRows CUVDNAView::Results(const CScanDataList& spectra) const
{
    CResultRows rows(ResultUse::Screen);
    STextTable& table = rows.m_table;
    table.leftColumns = {0};
    for (const CUVScanData* pData : spectra)
    {
        const CUVDNAData dna = Document().DNAData(*pData);
        QStringList& row = table.rows.emplace_back(sAsCell(pData->GetNameForGraph()));
        table.headings = {"Sample"};
        for (const CUVDNAData::SResult& result : dna.Results())
        {
            table.headings << result.sTitle;
            row << result.sText;
        }

        // One warning is enough: that of the first spectrum which is refused.
        if (const auto status = dna.GetStatus(); status != CUVDNAData::Status::Good && rows.m_warnings.isEmpty())
            rows.m_warnings << (status == CUVDNAData::Status::WrongDataMode ? IDS_DNA_DATA_MODE
                                                                            : IDS_DNA_WAVELENGTH_MISSING);
    }
    return rows;
}

CResultRows CUVDNAView::ShownResults()
{
    CResultRows rows = Results(Spectra().VisibleData());
    // On screen every cell starts at the left of its column, names and numbers alike.
    auto& left = rows.m_table.leftColumns;
    left.resize(rows.m_table.headings.size());
    std::iota(left.begin(), left.end(), 0);
    return rows;
}

std::vector<STextTable> CUVDNAView::Tables() const
{
    STextTable table = Results(Spectra().AllData()).m_table;
    if (Spectra().VisibleData().empty())
        table.headings.clear();
    return {table};
}

QString CUVDNAView::sGetText() const
{
    const STextTable table = Tables().front();
    QStringList lines{table.headings.isEmpty() ? QString() : table.headings.join('\t') + '\t'};
    for (const QStringList& row : table.rows)
        lines << row.join('\t');
    return lines.join('\n');
}

void CUVDNAView::vWriteReportData(CDDEReportArray& array)
{
    vWriteScanRecords(array, Document(), ReportMode::DNA, IDS_DNA_MEASUREMENT,
                      [this](CDDEReport& record, const CUVScanData& data) {
                          const CUVDNAData dna = Document().DNAData(data);
                          for (const auto& results : {dna.Conditions(), dna.Results()})
                              for (const CUVDNAData::SResult& result : results)
                                  if (!result.sItem.isEmpty())
                                      record[result.sItem] = result.sText;
                      });
}
