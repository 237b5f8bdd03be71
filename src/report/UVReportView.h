#pragma once

#include "libs/graph/TablePane.h"

class CSheetModel;

/// The grid of a report. A double click edits a cell; with Ctrl it hands a copy of the sheet to the desktop.
class CUVReportView : public CTablePane
{
public:
    CUVReportView();

    void OnUpdate(CView* pSender, int iHint) override;
    /// The blocks between the sheet's empty rows, so that each is printed with column widths of its own.
    std::vector<STextTable> Tables() const override;
    /// The entries of the selected range.
    QString sGetText() const override;

private:
    void vMapCommands() override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void OnEditPaste();

    CSheetModel* m_pModel;
};
