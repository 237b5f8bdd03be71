#pragma once

#include "libs/graph/Graph2D.h"
#include "libs/spectrum/UVTimeData.h"
#include "libs/spectrum/UVWaveData.h"

/// The trace of a scan. It labels the peaks, shades the selected one, and does not own its data.
class CUVSpectrum : public CGraph2D
{
public:
    explicit CUVSpectrum(CUVScanData* pData) : CGraph2D(pData) {}

    CUVScanData* pGetData() const { return static_cast<CUVScanData*>(CGraph2D::pGetData()); }

    /// -1 for none.
    int iGetSelPeak() const { return m_iSelPeak; }
    void vSetSelPeak(int iPeak);

    /// The record of how the trace is evaluated and, once it is in a collection, how that shows it.
    CDispParamObj CreateDispParamObj() const;

    std::vector<CDoublePt> Labels() const override;
    void vDrawMarks(QPainter& painter, const CPlot& plot) const override;

private:
    int m_iSelPeak = -1;
};

class CUVWaveSpec : public CUVSpectrum
{
public:
    explicit CUVWaveSpec(CUVWaveData* pData) : CUVSpectrum(pData) {}

    CUVWaveData* pGetData() const { return static_cast<CUVWaveData*>(CUVSpectrum::pGetData()); }
};

class CUVTimeSpec : public CUVSpectrum
{
public:
    explicit CUVTimeSpec(CUVTimeData* pData) : CUVSpectrum(pData) {}

    CUVTimeData* pGetData() const { return static_cast<CUVTimeData*>(CUVSpectrum::pGetData()); }

    /// Shows the fitted line over the range of the kinetics.
    void vSetDrawKinetics(bool bDraw);
    void vDrawMarks(QPainter& painter, const CPlot& plot) const override;

private:
    bool m_bDrawKinetics = false;
};

/// A trace of the class that suits the data.
std::unique_ptr<CUVSpectrum> pMakeSpectrum(CUVScanData& data);
