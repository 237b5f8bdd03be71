// The printed reports and the exports of a collection.

#include "framework/File.h"
#include "framework/LongWork.h"
#include "libs/graph/Strip.h"
#include "libs/spectrum/ScanReport.h"
#include "libs/spectrum/ScanTables.h"
#include "libs/spectrum/Strings.h"
#include "libs/spectrum/UVSpectrumVector.h"

#include <QPainter>

#include <algorithm>

namespace
{

/// The labelled values that a landscape page has room for: no tables, and no empty ones.
std::vector<QStringList> LandscapeFields(const CUVScanData& data, const QString& sMeasurementType)
{
    const CMethodReportParam& items = data.ReportParam();
    std::vector tables{SampleFields(data, items.m_bRunDate)};
    if (items.m_bInstrumentBlock)
        tables.insert(tables.end(), {InstrumentFields(data), ConditionFields(data, sMeasurementType)});
    if (items.m_bAccessory)
        tables.push_back(AccessoryFields(data));

    std::vector<QStringList> fields;
    for (const STextTable& table : tables)
        std::ranges::copy_if(table.rows, std::back_inserter(fields),
                             [](const QStringList& row) { return !row.value(1).isEmpty(); });
    if (bReportsProcessing(data))
        for (const CStepPtr& pStep : data.ProcessList())
            fields.push_back({"Processing", pStep->GetSaveText()});
    return fields;
}

/// The results that the report items ask for of the curves on the page, as the portrait pages print them: the
/// kinetics of the time courses, one row for each.
CScanReport LandscapeResults(const CScanDataList& visible)
{
    if (!visible.front()->ReportParam().m_bKinetics)
        return {};
    CScanDataList courses;
    std::ranges::copy_if(visible, std::back_inserter(courses),
                         [](const CUVScanData* pData) { return pData->bIsTimeScan() && !pData->bIsDerivative(); });
    return courses.empty() ? CScanReport{} : CScanReport{KineticsBlock(courses)};
}

/// A gap, the title, the headings and the rows of each block.
int iLinesOf(const CScanReport& blocks)
{
    int iLines = 0;
    for (const SReportBlock& block : blocks)
        iLines += 1 + !block.sTitle.isEmpty() + !block.headings.isEmpty() + int(block.rows.size());
    return iLines;
}

} // namespace

void CUVSpectrumVector::vPrintReports(CStrip& strip, const CScanDataList& spectra) const
{
    if (const CScanDataList rows = CellRows(spectra); !rows.empty())
        vPrintReport(strip, MultiCellReport(rows));
    else
        vInTurn(spectra, [&](const CUVScanData* pData) { vPrintReport(strip, Report(*pData)); });
}

void CUVSpectrumVector::vPrintLandscape(CStrip& strip)
{
    const CFirstVisibleOnly drawn(*this, kMostLandscapeSpectra);
    const CScanDataList visible = VisibleData();
    if (visible.empty())
        return;

    constexpr int kColumns = 3;
    const CUVScanData& first = *visible.front();
    const std::vector<QStringList> fields = LandscapeFields(first, sMeasurementType());
    const int iFields = static_cast<int>(fields.size());
    const CScanReport results = LandscapeResults(visible);
    // The fields are those of the first spectrum alone, which an overlay must say.
    const QString sHeading =
        visible.size() < 2 ? QString()
                           : IDS_FIRST_OF_SHOWN.Format(first.m_sFileName.isEmpty()
                                                           ? first.GetNameForGraph()
                                                           : first.GetNameForGraph() + " (" + first.m_sFileName + ')',
                                                       visible.size());
    const int iTextLines = !sHeading.isEmpty() + iLinesOf(results);
    // The fields have half of the page, however long the history of the spectrum is, and the results all they
    // need, so long as a third of the page is left for the graph.
    const int iRows = std::clamp(std::min((iFields + kColumns - 1) / kColumns, strip.iLinesLeft() / 2), 0,
                                 std::max(0, strip.iLinesLeft() * 2 / 3 - iTextLines));

    // A line between the graph and the fields, and one between them and the page number.
    if (const auto area = strip.Take(strip.iLinesLeft() - iRows - iTextLines - 2))
        DrawAll(strip.Painter(), *area, strip.Font(), visible.size() > 1);
    strip.vSkip();
    if (!sHeading.isEmpty())
        strip.vHeading(sHeading);

    const int iColumnWidth = strip.iWidth() / kColumns;
    int iLabelWidth = 0;
    for (const QStringList& field : fields)
        iLabelWidth = std::max(iLabelWidth, strip.iTextWidth(field[0] + ":  "));
    iLabelWidth = std::min(iLabelWidth, iColumnWidth / 2);
    const auto vDrawFitted = [&](const QRect& rect, const QString& sText) {
        strip.vDrawText(rect, strip.sElided(sText, rect.width()));
    };
    strip.vTakeEach(iRows, [&](int iRow, const QRect& line) {
        for (int iColumn = 0; iColumn < kColumns && iColumn * iRows + iRow < iFields; ++iColumn)
        {
            const QStringList& field = fields[iColumn * iRows + iRow];
            const QRect cell(line.left() + iColumn * iColumnWidth, line.top(), iColumnWidth, line.height());
            vDrawFitted(cell.adjusted(0, 0, iLabelWidth - iColumnWidth, 0), field[0] + ':');
            vDrawFitted(cell.adjusted(iLabelWidth, 0, -strip.iLineHeight(), 0), sAsCell(field[1]));
        }
    });
    vPrintReport(strip, results);
}

void CUVSpectrumVector::vSaveJCAMP(const QString& sPath) const
{
    vWriteFile(sPath, [&](QIODevice& out) { vWriteJCAMP(out, AllData(), sBaseName(sPath)); });
}

void CUVSpectrumVector::vSaveASCII(const QString& sPath, AsciiLayout eLayout) const
{
    QStringList headers;
    vInTurn(AllData(), [&](const CUVScanData* pData) {
        headers << sReportText(pData->Report(ModeResults(*pData), false, sMeasurementType()), ReportText::Plain);
    });
    vWriteFile(sPath, [&](QIODevice& out) { vWriteASCII(out, eLayout, AllData(), headers); });
}
