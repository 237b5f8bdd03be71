#include "libs/method/SampleTablePropSheet.h"

CSampleTablePropSheet::CSampleTablePropSheet(CUVSampleTable& table, Use iUse, QWidget* pParent)
    : CPropertySheet(iUse == Use::Correction ? "Conc correction factor" : "Sample Table", pParent), m_target(table),
      m_page(AddPage<CSampleTablePropertyPage>(iUse, table))
{
    setTabBarAutoHide(true);
}

bool CSampleTablePropSheet::bApply()
{
    if (!CPropertySheet::bApply())
        return false;
    m_target = m_page.Table();
    return true;
}
