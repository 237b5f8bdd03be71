#pragma once

#include "libs/graph/Graph2DView.h"
#include "libs/spectrum/UVSpectrumVector.h"

/// The graph view of a scan document.
class CUVSpectrumView : public CGraph2DView
{
public:
    using CGraph2DView::CGraph2DView;

    CUVSpectrumVector* GetDocument() const { return static_cast<CUVSpectrumVector*>(CGraph2DView::GetDocument()); }

    /// Shades a peak of a spectrum, or none with -1. False when there is no such spectrum or peak.
    bool bSelectPeak(int iSpectrum, int iPeak);

    /// Becomes the active view of its frame and makes the report that the report parameters ask for.
    virtual void vActivateAndReport() = 0;
    /// The same report, printed without a dialog or a preview.
    virtual void vReportWithoutPreview() = 0;
};
