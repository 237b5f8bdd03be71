#include "tools/UVSpySpecView.h"

#include "libs/method/SpecifySpec.h"
#include "tools/DataListing.h"

void CUVSpySpecView::vFill()
{
    if (const CSpecifySpec* pWavelengths = Spectra().pGetSpecifySpec())
        vShowTable(SpecifiedValuesTable(Spectra(), *pWavelengths));
}

QString CUVSpySpecView::sGetText() const
{
    QString sText = CTablePane::sGetText();
    sText.chop(1);
    return sText;
}
