#pragma once

#include "libs/method/SampleTablePropertyPage.h"

/// The sample-table editor, for a view or for DoModal. The table changes only when the sheet is applied.
class CSampleTablePropSheet : public CPropertySheet
{
public:
    using Use = CSampleTablePropertyPage::Use;

    explicit CSampleTablePropSheet(CUVSampleTable& table, Use iUse = Use::Monitor, QWidget* pParent = nullptr);

    bool bApply() override;
    QSize sizeHint() const override { return CPropertySheet::sizeHint().expandedTo({760, 500}); }

private:
    CUVSampleTable& m_target;
    CSampleTablePropertyPage& m_page;
};
