#include "glp/UVGLPView.h"

#include "modes/scan/ScanFrame.h"

#include <QTimer>

namespace
{
/// Unlike the line of headings, a row ends with a tab.
QString sGetTableText(const std::vector<STextTable>& tables)
{
    STextTable table = tables.empty() ? STextTable() : tables.front();
    const int iColumns = table.iColumnCount();
    for (QStringList& row : table.rows)
        row.resize(iColumns + 1);
    return table.sText();
}
} // namespace

QString CUVGLPView::sGetText() const
{
    return sGetTableText(Tables());
}

void CUVGLPView::vFill()
{
    const CGLPResult* pResult = dynamic_cast<const CGLPResultSource&>(Spectra()).pGetGLPResult();
    vShowTable(pResult && !Spectra().bIsOverlay() ? ResultTable(*pResult, true) : STextTable());

    // Not at once: the document is going through its views, and this one would be destroyed.
    if (auto* pFrame = dynamic_cast<CScanFrame*>(GetParentFrame()); pFrame && Spectra().bIsOverlay())
        QTimer::singleShot(0, pFrame, [pFrame] { pFrame->bChoosePane(std::nullopt); });
}

QString CUVGLPHardInitView::sGetText() const
{
    return sGetTableText(Tables());
}

void CUVGLPHardInitView::OnUpdate(CView*, int)
{
    vShowTable(pResult() ? ResultTable(*pResult()) : STextTable());
}

void CUVGLPHardInitView::vPrintBody(CStrip& strip, bool bReport) const
{
    STextTable table = Tables().front();
    if (bReport && pResult())
    {
        // The check's name and judgement head the rows, which stand indented in the column after the name.
        const int iColumns = table.iColumnCount();
        QStringList head{pResult()->m_sName};
        head.resize(iColumns + 1);
        head[std::min(2, iColumns)] = pResult()->sGetResultText();
        for (QStringList& row : table.rows)
            row.prepend(QString());
        table.rows.insert(table.rows.begin(), head);
        table.headings.clear();
        for (int& iColumn : table.leftColumns)
            ++iColumn;
        table.leftColumns.insert(table.leftColumns.begin(), 0);
    }
    strip.vKeepTogether(int(table.rows.size()) + 1);
    strip.vTable(table);
}
