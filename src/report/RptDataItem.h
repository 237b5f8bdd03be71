#pragma once

#include <QString>
#include <QStringList>
#include <vector>

enum class RptItemKind
{
    Text = 1,
    Graph = 3, ///< Served as the path of a metafile.
};

/// One value that the data system can ask for. Its report templates hold these names, so none can ever change.
struct CRptDataItem
{
    QString m_sName;
    int m_iId = 0;
    RptItemKind m_kind = RptItemKind::Text;
};

/// The dictionary: 693 items with the identifiers 1000 to 1692.
const std::vector<CRptDataItem>& theRptDataItems();

/// The item of that name, whatever its case, or null.
const CRptDataItem* pFindRptDataItem(const QString& sName);

/// What the colour items of an illuminant type (0-7) and an observer (0, 1) begin with: "ColorA2", "ColorU1_10".
QString sColorItemPrefix(int iIlluminant, int iObserver);

/// What follows that prefix, for every illuminant. Illuminant D also has "WindexW" and "WindexTW".
const QStringList& ColorItemQuantities();
