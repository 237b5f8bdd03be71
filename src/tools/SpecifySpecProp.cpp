#include "tools/SpecifySpecProp.h"

#include "framework/MessageBox.h"
#include "framework/Numbers.h"
#include "libs/graph/GraphProps.h"
#include "libs/spectrum/UVSpectrumVector.h"
#include "tools/Strings.h"

#include <QHeaderView>

namespace
{

constexpr int kDecimals = 2;

CDoubleRange Limits(XMode xMode)
{
    return CDoubleRange::Ordered(dRoundDigits(dCalcX(kAllWavelengths.dLow, xMode), kDecimals),
                                 dRoundDigits(dCalcX(kAllWavelengths.dHigh, xMode), kDecimals));
}

} // namespace

CSpecifySpecProp::CSpecifySpecProp() : CSpecifySpecProp(nullptr, nullptr) {}

CSpecifySpecProp::CSpecifySpecProp(CUVSpectrumVector& spectra, const CGraphAxesProp& axes)
    : CSpecifySpecProp(&spectra, &axes)
{
}

CSpecifySpecProp::CSpecifySpecProp(CUVSpectrumVector* pSpectra, const CGraphAxesProp* pAxes)
    : CPropertyPage("Wavelength", HelpTopic::SpecifiedWavelengths), m_pSpectra(pSpectra), m_pAxes(pAxes),
      m_pList(new CSpecList)
{
    m_pList->setMaximumWidth(280);
    Form().Add(m_pList);
    connect(m_pList, &CTable::CellEdited, this, &CPropertyPage::SetModified);

    CSpecifySpec wavelengths = pSpectra ? *pSpectra->pGetSpecifySpec() : CSpecifySpec();
    if (pSpectra)
        m_xMode = pSpectra->DataAt(0).eGetXMode();
    wavelengths.vXAxisModeChange(m_xMode, true);
    vFillList(wavelengths.m_entries);
    // The twelve rows, with no empty grid below them.
    m_pList->setFixedHeight(m_pList->horizontalHeader()->sizeHint().height() + m_pList->verticalHeader()->length() +
                            2 * m_pList->frameWidth());
}

void CSpecifySpecProp::vFillList(std::span<const SSpecListEntry> entries)
{
    const QString sUnits = m_pSpectra ? m_pSpectra->DataAt(0).GetXModeUnits(m_xMode) : IDS_NANOMETRES.sText();
    m_pList->vSetItemTitle(IDS_WAVELENGTH_COLUMN.sText() + '(' + sUnits + ')');
    m_pList->vSetWaveData(entries, Limits(m_xMode), kDecimals);
}

void CSpecifySpecProp::vFollowAxes()
{
    if (!m_pAxes || m_pAxes->eGetXAxisMode() == m_xMode)
        return;
    SSpecifiedValues values;
    std::ranges::copy(m_pList->WaveData(), values.m_entries.begin());
    values.vConvert(m_xMode, m_pAxes->eGetXAxisMode());
    m_xMode = m_pAxes->eGetXAxisMode();
    for (SSpecListEntry& entry : values.m_entries)
        if (entry.bUsed)
            entry.dValue = Limits(m_xMode).dClamp(entry.dValue);
    vFillList(values.m_entries);
}

void CSpecifySpecProp::OnSetActive()
{
    CPropertyPage::OnSetActive();
    vFollowAxes();
}

bool CSpecifySpecProp::OnKillActive()
{
    if (!m_pList->bKillEditCtrl())
        return false;
    const SpecListCheck fault = m_pList->iSpecListCheck();
    if (fault == SpecListCheck::Good)
        return true;
    vTellPlain(sSpecListFault(fault));
    // A wrong value is offered for correction; a missing one is entered as any other.
    if (fault == SpecListCheck::NotEntered)
        m_pList->setFocus();
    else
        m_pList->vSetFocusEditCtrl(m_pList->currentRow(), m_pList->currentColumn());
    return false;
}

bool CSpecifySpecProp::OnApply()
{
    vFollowAxes();
    CSpecifySpec wavelengths;
    std::ranges::copy(m_pList->WaveData(), wavelengths.m_entries.begin());
    wavelengths.vXAxisModeChange(m_xMode, false);
    if (!m_pSpectra)
    {
        wavelengths.vSave();
        return true;
    }
    wavelengths.vXAxisModeChange(m_pSpectra->DataAt(0).eGetXMode(), true);
    *m_pSpectra->pGetSpecifySpec() = wavelengths;
    m_pSpectra->UpdateAllViews();
    return true;
}
