#include "modes/wave/UVWaveDoc.h"

#include "app/Vantrel.h"
#include "framework/Automation.h"
#include "framework/MessageBox.h"
#include "framework/Strings.h"
#include "framework/TextFit.h"
#include "modes/scan/SaveData.h"
#include "modes/wave/Strings.h"
#include "modes/wave/UVWaveView.h"

#include <QApplication>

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

short CUVWaveDoc::LoadDataFile(const QString& sPath)
{
    // Only the analyst may give up a run or a change that is not saved: a run's file would take the loaded data.
    if (m_bUnsaved || IsModified())
        throw CAutomationError(sFormat("The window \"%s\" holds data that are not saved, which loading a file would "
                                       "replace. Save the window or close it first.",
                                       sShortened(GetTitle())));
    theApp().OpenDocumentFile(sPath);

    // The spectra stay if the file cannot be read, while a dialog may be working on them, and where the client that
    // keeps the document may not have it hold so much.
    CUVWaveDoc read;
    const bool bReplaces =
        !QApplication::activeModalWidget() && bSucceeds([&] { read.vLoadFile(sPath); }) && bClientMayHold(read);
    if (bReplaces && OnOpenDocument(sPath))
        UpdateAllViews();
    return 0;
}
