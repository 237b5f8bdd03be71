#pragma once

#include "libs/graph/Graph2DView.h"

/// The pane with the calibration graph of a photometry document.
class CUVCalibGraphView : public CGraph2DView
{
public:
    void OnInitialUpdate() override;

protected:
    void vMapCommands() override;
};
