#include "libs/quantitation/ManualStdDlg.h"

#include "framework/MessageBox.h"
#include "framework/Numbers.h"
#include "libs/quantitation/PhotometryRun.h"
#include "libs/quantitation/Strings.h"
#include "libs/utility/Table.h"

#include <QPushButton>

namespace
{
constexpr int kDecimals = 4;
constexpr int kConcColumn = 1;
} // namespace

CManualStdDlg::CManualStdDlg(CPhotometryRun& run, std::function<void()> onApplied, QWidget* pParent)
    : CDialog("Edit Standards Conc", pParent, HelpTopic::EditStandardsConc), m_run(run),
      m_onApplied(std::move(onApplied)), m_pTable(new CTable), m_pApply(pAddButton(
                                                                   "&Apply", [this] { bApply(); }, true))
{
    m_pTable->vSetColumns({{.sTitle = IDS_STD_NO},
                           {.sTitle = IDS_CONC_COLUMN,
                            .bEditable = true,
                            .range = CMethodQuantParam::kConcentrations,
                            .iDecimals = kDecimals,
                            .iMaxChars = 26,
                            .dWidth = 2}});
    for (const SPhotSample& standard : run.m_standards.Series().m_samples)
    {
        m_concs.push_back(standard.m_dConc);
        m_pTable->iInsertRow(-1, {QString::number(m_concs.size()), sFixed(standard.m_dConc, kDecimals)});
    }
    connect(m_pTable, &CTable::CellEdited, this, [this](int iRow) { vOnCellEdited(iRow); });
    Form().Add(m_pTable, 1);
    m_pApply->setEnabled(false);
    vAddHelpButton();
}

void CManualStdDlg::vOnCellEdited(int iStandard)
{
    const double dConc = m_pTable->GetCellText(iStandard, kConcColumn).toDouble();
    if (dConc != dRoundDigits(m_concs[iStandard], kDecimals))
        m_pApply->setEnabled(true);
    m_concs[iStandard] = dConc;
}

bool CManualStdDlg::bApply()
{
    if (!m_pTable->bKillEditCtrl())
        return false;
    if (!m_run.m_standards.bHasEnoughWith(m_concs))
    {
        vTellPlain(IDS_NOT_ENOUGH_STANDARDS);
        return false;
    }
    for (int iStandard = 0; iStandard < std::ssize(m_concs); ++iStandard)
        m_run.m_standards.vChangeConcVal(iStandard, m_concs[iStandard]);
    m_run.vRecalculate();
    m_pApply->setEnabled(false);
    m_onApplied();
    return true;
}

void CManualStdDlg::OnOK()
{
    if (bApply())
        EndDialog(true);
}
