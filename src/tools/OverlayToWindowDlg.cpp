#include "tools/OverlayToWindowDlg.h"

#include "framework/MessageBox.h"
#include "tools/Strings.h"
#include "tools/ToolSupport.h"

#include <QListWidget>
#include <QPushButton>

void COverlayToWindowDlg::SList::vAppend(const SOwnedSpectrum& spectrum)
{
    spectra.push_back(spectrum);
    pWidget->addItem(sListName(spectrum));
}

COverlayToWindowDlg::COverlayToWindowDlg(CUVSpectrumVector& target, std::function<void(bool)> onApplied,
                                         QWidget* pParent)
    : CDialog("Overlay", pParent, HelpTopic::OverlayToWindow), m_target(target),
      m_onApplied(std::move(onApplied)), m_sources{new QListWidget, {}}, m_chosen{new QListWidget, {}}
{
    for (QListWidget* pList : {m_sources.pWidget, m_chosen.pWidget})
    {
        pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
        pList->setMinimumSize(280, 240);
    }
    CForm& columns = Form().Columns(1);
    columns.Group("Other windows", 1).Add(m_sources.pWidget, 1);
    CForm& buttons = columns.Group();
    buttons.setContentsMargins(0, 100, 0, 0);
    buttons.Button("&Insert >>", [this] { vMoveSelection(m_sources, m_chosen, IDS_CHOOSE_TO_ADD); });
    buttons.Button("<< &Delete", [this] { vMoveSelection(m_chosen, m_sources, IDS_CHOOSE_TO_REMOVE); });
    for (QPushButton* pButton : buttons.findChildren<QPushButton*>())
        pButton->setMinimumWidth(fontMetrics().averageCharWidth() * 15);
    columns.Group("This window", 1).Add(m_chosen.pWidget, 1);
    m_pApplyButton = pAddButton(
        "&Apply", [this] { OnApply(); }, true);
    vFillLists();
}

void COverlayToWindowDlg::vFillLists()
{
    for (SList* pList : {&m_sources, &m_chosen})
    {
        pList->spectra.clear();
        pList->pWidget->clear();
    }
    for (const SOwnedSpectrum& spectrum : SpectraOf(m_target))
        m_chosen.vAppend(spectrum);
    for (CUVSpectrumVector* pDocument : OpenScanDocuments(m_target))
        if (pDocument != &m_target && pDocument->bHasSolarPaintScan() == m_target.bHasSolarPaintScan())
            for (const SOwnedSpectrum& spectrum : SpectraOf(*pDocument))
                m_sources.vAppend(spectrum);
    m_pApplyButton->setEnabled(false);
}

void COverlayToWindowDlg::vMoveSelection(SList& from, SList& to, const QString& sNothingSelected)
{
    const std::vector<int> rows = SelectedRows(*from.pWidget);
    if (rows.empty())
        return vTellPlain(sNothingSelected);

    int iMoved = 0;
    for (const int iSelected : rows)
    {
        if (&to == &m_chosen && std::ssize(to.spectra) >= CUVSpectrumVector::kMaxSpectra)
        {
            vTellPlain(IDS_OVERLAY_LIMIT.sText() + QString::number(CUVSpectrumVector::kMaxSpectra) + '.');
            break;
        }
        const int iRow = iSelected - iMoved++;
        to.vAppend(from.spectra[iRow]);
        from.spectra.erase(from.spectra.begin() + iRow);
        from.pWidget->model()->removeRow(iRow);
    }
    if (iMoved == 0)
        return;
    m_pApplyButton->setEnabled(!m_chosen.spectra.empty());
    pOkButton()->setEnabled(!m_chosen.spectra.empty());
}

void COverlayToWindowDlg::OnApply()
{
    const bool bCopied = m_target.bOverlaySpectra(m_chosen.spectra);
    m_target.UpdateAllViews();
    vFillLists();
    m_onApplied(bCopied);
}

void COverlayToWindowDlg::OnOK()
{
    if (m_pApplyButton->isEnabled())
        OnApply();
    EndDialog(true);
}
