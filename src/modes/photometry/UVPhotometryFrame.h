#pragma once

#include "app/DataFrame.h"

class CUVPhotometryDoc;

/// The window of a photometry document. With standards it has four panes: standards and graph above, samples and
/// calibration figures below. Without, it has the samples, beside the ratio's or the manual calibration's pane.
class CUVPhotometryFrame : public CDataFrame
{
public:
    CUVPhotometryFrame() : CDataFrame(DataType::Photometry) {}

    CUVPhotometryDoc& Document() const;
    /// Where the main window has room for it.
    QSize sizeHint() const override { return {900, 650}; }

protected:
    void OnCreateClient() override;
    void vMapCommands() override;
};
