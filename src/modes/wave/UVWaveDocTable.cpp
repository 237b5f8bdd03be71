// The wavelength data table, as text and on paper.

#include "libs/graph/Strip.h"
#include "modes/wave/Strings.h"
#include "modes/wave/UVWaveDoc.h"
#include "tools/DataListing.h"

#include <QPainter>

namespace
{
constexpr int kCellsPerBand = 4;

/// One ruled row of a band: the name, in the room that a full band leaves, and the cells.
void vPrintRow(const CStrip& strip, const QRect& row, const QString& sName, const QStringList& cells, int iCellWidth)
{
    QPainter& painter = strip.Painter();
    const int iInset = strip.iTextWidth("x") / 2;
    QRect box(row.topLeft(), QSize(row.width() - kCellsPerBand * iCellWidth, row.height()));
    const auto vPrintBox = [&](const QString& sText, Qt::Alignment alignment) {
        const QRect room = box.adjusted(iInset, 0, -iInset, 0);
        painter.drawRect(box);
        strip.vDrawText(room, strip.sElided(sText, room.width()), alignment);
        box = QRect(box.left() + box.width(), box.top(), iCellWidth, box.height());
    };

    painter.save();
    painter.setPen(QPen(Qt::black, 2));
    vPrintBox(sName, Qt::AlignLeft);
    for (const QString& sCell : cells)
        vPrintBox(sCell, Qt::AlignRight);
    painter.restore();
}
} // namespace

QString CUVWaveDoc::GetDataTableText(bool bTitle) const
{
    const STextTable table = SpecifiedValuesTable(*this, m_SpecifySpec);
    QString sText = bTitle ? IDS_WAVELENGTH_DATA_TABLE.sText() + '\n' : QString();
    sText += table.headings.join('\t') + '\t';
    // The apostrophe keeps a spreadsheet from converting the name.
    for (QStringList row : table.rows)
    {
        row.front() = sAsCell(row.front());
        sText += "\n'" + row.join('\t');
    }
    return sText + '\n';
}

void CUVWaveDoc::vPrintDataTable(CStrip& strip) const
{
    const STextTable table = SpecifiedValuesTable(*this, m_SpecifySpec);
    std::vector<QStringList> lines = table.rows;
    lines.insert(lines.begin(), table.headings);

    int iWidest = 0;
    for (const QStringList& line : lines)
        for (const QString& sCell : line.mid(1))
            iWidest = std::max(iWidest, strip.iTextWidth(sCell + "xx"));
    const int iCellWidth = std::min(iWidest, strip.iWidth() / (kCellsPerBand + 1));

    // A row is half as high again as a line of text, which leaves room for its rules.
    const auto iLinesFor = [](int iRows) { return (iRows * 3 + 1) / 2; };
    const auto iRowsIn = [](int iLines) { return (2 * iLines - 1) / 3; };
    // A band that breaks leaves at least so many spectra for the next page, under its row of wavelengths again.
    constexpr int kLastRows = 2;
    const int iSpectra = static_cast<int>(table.rows.size());
    strip.vKeepTogether(1 + iLinesFor(std::min(iSpectra, 1) + 1));
    strip.vHeading(IDS_WAVELENGTH_DATA_TABLE);

    for (int iFirst = 1; iFirst == 1 || iFirst < table.headings.size(); iFirst += kCellsPerBand)
    {
        for (int iDone = 0;;)
        {
            const int iLeft = iSpectra - iDone;
            int iRows = std::min(iLeft, iRowsIn(strip.iLinesLeft()) - 1);
            if (iRows < iLeft)
                iRows = std::min(iRows, iLeft - kLastRows);
            const bool bAtTop = strip.iLinesLeft() == strip.iLinesPerPage();
            if (iRows < std::min(iLeft, 1) && !bAtTop)
            {
                strip.vNewPage();
                continue;
            }
            iRows = std::max(iRows, std::min(iLeft, 1));
            if (const std::optional<QRect> band = strip.Take(iLinesFor(iRows + 1)))
            {
                QRect row(band->topLeft(), QSize(band->width(), band->height() / (iRows + 1)));
                vPrintRow(strip, row, lines.front().front(), lines.front().mid(iFirst, kCellsPerBand), iCellWidth);
                for (int i = iDone; i < iDone + iRows; ++i)
                {
                    row.translate(0, row.height());
                    vPrintRow(strip, row, lines[i + 1].front(), lines[i + 1].mid(iFirst, kCellsPerBand), iCellWidth);
                }
            }
            if ((iDone += iRows) >= iSpectra)
                break;
        }
        strip.vSkip();
    }
}
