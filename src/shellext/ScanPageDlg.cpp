#include "shellext/ScanPageDlg.h"

#include "framework/Form.h"

#include <QHeaderView>
#include <QTreeWidget>

CScanPageDlg::CScanPageDlg(const QString& sPath) : CSamplePage("Scan", ReadSamples(sPath)), m_pList(new QTreeWidget)
{
    m_pList->setHeaderLabels({"Parameter", "Value"});
    m_pList->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_pList->header()->setSectionsMovable(false);
    m_pList->setRootIsDecorated(false);
    m_pList->setAlternatingRowColors(true);
    m_pList->setMinimumSize(88 * fontMetrics().averageCharWidth(), 28 * fontMetrics().lineSpacing());
    Form().Add(m_pList, 1);

    vInitPage();
}

void CScanPageDlg::vShowSample(const SFileSample& sample)
{
    m_pList->clear();
    for (const SConditionRow& row : sample.rows)
    {
        auto* pItem = new QTreeWidgetItem(m_pList, {row.sLabel, row.sValue});
        pItem->setToolTip(1, row.sValue.toHtmlEscaped());
    }
}
