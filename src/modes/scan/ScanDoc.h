#pragma once

#include "app/Convertible.h"
#include "app/DocTypes.h"
#include "app/HeldRunFile.h"
#include "libs/files/UVProcScanFile.h"
#include "libs/spectrum/UVSpectrumVector.h"
#include "modes/scan/ScanDataVector.h"
#include "modes/scan/ScanMode.h"

#include <deque>

class CScanView;
struct CPrintInfo;
struct CUVMethod;

/// The document of every scan mode: up to 99 spectra or time courses, their files, exports and printed report.
///
/// A mode describes its files in an SScanMode and overrides the protected hooks. A finished run becomes a window so:
///
///     MakeRunFile(scans).bWrite(file);
///     auto* pDoc = static_cast<CScanDoc*>(docTemplate.OpenDocumentFile(sPath));
///     pDoc->bApplyProcessSteps(steps);
///     pDoc->bFileSave(sPath);                          // or vDetachFromFile()
///     pDoc->bFileSaveAs(sBase + "(UDS).DX");           // or .TXT, .WMF
///     accumulation.vAccumulate(*pDoc);
///     pDoc->pGetScanView()->vReportWithoutPreview();   // template, sheet or printer, as the method says
///
/// All but the last line also work on a document without a window.
class CScanDoc : public CUVSpectrumVector, public CConvertible, public CExporter
{
public:
    /// The hint of UpdateAllViews after the analyst has changed the spectra, when a result pane may warn of data
    /// that do not suit its calculation.
    static constexpr int kHintProcessed = 102;

    ~CScanDoc() override;

    const SScanMode& Mode() const { return m_mode; }
    /// Null without a window.
    CScanView* pGetScanView() const;
    /// Also the document's face on the bus. A time course and its data stand at the same place in both, so an overlay
    /// takes them out together; data of a wavelength scan stay when an overlay takes its trace out. The oldest runs
    /// that an accumulation drops go with their data in every mode.
    CScanDataVector& DataVector() { return m_DataVector; }
    const CScanDataVector& DataVector() const { return m_DataVector; }

    /// The object of a client that keeps the document, as an embedded graph does; its data count against the client's
    /// allowance.
    void vHeldBy(const CAutomationObject& holder) { m_pHolder = &holder; }
    /// Whether the client that keeps the document may have it hold the data of the other in place of its own. Says
    /// why not.
    bool bClientMayHold(const CUVSpectrumVector& other) const;

    // Spectra

    CUVSpectrum& AddSpectrum(std::unique_ptr<CUVScanData> pData) override;
    /// Adds the spectrum behind a photometric measurement, to a document of the wavelength template that the photometry
    /// mode has made for it. Answers a reference to the new spectrum, whatever the "p" says. Only the wavelength
    /// document gives this its meaning: it is then only for viewing.
    virtual CUVSpectrum& pAddScan(std::unique_ptr<CUVScanData> pData) { return AddSpectrum(std::move(pData)); }
    void vRemoveSpectrum(int iIndex) override;
    void vRemoveAllSpectra() override;
    void vCopyCurvesFrom(const CUVSpectrumVector& source) override;
    bool bOverlaySpectra(std::span<const SOwnedSpectrum> spectra) override;
    /// Appends copies of a run's spectra and drops the oldest beyond 99. None is dropped while a dialog is open: the
    /// copies then wait until it closes.
    void vAccumulate(CScanDoc& run);
    /// True when the last file was added to spectra that were already there.
    bool bIsOverlay() const override { return m_bAppended; }
    /// Whether new spectra and band results may be calculated from these.
    bool bIsProcessable() const { return !bIsGLP() && !bIsViewOnly() && !bHasSolarPaintScan(); }

    /// Where a plot holds one spectrum, a click on it brings that spectrum into the peak table.
    void vHitTest(CGraph2DView& view, int iGraph, CDoublePt point) override;

    // Processing. A spectrum for which an operation fails stays as it was; the others are processed all the same.

