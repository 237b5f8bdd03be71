#include "shellext/ScanPageDlg.h"

#include "framework/Form.h"
#include "framework/TextFit.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeWidget>

#include <algorithm>

CScanPageDlg::CScanPageDlg(const QString& sPath) : CSamplePage("Scan", ReadSamples(sPath)), m_pList(new QTreeWidget)
{
    m_pList->setHeaderLabels({"Parameter", "Value"});
    m_pList->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_pList->header()->setSectionsMovable(false);
    m_pList->setRootIsDecorated(false);
    m_pList->setAlternatingRowColors(true);
    // Tall enough for the rows of most samples, but the sheet must fit on the screen, as at double scale on a small
    // one. There the list scrolls.
    const QFontMetrics metrics = fontMetrics();
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    constexpr int kRows = 28, kFewestRows = 8, kLinesAroundList = 14;
    const int iRows = pScreen
                          ? std::clamp(pScreen->availableGeometry().height() / metrics.lineSpacing() - kLinesAroundList,
                                       kFewestRows, kRows)
                          : kRows;
    m_pList->setMinimumSize(88 * metrics.averageCharWidth(), iRows * metrics.lineSpacing());
    Form().Add(m_pList, 1);

    vInitPage();
}

void CScanPageDlg::vShowSample(const SFileSample& sample)
{
    m_pList->clear();
    for (const SConditionRow& row : sample.rows)
    {
        const QString sValue = sShortened(row.sValue);
        auto* pItem = new QTreeWidgetItem(m_pList, {sShortened(row.sLabel), sValue});
        pItem->setToolTip(1, sValue.toHtmlEscaped());
    }
}
