#pragma once

#include "app/Convertible.h"
#include "app/DocTypes.h"
#include "app/HeldRunFile.h"
#include "framework/Document.h"
#include "libs/quantitation/CalibGraphVector.h"
#include "libs/quantitation/PhotometryRun.h"
#include "libs/quantitation/ResultTable.h"

class CUVPhotFile;
class CUVUnknownListView;

/// One photometric run with its calibration graph, its files and its texts. It also works without a window.
///
/// A finished run becomes a window so:
///
///     auto* pDoc = static_cast<CUVPhotometryDoc*>(docTemplate.OpenDocumentFile(sPath));
///     pDoc->bSaveRunExport(format, sBase + "(UDQ)" + format.pExtension); // for each that the options ask for
///     pDoc->vDetachFromFile();                         // for a run that is not to be kept
///     pDoc->pGetSampleList()->vReportWithoutPreview(); // template, sheet or printer, as the method says
class CUVPhotometryDoc : public CDocument, public CConvertible, public CExporter
{
public:
    /// Holds a placeholder until a file is loaded.
    CUVPhotometryDoc();

    CPhotometryRun& Run() { return *m_pRun; }
    const CPhotometryRun& Run() const { return *m_pRun; }
    /// Null for a run without standards.
    CUVStandardData* pGetStandardData() { return m_pRun->bHasStandards() ? &m_pRun->m_standards : nullptr; }
    CUVUnknownData* pGetUnknownData() { return &m_pRun->m_unknowns; }
    /// The graph of the standards or of a manual calibration; null for a run that has neither.
    CUVCalibGraphVector* pGetGraph();
    /// Null without a window.
    CUVUnknownListView* pGetSampleList() const;
    /// A validation document is not saved under another name, and shows the present unit of absorbance.
    virtual bool bIsGLP() const { return false; }

    /// Computes the curve and the results anew, and shows them in every view.
    void vRecalculate(CView* pSender = nullptr);

    // Files

    /// Loading also reads the files of older instruments. A file that is refused leaves the placeholder.
    void Serialize(CArchive& archive) override;
    void DeleteContents() override;
    bool SaveModified() override;
    void vKeepForNextStart(bool bLetGo) override;
    /// Writes a native file in place; any other, such as an older instrument's, stays as it is and a name is asked.
    bool DoSave(const QString& sPath, bool bReplace = true) override;
    bool bIsComplete() const override { return m_pRun->m_settings.m_bComplete; }
    /// Says so when the run was cut short.
    void SetTitle(const QString& sTitle) override;
    /// Says nothing of a file that cannot be opened for reading.
    void ReportSaveLoadException(const QString& sPath, const CException& error, bool bSaving) override;

    /// Writes a .UDQ, .TXT or .WMF file, by the extension and without any message. False for an extension that it does
    /// not write; throws CException, whose message says why, when the file cannot be written.
    virtual bool bSaveFileAs(const QString& sPath);
    /// The text beside a run's data file, whose form depends on the use of a sample table. Throws CException.
    void vSaveRunText(const QString& sPath);
    /// Writes what a finished run gives in one of its formats, in the same way as bSaveFileAs.
    bool bSaveRunExport(const SExportFormat& format, const QString& sPath);
    /// There is no JCAMP-DX form, and a metafile only of measured standards.
    bool bConvert(ExchangeFormat format, const QString& sPath) override;
    int iExporter() const override { return Exporter::Photometry; }
    bool bWriteReportText(const QString& sPath) override;
    bool bWriteMetafile(const QString& sPath) override;
    /// Makes this a document whose run has no file of its own: its path loses the extension. The file that it was
    /// read from stays until the run is saved or the window goes, and the next start offers it if the program ends
    /// before. A run that was never on a disk holds no file.
    void vDetachFromFile(bool bFromFile = true);

    /// The whole run, tab-separated, with the blocks that the report parameters select. ResultForm::RunText is what
    /// the file conversion writes, ResultForm::Export what Save As and the sheet report do.
    QString sGetText(ResultForm form) const;
    /// Every line of the file ends with CR LF. Throws CFileException.
    void vSaveText(const QString& sPath, ResultForm form) const { vWriteFile(sPath, CrLfText(sGetText(form))); }
    void vSetAllReportItems();
    /// The title; but a run that was never saved has no file name to report.
    QString sReportedName() const { return m_bUnsaved ? QString() : GetTitle(); }

    /// The run was never saved under a name that the user chose, so closing asks.
    bool m_bUnsaved = false;
    /// A report is being made of the document, which refuses to close until then.
    bool m_bReportRunning = false;

protected:
    void vMapCommands() override;
    void OnFileSaveAs() override;

    /// Takes the run of a native file. Throws the format error.
    virtual void vLoadPhotFile(CUVPhotFile& file);
    /// The contents of the document's file.
    virtual CUVPhotFile MakePhotFile() const;

private:
    void vSetRun(std::unique_ptr<CPhotometryRun> pRun);
    void vLoad(CArchive& archive);
    void vSaveNativeAs(const QString& sPath);
    bool bSaveChosenFile(const QString& sPath);
    bool bSaveUnderChosenName();
    bool bExport(const QString& sPath);

    std::unique_ptr<CPhotometryRun> m_pRun;
    CUVCalibGraphVector m_graph;
    CFileHold m_heldFile; ///< A ".utq" file, which its own software must not change while it is shown.
    CHeldRunFile m_runFile;
};
