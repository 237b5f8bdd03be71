#include "libs/spectrum/ScanExport.h"

#include "framework/LongWork.h"
#include "libs/spectrum/TextWriter.h"

#include <QBuffer>

#include <algorithm>

namespace
{

/// Reads a spectrum's points one by one, in the direction of the table.
class CColumn
{
public:
    CColumn(const CUVScanData& data, bool bFalling)
        : m_curve(data.Curve()), m_iDecimals(data.iGetYPrecision() + kExportSpareDecimals),
          m_iStep(bFalls(m_curve.x) == bFalling ? 1 : -1), m_iNext(m_iStep > 0 ? 0 : m_curve.iSize() - 1)
    {
    }

    bool bIsDone() const { return m_iNext < 0 || m_iNext >= m_curve.iSize(); }
    double dNextX() const { return m_curve.x[m_iNext]; }

    /// Writes the next value if it lies at this X.
    void vPutAt(CTextWriter& text, double dX)
    {
        if (bIsDone() || (dNextX() != dX && !bIsSameX(dNextX(), dX)))
            return;
        text.vPutFixed(m_curve.y[m_iNext], m_iDecimals);
        m_iNext += m_iStep;
        // A table of many spectra reads from more places at once than the processor follows by itself, and would
        // wait for memory at each of them.
        constexpr int kAhead = 16;
        if (const int iAhead = m_iNext + m_iStep * kAhead; iAhead >= 0 && iAhead < m_curve.iSize())
        {
            __builtin_prefetch(&m_curve.x[iAhead]);
            __builtin_prefetch(&m_curve.y[iAhead]);
        }
    }

private:
    SCurve m_curve;
    int m_iDecimals;
    int m_iStep;
    int m_iNext;
};

std::optional<double> NextX(const std::vector<CColumn>& columns, bool bFalling)
{
    std::optional<double> x;
    for (const CColumn& column : columns)
        if (!column.bIsDone() && (!x || (bFalling ? column.dNextX() > *x : column.dNextX() < *x)))
            x = column.dNextX();
    return x;
}

/// Whether every spectrum has its points at the very X values of the first, which are all finite: then each line
/// holds the next point of every spectrum.
bool bShareX(const CScanDataList& spectra)
{
    const CValueSpan x = spectra.front()->XValues();
    return bAllFinite(x) && std::ranges::all_of(spectra, [&](const CUVScanData* pData) {
               return std::ranges::equal(pData->XValues(), x);
           });
}

/// The lines of the points from iFirst to iEnd of spectra that share their X values.
void vPutRows(CTextWriter& text, const CScanDataList& spectra, int iXDecimals, int iFirst, int iEnd)
{
    struct SCells
    {
        CValueSpan y;
        int iDecimals;
    };
    std::vector<SCells> columns;
    for (const CUVScanData* pData : spectra)
        columns.push_back({pData->YValues(), pData->iGetYPrecision() + kExportSpareDecimals});
    const CValueSpan x = spectra.front()->XValues();
    for (int i = iFirst; i < iEnd; ++i)
    {
        text.vPutFixed(x[i], iXDecimals);
        for (const SCells& column : columns)
        {
            text.vPut('\t');
            text.vPutFixed(column.y[i], column.iDecimals);
            // Many spectra are read from more places at once than the processor follows by itself.
            constexpr int kAhead = 16;
            if (i + kAhead < iEnd)
                __builtin_prefetch(&column.y[i + kAhead]);
        }
        text.vEndLine();
    }
}

/// The lines of spectra that share their X values, made piece by piece on the processor's cores and written in order
/// while the next are made.
void vPutSharedXRows(CTextWriter& text, const CScanDataList& spectra, int iXDecimals)
{
    constexpr int kLinesPerPiece = 512;
    constexpr int kPiecesAhead = 32;
    const int iLines = int(spectra.front()->XValues().size());
    const int iPieces = (iLines + kLinesPerPiece - 1) / kLinesPerPiece;
    std::vector<QByteArray> pieces(static_cast<size_t>(iPieces));
    vInParallelInOrder(
        iPieces, kPiecesAhead,
        [&](qsizetype k) {
            const int iFirst = int(k) * kLinesPerPiece;
            QBuffer piece(&pieces[size_t(k)]);
            piece.open(QIODevice::WriteOnly);
            CTextWriter writer(piece);
            vPutRows(writer, spectra, iXDecimals, iFirst, std::min(iLines, iFirst + kLinesPerPiece));
        },
        [&](qsizetype k) {
            text.vPut(std::string_view(pieces[size_t(k)].data(), size_t(pieces[size_t(k)].size())));
            pieces[size_t(k)] = QByteArray();
        });
}

/// One line for each X at which a spectrum has a point. No value is interpolated: the others' cells stay empty.
void vPutTable(CTextWriter& text, const CScanDataList& spectra, const QStringList& headings)
{
    text.vPut("Data Points\n" + spectra.front()->GetXUnits() + '\t' + headings.join('\t') + '\n');
    int iXDecimals = 0;
    for (const CUVScanData* pData : spectra)
        iXDecimals = std::max(iXDecimals, pData->iGetXPrecision());
    if (bShareX(spectra))
        return vPutSharedXRows(text, spectra, iXDecimals);

    const bool bFalling = bFalls(spectra.front()->XValues());
    std::vector<CColumn> columns;
    for (const CUVScanData* pData : spectra)
        columns.emplace_back(*pData, bFalling);

    for (int iRow = 0; const auto x = NextX(columns, bFalling); ++iRow)
    {
        if (columns.size() > 1)
            vShowProgress(iRow, spectra.front()->iGetNumPts());
        text.vPutFixed(*x, iXDecimals);
        for (CColumn& column : columns)
        {
            text.vPut('\t');
            column.vPutAt(text, *x);
        }
        text.vEndLine();
    }
}

} // namespace

void vWriteASCII(QIODevice& out, AsciiLayout eLayout, const CScanDataList& spectra, const QStringList& headers)
{
    CTextWriter text(out);
    QStringList headings;
    for (qsizetype i = 0; const CUVScanData* pData : spectra)
    {
        vShowProgress(i, std::ssize(spectra));
        text.vPut(headers.value(i++));
        headings << sAsCell(pData->GetNameForGraph()) + " (" + pData->GetYUnits() + ')';
        if (eLayout == AsciiLayout::Type1)
        {
            vPutTable(text, {pData}, {pData->GetYUnits()});
            text.vEndLine();
        }
    }
    if (eLayout == AsciiLayout::Type2 && !spectra.empty())
        vPutTable(text, spectra, headings);
}
