#pragma once

// The five documents of the validation checks. A result is a record: none of them asks to be saved.

#include "glp/GLPFiles.h"
#include "modes/photometry/UVPhotometryDoc.h"
#include "modes/time/UVTimeDoc.h"
#include "modes/wave/UVWaveDoc.h"

/// What the result view needs of the document that it shows.
class CGLPResultSource
{
public:
    virtual ~CGLPResultSource() = default;
    /// Null for a file without one.
    virtual const CGLPResult* pGetGLPResult() const = 0;
};

/// Widens a scan's Y scale, where it has one, to hold every point: a record shows what was measured, also where it lies
/// outside the range that the check expected.
void vTakeDataIntoYScale(CData2D& data);

/// The scans of a check, with its result.
template <class ScanDoc>
class CGLPScanDoc : public ScanDoc, public CGLPResultSource
{
public:
    bool bIsGLP() const override { return true; }
    bool SaveModified() override { return !this->m_bReportRunning; }
    const CGLPResult* pGetGLPResult() const override { return m_result ? &*m_result : nullptr; }

protected:
    explicit CGLPScanDoc(const QString& sFileType) { this->m_mode.sFileType = sFileType; }

    QCborMap ModeRecords() const override { return m_result ? ResultRecords(*m_result) : QCborMap(); }

    bool bBeginReading(const CUVProcScanFile& file) override
    {
        if (this->GetSize() == 0)
            m_result = StoredResult(file.m_scans.front().m_modeRecords);
        return ScanDoc::bBeginReading(file);
    }

    void vOnSpectraRead() override
    {
        ScanDoc::vOnSpectraRead();
        // A failed check's trace may lie far outside the scale it was measured on, and is what the record is for.
        for (CUVScanData* pData : this->DataSets())
            vTakeDataIntoYScale(*pData);
        // The graph took its range from the scales before they widened.
        this->vWidenYAxisToData();
        if (!m_result || this->bIsOverlay())
            return;
        STextTable table = ResultTable(*m_result, true);
        table.sTitle = "GLP/GMP Result";
        for (CUVScanData* pData : this->DataSets())
            pData->m_glpResult.emplace(SReportBlock::Kind::Table, table);
    }

private:
    std::optional<CGLPResult> m_result;
};

class CUVGLPWaveDoc : public CGLPScanDoc<CUVWaveDoc>
{
public:
    CUVGLPWaveDoc() : CGLPScanDoc(FileType::GLPWavelength) {}
};

class CUVGLPTimeDoc : public CGLPScanDoc<CUVTimeDoc>
{
public:
    CUVGLPTimeDoc() : CGLPScanDoc(FileType::GLPTimeScan) {}
};

class CUVGLPPhotometryDoc : public CUVPhotometryDoc, public CGLPResultSource
{
public:
    bool bIsGLP() const override { return true; }
    bool SaveModified() override { return !m_bReportRunning; }
    const CGLPResult* pGetGLPResult() const override;
    void Serialize(CArchive& archive) override;

protected:
    void vLoadPhotFile(CUVPhotFile& file) override;
    CUVPhotFile MakePhotFile() const override;

private:
    CFileHold m_fileHeld;
};

/// The summary report of several checks.
class CUVGLPReportDoc : public CDocument
{
public:
    CUVGLPReportDoc() : CUVGLPReportDoc(FileType::GLPReport, CUVFile::bIsGLPReportFile) {}

    const CGLPResultDataObj& Data() const { return m_data; }
    /// The sampling accessory and the analyst's note of it; empty without either.
    QString sGetOptionText() const;

    bool SaveModified() override { return true; }
    void Serialize(CArchive& archive) override;
    void DeleteContents() override;

protected:
    CUVGLPReportDoc(QString sFileType, bool (*bIsOfKind)(QIODevice&));
    void vMapCommands() override;

private:
    const QString m_sFileType;
    bool (*const m_bIsOfKind)(QIODevice&);
    CGLPResultDataObj m_data;
    CFileHold m_fileHeld;
};

class CUVGLPHardInitDoc : public CUVGLPReportDoc, public CGLPResultSource
{
public:
    CUVGLPHardInitDoc() : CUVGLPReportDoc(FileType::GLPHardInitilize, CUVFile::bIsGLPHardInitilizeFile) {}

    const CGLPResult* pGetGLPResult() const override;
};