    bool bApplyStep(const std::shared_ptr<const CFilterStep>& pStep);
    /// With bNewSpectrum, the derivative of a lone spectrum is added beside it.
    bool bSmoothSG(int iTimes, int iPoints, int iOrder, int iDerivOrder = 0, bool bNewSpectrum = false);
    void vIntegrateAll(const SPeakSettings& settings);
    /// Applies the smoothings and derivatives of a method, shows the result, and tells the user of a failure.
    bool bApplyProcessSteps(const CProcessList& steps);
    /// Goes back to the values that were read, and removes a derivative that was added beside its source.
    virtual void vResetAllSpectra();
    /// Whether there is anything for that to undo.
    virtual bool bCanReset() const { return bHasUnsavedStep<CSpectrumProcessStep>(); }
    /// Whether a spectrum has been through a step of this class since its values were read.
    template <class TStep>
    bool bHasUnsavedStep() const
    {
        return std::ranges::any_of(AllData(),
                                   [](const CUVScanData* pData) { return pFindStep<TStep>(UnsavedSteps(*pData)); });
    }
    static CProcessList UnsavedSteps(const CUVScanData& data);

    // The calculation of a mode that has one

    /// Takes the parameters of the method that the spectra were measured with, and corrects them if those say so.
    virtual void vTakeCalcParam(const CUVMethod& /*method*/) {}
    /// Puts the document's parameters into a method.
    virtual void vGiveCalcParam(CUVMethod& /*method*/) const {}

    // Native files

    /// Loading replaces the spectra; it also reads the files of older instruments.
    void Serialize(CArchive& archive) override;
    /// Without bReplace, loading appends. True when a spectrum was added; the user is told of any that is refused.
    bool bSerializeFile(CArchive& archive, bool bReplace);
    bool bAppendFile(const QString& sPath) override;
    bool bAppendBytes(const QByteArray& bytes);
    /// The contents of the document's file, with all spectra or with one.
    CUVProcScanFile ScanFile(const CUVSpectrum* pOnly = nullptr) const;

    void DeleteContents() override { vRemoveAllSpectra(); }
    bool OnNewDocument() override;
    bool OnOpenDocument(const QString& sPath) override;
    bool OnSaveDocument(const QString& sPath) override;
    bool DoSave(const QString& sPath, bool bReplace = true) override;
    bool SaveModified() override;
    void vKeepForNextStart(bool bLetGo) override;

    /// Both read a native file back, so that the document shows what the file holds. The first keeps the path.
    bool bFileSave(const QString& sPath) override;
    bool bFileSaveAs(const QString& sPath) override;
    /// Like bFileSaveAs into a native file, but every spectrum takes the file's name, as the replicates of a run share
    /// their file. Throws CException.
    void vSaveRunAs(const QString& sPath);
    void vFileSaveAs() override;
    bool bConvert(ExchangeFormat format, const QString& sPath) override;
    int iExporter() const override { return iScanExporterOf(m_mode.type); }
    bool bWriteJCAMP(const QString& sPath) override;
    bool bWriteReportText(const QString& sPath) override;
    bool bWriteAscii1(const QString& sPath) override;
    bool bWriteAscii2(const QString& sPath) override;
    bool bWriteMetafile(const QString& sPath) override;
    /// Makes this a document whose data have no file of their own: its path loses the extension. The file that they
    /// were read from stays until they are saved or the window goes, and the next start offers it if the program
    /// ends before. Data that were never on a disk hold no file.
    void vDetachFromFile(bool bFromFile = true);

    // Reports

    /// The data table, if the report parameters ask for it, and the reports of these spectra, separated by tabs. A
    /// sheet and the clipboard take the form for spreadsheets; a text file is plain.
    QString sGetReportText(const CScanDataList& spectra, ReportText eForm = ReportText::Sheet) const;
    /// The spectra that the Report command describes.
    CScanDataList ReportedData() const;
    /// Draws one page of the upright report. That of bPrintDirect has no captions, and includes hidden spectra.
    virtual void vPrintReportPage(QPainter& painter, CPrintInfo& info, bool bDirect);
    void vPrintLandscapePage(QPainter& painter, CPrintInfo& info);
    bool bPrintDirect() override;

    /// The data were never saved under a name that the user chose, so closing asks.
    bool m_bUnsaved = false;
    /// A report is being made of the document, which refuses to close meanwhile.
    bool m_bReportRunning = false;

protected:
    explicit CScanDoc(SScanMode mode);

    void vMapCommands() override;
    void OnFileSave() override;
    void OnFileSaveAs() override;

    // Hooks for the native file

