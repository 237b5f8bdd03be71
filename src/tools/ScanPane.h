#pragma once

#include "libs/graph/TablePane.h"
#include "libs/spectrum/UVSpectrumView.h"

/// A table below the graph of a scan window. It answers Report, Properties and Edit Sample/Comment for the
/// document, and shows and prints its table in the graph's font.
class CScanPane : public CTablePane
{
public:
    CUVSpectrumVector& Spectra() const { return static_cast<CUVSpectrumVector&>(*GetDocument()); }

    /// Follows the font and calls vFill.
    void OnUpdate(CView* pSender, int iHint) override;
    /// Unlike the rows, a line of headings ends with a tab.
    QString sGetText() const override;

protected:
    /// Shows the document as it is now.
    virtual void vFill() = 0;
    /// Runs one of the sheets that edit the document.
    virtual void vRunSheet(bool (*pEdit)(CUVSpectrumVector&, QWidget*));

    /// Null while the window is being built or taken down.
    CUVSpectrumView* pGetGraphView() const;

    CLogFont PrintFont() const override { return Spectra().GetFont(); }
    void vMapCommands() override;
};
