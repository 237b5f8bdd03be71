#include "tools/DerivParamDlg.h"

#include "framework/MessageBox.h"
#include "libs/processing/FilterSteps.h"
#include "libs/processing/ProcessOptions.h"
#include "libs/spectrum/UVSpectrumVector.h"
#include "tools/SmoothParamDlg.h"
#include "tools/Strings.h"

CDerivParamDlg::CDerivParamDlg(const CUVSpectrumVector& spectra, int iDerivOrder, QWidget* pParent)
    : CDialog("Derivative Parameters", pParent, HelpTopic::DerivativeParameters), m_iDerivOrder(iDerivOrder),
      m_iMaxPoints(iMaxFilterPoints(spectra))
{
    const CDerivativeOptions options;
    m_iSmoothOrder = options.m_iSmoothOrder;
    m_iNumPoints = options.m_iPoints;

    Form().Ranged("&Derivative order:", m_iDerivOrder, 1, SFilterLimits::kMostOrder);
    m_pSmoothOrderField = &Form().Ranged("&Smoothing order:", m_iSmoothOrder, 2, SFilterLimits::kMostOrder);
    Form().Ranged("Number of &points:", m_iNumPoints, kMinFilterPoints, m_iMaxPoints);
    Form().Check("&Overlay derivative", m_bOverlay).EnabledIf([bLone = spectra.GetSize() < 2] { return bLone; });
    vSetButtons("Calculate", "Cancel");
}

void CDerivParamDlg::OnOK()
{
    if (!UpdateData())
        return;
    if (m_iSmoothOrder < m_iDerivOrder)
        return m_pSmoothOrderField->vRefuse(IDS_DERIVATIVE_ORDERS);
    EndDialog(true);
}

bool CDerivParamDlg::bAsk()
{
    if (m_iMaxPoints >= kMinFilterPoints)
        return DoModal();
    vWarn(IDS_TOO_FEW_TO_DERIVE);
    return false;
}
