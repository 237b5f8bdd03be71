#pragma once

#include "libs/graph/Graph2DVector.h"
#include "libs/spectrum/ScanExport.h"
#include "libs/spectrum/StdLineData.h"
#include "libs/spectrum/UVSpectrum.h"

class CSpecifySpec;
class CUVSpectrumVector;
class CUVSpectrumView;

/// What any of the instruments can reach, in nm.
inline constexpr CDoubleRange kAllWavelengths{175, 3300};

/// A trace with the collection that holds it.
struct SOwnedSpectrum
{
    CUVSpectrum* pSpectrum;
    CUVSpectrumVector* pOwner;
};

/// A collection of scans: the base of the scan documents, and all that dialogs, panes and the application know of
/// them. Every trace in it is a CUVSpectrum.
class CUVSpectrumVector : public CGraph2DVector
{
public:
    static constexpr int kMaxSpectra = 99;
    /// A landscape page has room for the graph and the legend of so many.
    static constexpr int kMostLandscapeSpectra = 10;

    CUVSpectrum& GetAt(int iIndex) const { return static_cast<CUVSpectrum&>(CGraph2DVector::GetAt(iIndex)); }
    CUVScanData& DataAt(int iIndex) const { return *GetAt(iIndex).pGetData(); }
    std::vector<CUVScanData*> DataSets() const;
    CScanDataList AllData() const;
    CScanDataList VisibleData() const;

    bool bHasSolarPaintScan() const;
    bool bHasOptionParam() const;
    /// True when a spectrum has been processed, so that a file must hold the values as they are now.
    bool bSaveProcData() const;
    /// True while there are spectra, the first is out of the monitor, and the first and the last are complete: the
    /// property sheets are offered only then.
    bool bHasFinishedData() const;
    /// False when any spectrum was cut short.
    bool bIsComplete() const override;
    void SetTitle(const QString& sTitle) override;
    void vClearSelPeaks();

    /// Takes the font, labels and axes of a display record. Call it once the data are in their modes.
    void vInitDispData(const CDispParamObj& display);
    /// Also re-expresses the wavelengths that the reports and the data table list.
    void vSetModes(XMode xMode, YMode yMode) override;
    /// Gives every spectrum these settings, with their wavelengths in the X mode of the data.
    void vSetReportParam(const CMethodReportParam& report);

    // Derived spectra

    /// Points of the first visible spectrum, and their X range.
    struct SCommonRange
    {
        CDoubleRange range;
        int iFirstPoint = 0;
        int iLastPoint = 0;
    };
    /// The points that lie within every visible spectrum; nothing when there are none.
    std::optional<SCommonRange> GetUnionRange() const;
    /// The average or the sum of the visible spectra between two points of the first, in any order, with that one's
    /// conditions. Null when a spectrum does not cover them.
    std::unique_ptr<CUVScanData> pCreateCalcSpec(CalcKind eKind, int iFirstPoint, int iLastPoint,
                                                 const QString& sName) const;

    /// Reads the standard lines of m_stdLines again, leaving out a line whose files cannot be read. True when there
    /// are lines, or were before.
    bool bSetStdLineGraph();

    // Reports and exports. Those that take a path throw CFileException.

    /// The blocks that a derived mode adds to the report of a spectrum.
    virtual CScanReport ModeResults(const CUVScanData& /*data*/) const { return {}; }
    /// What the reports of a derived mode call its measurement; empty for a plain time or wavelength scan.
    virtual QString sMeasurementType() const { return {}; }
    CScanReport Report(const CUVScanData& data) const
    {
        return data.Report(ModeResults(data), true, sMeasurementType());
    }
    /// The reports of these spectra in turn. The curves of a cell-by-cell time scan are printed as one report.
    void vPrintReports(CStrip& strip, const CScanDataList& spectra) const;
    /// Fills the rest of a landscape page: the graph of the first kMostLandscapeSpectra visible spectra, and below it
    /// the conditions of the first, with the legend when there are more.
    void vPrintLandscape(CStrip& strip);
    void vSaveJCAMP(const QString& sPath) const;
    void vSaveASCII(const QString& sPath, AsciiLayout eLayout) const;

    // What the document of a mode supplies

    /// Takes the data and shows them in the next colour.
    virtual CUVSpectrum& AddSpectrum(std::unique_ptr<CUVScanData> pData) = 0;
    virtual void vRemoveSpectrum(int iIndex) = 0;
    virtual void vRemoveAllSpectra() = 0;
    /// Appends copies of all spectra with their styles, and takes the axes.
    virtual void vCopyCurvesFrom(const CUVSpectrumVector& source) = 0;
    /// An empty document of the same family that belongs to no template.
    virtual std::unique_ptr<CUVSpectrumVector> pCreateEmpty() const = 0;
    /// A graph view of this document for a dialog.
    virtual CUVSpectrumView* pCreateView(QWidget* pParent) = 0;
    /// Adds the spectra of a file. Throws CException.
    virtual bool bAppendFile(const QString& sPath) = 0;
    /// Shows exactly these spectra, copying those of other documents. True when one was copied.
    virtual bool bOverlaySpectra(std::span<const SOwnedSpectrum> spectra) = 0;
    /// These two show no messages: they throw CException, whose message says why. The second chooses the format by the
    /// extension, and is false for one that it does not write.
    virtual bool bFileSave(const QString& sPath) = 0;
    virtual bool bFileSaveAs(const QString& sPath) = 0;
    /// Asks for a name and saves a document that holds the result of a calculation.
    virtual void vFileSaveAs() = 0;
    /// Prints the report without a window. False, after telling the user, when nothing was printed.
    virtual bool bPrintDirect() = 0;
    /// The table of the specified wavelengths; empty for time scans.
    virtual QString GetDataTableText(bool /*bTitle*/) const { return {}; }
    virtual CSpecifySpec* pGetSpecifySpec() { return nullptr; }
    virtual bool bIsGLP() const { return false; }
    /// True for spectra that only illustrate results kept elsewhere: they are neither processed, saved nor reported.
    virtual bool bIsViewOnly() const { return false; }
    /// False for a mode that edits its report settings among its own parameters.
    virtual bool bHasReportPage() const { return true; }

protected:
    /// Brings the standard lines into the modes of the spectra.
    void vPrepareDraw() override;

private:
    void vConvertListedWavelengths();

    std::array<std::optional<CStdLineData>, kNumStdLines> m_stdLineData;
};
