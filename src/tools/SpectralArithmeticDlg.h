#pragma once

#include "framework/Dialog.h"
#include "libs/spectrum/UVSpectrumVector.h"

class CGraphPreview;
class QListWidget;

/// "Spectral Arithmetic": multiplies a spectrum of any open window of the same family by a factor, or combines two,
/// and saves the result as a new file. It changes no open document and never ends with OK.
class CSpectralArithmeticDlg : public CDialog
{
public:
    explicit CSpectralArithmeticDlg(const CUVSpectrumVector& spectra, QWidget* pParent = nullptr);

protected:
    /// Enter does not close this dialog.
    void OnOK() override {}

private:
    struct SOperandFields
    {
        double dFactor = 1;
        CGraphPreview* pPreview = nullptr;
        QListWidget* pList = nullptr;

        /// The copy in the preview; null while nothing is chosen.
        const CUVScanData* pData() const;
        QString sName() const;
    };

    void vAddOperand(CForm& form, const QString& sFactorLabel, SOperandFields& operand);
    void vShowOperand(const SOperandFields& operand);
    void OnCalculate();
    void OnFileSaveAs();

    std::vector<SOwnedSpectrum> m_sources;
    SOperandFields m_first;
    SOperandFields m_second;
    bool m_bUseSecond = false;
    SpectralOperator m_eOperator = SpectralOperator::Plus;
    const bool m_bShowGrid = CGraphVectorOptions().m_bShowGrid;
    CGraphPreview* m_pResult;
    QPushButton* m_pSaveButton;
};
