#pragma once

#include "framework/PropertySheet.h"
#include "libs/method/SpecifySpec.h"

class CGraphAxesProp;
class CUVSpectrumVector;

/// "Wavelength": the twelve wavelengths of the data table.
class CSpecifySpecProp : public CPropertyPage
{
public:
    /// Edits the saved wavelengths, in nm.
    CSpecifySpecProp();
    /// Edits those of a wavelength document, in the X mode that is chosen on the axes page of the same sheet.
    CSpecifySpecProp(CUVSpectrumVector& spectra, const CGraphAxesProp& axes);

protected:
    void OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;

private:
    CSpecifySpecProp(CUVSpectrumVector* pSpectra, const CGraphAxesProp* pAxes);

    void vFillList(std::span<const SSpecListEntry> entries);
    /// Re-expresses the list when the axes page has another X mode by now.
    void vFollowAxes();

    CUVSpectrumVector* m_pSpectra;
    const CGraphAxesProp* m_pAxes;
    CSpecList* m_pList;
    XMode m_xMode = XMode::Wavelength;
};
