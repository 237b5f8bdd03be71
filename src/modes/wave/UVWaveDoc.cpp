#include "modes/wave/UVWaveDoc.h"

#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "libs/graph/Strip.h"
#include "modes/scan/SaveData.h"
#include "modes/wave/Strings.h"
#include "modes/wave/UVWaveView.h"
#include "tools/DataListing.h"

namespace
{
SScanMode WaveMode()
{
    using enum LegacyLine;
    constexpr LegacyKind kind = LegacyKind::Wavelength;
    return {
        .type = DataType::Wavelength,
        .sFileType = FileType::Wavelength,
        .sUnprocessedKind = DataKind::Raw,
        .sClipboardFormat = sClipboardMimeType(IDS_WAVE_CLIPBOARD_FORMAT),
        .pIsNativeFile = CUVFile::bIsWavelengthFile,
        .olderFormats = {{Q6900, kind, {"UV1"}}, {Q4700, kind, {}}, {Q86X, kind, {"UTS"}}, {Q91, kind, {"WDT", "TXT"}}},
        .bJapaneseStepNames = true};
}

/// The names and some of the other cells of a line.
QStringList Band(const QStringList& cells, int iFirst, int iCount)
{
    return cells.first(1) + cells.mid(iFirst, iCount);
}
} // namespace

CUVWaveDoc::CUVWaveDoc() : CScanDoc(WaveMode())
{
    DataVector().vMethod("LoadDataFile", this, &CUVWaveDoc::LoadDataFile);
}

std::unique_ptr<CUVSpectrumVector> CUVWaveDoc::pCreateEmpty() const
{
    return std::make_unique<CUVWaveDoc>();
}

CUVSpectrumView* CUVWaveDoc::pCreateView(QWidget* pParent)
{
    auto* pView = new CUVWaveView(pParent);
    pView->vAttach(this);
    return pView;
}

CUVSpectrum& CUVWaveDoc::pAddScan(std::unique_ptr<CUVScanData> pData)
{
    m_bPhotom = true;
    return AddSpectrum(std::move(pData));
}

bool CUVWaveDoc::OnOpenDocument(const QString& sPath)
{
    if (!CScanDoc::OnOpenDocument(sPath))
        return false;
    bSetStdLineGraph();
    return true;
}

bool CUVWaveDoc::bBeginReading(const CUVProcScanFile& file)
{
    const bool bPaint = file.m_scans.front().m_data.m_run.m_instrument.m_bSolarPaintScan;
    if (GetSize() == 0 || bPaint == DataAt(0).bIsSolarPaintScan())
        return true;
    vWarn(IDS_SOLAR_PAINT_OVERLAY);
    return false;
}

void CUVWaveDoc::vOnSpectraRead()
{
    m_SpecifySpec.vXAxisModeChange(DataAt(0).eGetXMode(), true);
}

DataType CUVWaveDoc::eResultType() const
{
    // A result is of the kind of the file that its first operand came from.
    for (const DataType type : {DataType::Color, DataType::Appli, DataType::DNA})
        if (GetSize() > 0 && bHasExtension(DataAt(0).m_sFileName, NativeFilter(type).sExtension))
            return type;
    return m_mode.type;
}

bool CUVWaveDoc::bAddDerivative(const std::shared_ptr<const CFilterStep>& pStep)
{
    if (!CScanDoc::bAddDerivative(pStep))
        return false;
    vResetYAxis();
    return true;
}

QString CUVWaveDoc::GetDataTableText(bool bTitle) const
{
    const STextTable table = SpecifiedValuesTable(*this, m_SpecifySpec);
    QString sText = bTitle ? IDS_WAVELENGTH_DATA_TABLE.sText() + '\n' : QString();
    sText += table.headings.join('\t') + '\t';
    // The apostrophe keeps a spreadsheet from converting the name.
    for (QStringList row : table.rows)
    {
        row.front() = sAsCell(row.front());
        sText += "\n'" + row.join('\t');
    }
    return sText + '\n';
}

void CUVWaveDoc::vPrintDataTable(CStrip& strip) const
{
    constexpr int kColumnsPerBand = 4;
    const STextTable table = SpecifiedValuesTable(*this, m_SpecifySpec);
    for (int iFirst = 1; iFirst == 1 || iFirst < table.headings.size(); iFirst += kColumnsPerBand)
    {
        STextTable band{.sTitle = iFirst == 1 ? IDS_WAVELENGTH_DATA_TABLE.sText() : QString(),
                        .headings = Band(table.headings, iFirst, kColumnsPerBand),
                        .leftColumns = {0}};
        for (const QStringList& row : table.rows)
            band.rows.push_back(Band(row, iFirst, kColumnsPerBand));
        strip.vKeepTogether(static_cast<int>(band.rows.size()) + 2);
        strip.vTable(band);
        strip.vSkip();
    }
}

short CUVWaveDoc::LoadDataFile(const QString& sPath)
{
    theApp().OpenDocumentFile(sPath);

    // A file that cannot be read leaves this document as it is.
    if (!bSucceeds([&] { CUVWaveDoc().vLoadFile(sPath); }) || !OnOpenDocument(sPath))
        return 0;
    UpdateAllViews();
    return 0;
}
