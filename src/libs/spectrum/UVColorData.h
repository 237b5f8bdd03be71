#pragma once

#include "libs/method/UVColorCalcParam.h"
#include "libs/processing/ColorCalcProc.h"
#include "libs/spectrum/UVScanData.h"

/// A spectrum evaluated as a colour, for every illuminant and observer at once.
class CUVColorData
{
public:
    enum class Status
    {
        Good = 0,
        WrongRange = 1,
        WrongDataMode = 4,
    };

    /// All three must outlive this.
    CUVColorData(const CUVScanData& data, const CUVColorCalcParam& param, const CColorCalcProc& engine);

    /// Unless it is Good, nothing is computed.
    Status GetStatus() const { return m_status; }
    const colorresult_rec& Results() const { return m_results; }
    /// From the standard of the parameters, as they hold it now.
    colordiffresult_rec Difference(SViewing viewing) const;
    QString CalcHVC(HVCOption iOption) const;
    /// With the decimals of the spectrum's wavelengths.
    QString sDominantWL(SViewing viewing) const;

    /// Whether the white plate's reflectances went into the results.
    bool bUsesWhitePlate() const;
    /// The values that the results were computed from, and the white plate's, at every 5 nm.
    STextTable ColorList() const;
    STextTable WhitePlateList() const;

private:
    std::optional<CColorSpectrum> WhitePlate() const;

    const CUVScanData& m_data;
    const CUVColorCalcParam& m_param;
    const CColorCalcProc& m_engine;
    Status m_status = Status::Good;
    std::optional<CColorSpectrum> m_spectrum;
    colorresult_rec m_results;
};
