#include "tools/HighAbsCorrectionDlg.h"

#include "framework/MessageBox.h"
#include "libs/processing/ProcessOptions.h"
#include "tools/GraphPreview.h"
#include "tools/ToolSupport.h"

#include <QPushButton>

namespace
{

const char* const kCannotCorrect = "The high-absorbance correction cannot be applied to this spectrum.";

} // namespace

CHighAbsCorrectionDlg::CHighAbsCorrectionDlg(CUVSpectrumVector& spectra, QWidget* pParent)
    : CDialog("High Abs Correction", pParent, HelpTopic::HighAbsCorrection), m_spectra(spectra),
      m_pPreview(new CGraphPreview(GraphHost::HighAbs, kLargePreview))
{
    const CHighAbsorbanceOptions options;
    const auto* pStored = spectra.DataAt(0).pGetProcessStep<CHighAbsCorrectionStep>();
    m_settings = pStored ? pStored->m_settings : SHighAbsSettings{options.m_iPercent, options.m_bMode2};

    Form().Note(spectra.GetTitle());
    CForm& columns = Form().Columns(1);
    columns.Add(m_pPreview, 1);
    CForm& side = columns.Group();
    LimitLength(side.Ranged("Correction mode &1:", m_settings.iPercent, 0, 100).Unit("%").UnitInToolTip(), {0, 100}, 0);
    side.Check("Correction mode &2", m_settings.bMode2);
    side.Button("&Apply", [this] { OnApply(); });
    vAddHelpButton();

    m_pPreview->vShow(pCopyOfSpectrum(SpectraOf(spectra).front()));
    pOkButton()->setEnabled(pStored != nullptr);
    connect(&Form(), &CForm::changed, this, [this] { pOkButton()->setEnabled(false); });
}

void CHighAbsCorrectionDlg::OnApply()
{
    if (!UpdateData())
        return;
    CUVSpectrumVector& preview = *m_pPreview->pGetDocument();
    const bool bApplied = preview.DataAt(0).bHighAbsCorrection(m_settings);
    // The correction raises the highest values most, and they are what the user wants to see.
    vTakeInRaisedValues(preview);
    preview.UpdateAllViews();
    pOkButton()->setEnabled(bApplied);
    if (!bApplied)
        vWarn(kCannotCorrect);
}

void CHighAbsCorrectionDlg::OnOK()
{
    if (!pOkButton()->isEnabled())
        return;
    if (!m_spectra.DataAt(0).bHighAbsCorrection(m_settings))
        return vWarn(kCannotCorrect);
    // A derivative that stands beside the spectrum is taken again from the corrected values.
    for (int i = 1; i < m_spectra.GetSize(); ++i)
        if (m_spectra.DataAt(i).bIsDerivative())
            m_spectra.DataAt(i).bHighAbsCorrection(m_settings);
    vTakeInRaisedValues(m_spectra);
    EndDialog(true);
}
