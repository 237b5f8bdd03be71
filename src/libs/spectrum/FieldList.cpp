#include "libs/spectrum/FieldList.h"

#include "framework/TextFit.h"

#include <QHeaderView>

CFieldList::CFieldList(const STextTable& fields)
{
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    vShow(fields);
}

void CFieldList::vShow(const STextTable& fields)
{
    clear();
    for (const QStringList& row : fields.rows)
    {
        QStringList shown;
        for (const QString& sCell : row)
            shown << sShortened(sCell);
        auto* pItem = new QTreeWidgetItem(this, shown);
        if (row.size() == 1)
        {
            QFont bold = font();
            bold.setBold(true);
            pItem->setFont(0, bold);
            pItem->setFirstColumnSpanned(true);
        }
    }
}
