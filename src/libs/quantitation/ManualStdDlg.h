#pragma once

#include "framework/Dialog.h"

class CPhotometryRun;
class CTable;

/// "Edit Standards Conc": corrects the concentrations of measured standards. OK and Apply write them into the run
/// and recalculate it; Cancel does not undo what Apply did.
class CManualStdDlg : public CDialog
{
public:
    /// `onApplied` is called each time the run has changed, to show it.
    CManualStdDlg(CPhotometryRun& run, std::function<void()> onApplied, QWidget* pParent = nullptr);

protected:
    void OnOK() override;

private:
    void vOnCellEdited(int iStandard);
    bool bApply();

    CPhotometryRun& m_run;
    std::function<void()> m_onApplied;
    std::vector<double> m_concs; ///< One that is not edited keeps the decimals that the grid does not show.
    CTable* m_pTable;
    QPushButton* m_pApply;
};
