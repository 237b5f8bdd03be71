#pragma once

#include "libs/spectrum/UVSpectrumView.h"

/// The place of a graph in a dialog. It owns the private document that it shows, and is an empty frame without one.
class CGraphPreview : public QWidget
{
    Q_OBJECT

public:
    /// The host says what the mouse does in the graph. The size is what it asks for; where the screen is too small
    /// for the dialog, it makes do with half of it.
    CGraphPreview(GraphHost host, QSize size);
    ~CGraphPreview() override;

    /// Null while there is nothing to show.
    CUVSpectrumVector* pGetDocument() const { return m_pDocument.get(); }

    /// Shows the document, with the cursor, in place of the one before.
    void vShow(std::unique_ptr<CUVSpectrumVector> pDocument, bool bGrid = false);
    /// Shows copies of all spectra of a document, on its axes.
    void vShowCopyOf(const CUVSpectrumVector& source);
    void vClear();

    /// Gives the graphs shown from now on the small font of a thumbnail.
    void vUseSmallFont() { m_bSmallFont = true; }

    QSize sizeHint() const override { return m_size; }

signals:
    void picked(double dX);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    GraphHost m_host;
    QSize m_size;
    bool m_bSmallFont = false;
    std::unique_ptr<CUVSpectrumVector> m_pDocument;
    std::unique_ptr<CUVSpectrumView> m_pView;
};

/// A private document with a copy of one spectrum, drawn like its source and on the same axes.
std::unique_ptr<CUVSpectrumVector> pCopyOfSpectrum(const SOwnedSpectrum& source);
