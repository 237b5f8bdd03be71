#pragma once

#include "modes/photometry/UVPhotometryFrame.h"
#include "modes/time/UVTimeFrame.h"
#include "modes/wave/UVWaveFrame.h"

/// Maps what the windows of all validation results have in common.
void vMapGLPCommands(CDataFrame& frame);
/// The result view, for a window whose document is given by the function.
SLowerPane GLPResultPane(std::function<const CScanDoc&()> document);

/// The window of a check's scans, which opens with the result below the graph.
template <class ScanFrame>
class CGLPScanFrame : public ScanFrame
{
public:
    CGLPScanFrame() : ScanFrame(DataType::GLP)
    {
        this->vAddPane(GLPResultPane([this]() -> const CScanDoc& { return this->Document(); }));
    }

protected:
    void vShowFirstPane() override { this->bChoosePane(Command::GLPResult); }
    void vMapCommands() override
    {
        ScanFrame::vMapCommands();
        vMapGLPCommands(*this);
    }
};

using CUVGLPWaveFrame = CGLPScanFrame<CUVWaveFrame>;
using CUVGLPTimeFrame = CGLPScanFrame<CUVTimeFrame>;

class CUVGLPPhotometryFrame : public CUVPhotometryFrame
{
public:
    CUVGLPPhotometryFrame() { m_dataType = DataType::GLP; }
    /// As large as other windows are, and not as a photometry window.
    QSize sizeHint() const override { return CDataFrame::sizeHint(); }

protected:
    void vMapCommands() override;
};

/// The window of a summary report, and of a hardware check.
class CUVGLPReportFrame : public CDataFrame
{
public:
    CUVGLPReportFrame() : CDataFrame(DataType::GLP) { m_bFixedPlaceWhenMinimized = false; }

protected:
    void vMapCommands() override;
};

/// Unlike a summary report, it opens in a fixed place while the main window is minimised.
class CUVGLPHardInitFrame : public CUVGLPReportFrame
{
public:
    CUVGLPHardInitFrame() { m_bFixedPlaceWhenMinimized = true; }
};