    /// Whether the file holds the values as they are shown.
    virtual bool bStoresProcessedValues() const { return bSaveProcData(); }
    /// What the mode stores beside each scan.
    virtual QCborMap ModeRecords() const { return {}; }
    /// Before the scans of a sound file are read. False refuses the file; the user has been told why.
    virtual bool bBeginReading(const CUVProcScanFile& /*file*/) { return true; }
    /// A scan is in its modes, and its steps are still to be applied.
    virtual void vPrepareScan(CUVScanData& /*data*/, const CUVProcScanFile& /*file*/) {}
    /// A scan of an older instrument is about to be added.
    virtual void vPrepareImport(CUVScanData& /*data*/, const SOlderFormat& /*format*/) {}
    /// A file of any format has added spectra.
    virtual void vOnSpectraRead() {}

    /// What the pages of a printed report carry besides it.
    struct SPageMarks
    {
        bool bHeaderName = true; ///< The file name above the report, if its parameters ask for it.
        bool bFooterName = true; ///< And in the footer.
        /// Numbers also on the pages that the data table fills to their end, before the spectra's reports.
        bool bNumberTablePages = true;
        bool bHiddenSpectra = false; ///< Hidden spectra are reported too.
    };
    void vPrintMarkedPage(QPainter& painter, CPrintInfo& info, const SPageMarks& marks);

    // Other hooks

    /// How many points the spectrum of a new document has room for.
    virtual int iNewCapacity() const = 0;
    /// The kind of file that vFileSaveAs proposes.
    virtual DataType eResultType() const { return m_mode.type; }
    virtual bool bAddDerivative(const std::shared_ptr<const CFilterStep>& pStep);
    /// Prints the table that stands between the graph and the reports of the spectra.
    virtual void vPrintDataTable(CStrip& /*strip*/) const {}

    SScanMode m_mode;
    /// The unit of absorbances that are read; when empty, that of the options.
    QString m_sAbsUnit;

private:
    /// Which spectra take the name of the file that they are saved in.
    enum class Naming
    {
        None,
        Unnamed, ///< And a lone spectrum in any case.
        All,
    };

    bool bIsTimeMode() const { return m_mode.type == DataType::Time; }
    bool bCopySpectrum(const SOwnedSpectrum& source);
    bool bMustWaitWith(const CUVSpectrumVector& run) const;
    void vTakeWaitingRuns();
    void vTakeRun(CUVSpectrumVector& run);
    /// bOverlaySpectra, with the data of the traces that leave deleted or kept.
    bool bOverlay(std::span<const SOwnedSpectrum> spectra, bool bDeleteLeaving);

    void vLoadAnyFormat(CArchive& archive);
    bool bHasRoom(bool bFullStop) const;
    void vImport(CArchive& archive, const SOlderFormat& format);
    void vReadScanFile(const CUVProcScanFile& file, const QString& sFileName);
    std::vector<std::unique_ptr<CUVScanData>> DecodeScans(const CUVProcScanFile& file, const QString& sFileName) const;
    bool bJoinOverlay(CUVScanData& data, bool bKeepsYMode);
    void vAddRead(std::unique_ptr<CUVScanData> pData);
    void vAddOperand(std::unique_ptr<CUVScanData> pOperand);
    void vShowRead(const CDispParamObj* pDisplay, bool bReplayed);

    static QByteArray NativeBytes(const CUVProcScanFile& file);
    bool bHasNativeExtension(const QString& sPath) const;
    QString sProposedName() const;
    QByteArray WriteScanFile(const QString& sPath, Naming naming);
    /// Runs a write of sPath that answers whether it succeeded, and may throw. The window's own file is let go for the
    /// write alone.
    bool bWritingOwnFile(const QString& sPath, const std::function<bool()>& write);
    void vSaveAndReload(const QString& sPath, Naming naming);
    void vSaveNativeAs(const QString& sPath, Naming naming = Naming::Unnamed);
    bool bSaveUnderChosenName();
    bool bExport(const QString& sPath);

    bool bWantsDataTable() const;
    bool bReportsLastOnly() const;

    CScanDataVector m_DataVector;
    const CAutomationObject* m_pHolder = nullptr;
    CFileHold m_DataFile;
    CHeldRunFile m_runFile;
    std::deque<std::unique_ptr<CUVSpectrumVector>> m_waitingRuns;
    const CUVScanData* m_pAddedDerivative = nullptr;
    bool m_bAppended = false;
};
