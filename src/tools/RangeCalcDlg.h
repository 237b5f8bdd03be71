#pragma once

#include "framework/Dialog.h"
#include "framework/Printing.h"
#include "libs/spectrum/UVSpectrumVector.h"

class CGraphPreview;
class CStrip;

/// A dialog that measures something on the first spectrum between X values, which are typed or picked on a copy of
/// the graph. OK and Print record the result among the spectrum's steps; the dialog then ends with OK.
class CRangeCalcDlg : public CDialog, public CPrintable
{
public:
    bool OnPreparePrinting(CPrintInfo& info) override;
    void OnPrint(QPainter& painter, CPrintInfo& info) override;

protected:
    struct SKind
    {
        QString sTitle;
        int iID;
        QString sPrintKey; ///< Where the state of "Print spectrum" is kept.
        QString sJobName;
        double dGraphShare; ///< Of the upper half of the page, that the graph takes.
    };

    CRangeCalcDlg(SKind kind, CUVSpectrumVector& spectra, QWidget* pParent);

    CUVScanData& Data() const { return m_spectra.DataAt(0); }
    /// The ends of the data, lowest first, at their precision.
    CDoubleRange XLimits() const;
    /// The X of the nearest point.
    double dSnapped(double dX) const { return Data().GetPointFromX(dX).x; }

    /// False when the values have been processed since this result was recorded.
    bool bIsUpToDate(const CSpectrumProcessStep& result) const;

    /// The column beside the graph, which the subclass fills.
    CForm& Side() const { return *m_pSide; }
    /// Adds a field with a latching button before it. While that is down, a right click on the graph fills the field.
    CField& AddPickField(CForm& form, const QString& sButton, std::optional<double>& value);
    /// Adds "Print spectrum", which ends the column.
    void vAddPrintChoice();

    /// The present result; null while there is none.
    virtual CStepPtr pGetResult() const = 0;
    /// The markers of the fields as they stand, and of the values that the result was calculated for.
    virtual SGraphMarkers Markers() const = 0;
    virtual SGraphMarkers ResultMarkers() const = 0;
    virtual void vPrintResult(CStrip& strip) const = 0;

    /// Shows the markers and the result, and enables OK and Print if there is one.
    void vShowState();

    void OnInitDialog() override;
    void OnOK() override;

private:
    void vSetPickedX(double dX);

    struct SPickField
    {
        QPushButton* pButton;
        CField* pField;
        std::optional<double>* pValue;
    };

    SKind m_kind;
    CUVSpectrumVector& m_spectra;
    CGraphPreview* m_pPreview;
    CForm* m_pSide;
    QPushButton* m_pPrintButton;
    std::vector<SPickField> m_pickFields;
    bool m_bPrintSpectrum;
};
