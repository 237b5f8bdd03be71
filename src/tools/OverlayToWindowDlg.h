#pragma once

#include "framework/Dialog.h"
#include "libs/spectrum/UVSpectrumVector.h"

class QListWidget;

/// "Overlay": composes the spectra of one window from its own and those of the other open windows of its family,
/// which are never changed.
class COverlayToWindowDlg : public CDialog
{
public:
    /// `onApplied` is told after each change of the target whether spectra were copied into it.
    COverlayToWindowDlg(CUVSpectrumVector& target, std::function<void(bool bCopied)> onApplied,
                        QWidget* pParent = nullptr);

protected:
    void OnOK() override;

private:
    /// A list with the spectra that its rows stand for.
    struct SList
    {
        QListWidget* pWidget;
        std::vector<SOwnedSpectrum> spectra;

        void vAppend(const SOwnedSpectrum& spectrum);
    };

    void vFillLists();
    void vMoveSelection(SList& from, SList& to, const QString& sNothingSelected);
    void OnApply();

    CUVSpectrumVector& m_target;
    std::function<void(bool)> m_onApplied;
    SList m_sources;
    SList m_chosen;
    QPushButton* m_pApplyButton;
};
