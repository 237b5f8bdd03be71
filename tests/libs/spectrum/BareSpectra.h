#pragma once

#include "libs/spectrum/UVSpectrumVector.h"
#include "support/spectrum/TestScans.h"

/// A collection without a mode. It holds spectra; the file and window operations of a document fail the test.
class CBareSpectra : public CUVSpectrumVector
{
public:
    ~CBareSpectra() override { vRemoveAll(); }

    CUVSpectrum& AddSpectrum(std::unique_ptr<CUVScanData> pData) override
    {
        const int iIndex = Add(pMakeSpectrum(*m_data.emplace_back(std::move(pData))));
        GetAt(iIndex).vSetColorFromIndex(iIndex);
        return GetAt(iIndex);
    }

    void vRemoveSpectrum(int) override { vRefuse(); }
    void vRemoveAllSpectra() override { vRefuse(); }
    void vCopyCurvesFrom(const CUVSpectrumVector&) override { vRefuse(); }
    std::unique_ptr<CUVSpectrumVector> pCreateEmpty() const override { vRefuse(); }
    CUVSpectrumView* pCreateView(QWidget*) override { vRefuse(); }
    bool bAppendFile(const QString&) override { vRefuse(); }
    bool bOverlaySpectra(std::span<const SOwnedSpectrum>) override { vRefuse(); }
    bool bFileSave(const QString&) override { vRefuse(); }
    bool bFileSaveAs(const QString&) override { vRefuse(); }
    void vFileSaveAs() override { vRefuse(); }
    bool bPrintDirect() override { vRefuse(); }

private:
    [[noreturn]] static void vRefuse() { throw std::logic_error("only the document of a mode can do this"); }

    std::vector<std::unique_ptr<CUVScanData>> m_data;
};
