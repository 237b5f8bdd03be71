#include "libs/spectrum/UVSpectrumView.h"

bool CUVSpectrumView::bSelectPeak(int iSpectrum, int iPeak)
{
    const CUVSpectrumVector* pSpectra = GetDocument();
    if (!pSpectra || iSpectrum < 0 || iSpectrum >= pSpectra->GetSize() ||
        iPeak >= std::ssize(pSpectra->DataAt(iSpectrum).PeakList()))
        return false;
    pSpectra->GetAt(iSpectrum).vSetSelPeak(std::max(iPeak, -1));
    return true;
}
