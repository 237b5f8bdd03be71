#include "modes/time/UVTimeDoc.h"

#include "modes/time/Strings.h"
#include "modes/time/UVTimeView.h"

namespace
{
SScanMode TimeMode()
{
    using enum LegacyLine;
    constexpr LegacyKind kind = LegacyKind::Time;
    return {
        .type = DataType::Time,
        .sFileType = FileType::TimeScan,
        .sUnprocessedKind = DataKind::Raw,
        .sClipboardFormat = sClipboardMimeType(IDS_TIME_CLIPBOARD_FORMAT),
        .pIsNativeFile = CUVFile::bIsTimeScanFile,
        .olderFormats = {{Q6900, kind, {"UV2"}}, {Q4700, kind, {}}, {Q86X, kind, {"UTT"}}, {Q91, kind, {"TDT", "TXT"}}},
        .bLimitEndsWithStop = false};
}
} // namespace

CUVTimeDoc::CUVTimeDoc() : CScanDoc(TimeMode()) {}

std::unique_ptr<CUVSpectrumVector> CUVTimeDoc::pCreateEmpty() const
{
    return std::make_unique<CUVTimeDoc>();
}

CUVSpectrumView* CUVTimeDoc::pCreateView(QWidget* pParent)
{
    auto* pView = new CUVTimeView(pParent);
    pView->vAttach(this);
    return pView;
}

CUVSpectrum& CUVTimeDoc::AddSpectrum(std::unique_ptr<CUVScanData> pData)
{
    auto& curve = dynamic_cast<CUVTimeSpec&>(CScanDoc::AddSpectrum(std::move(pData)));
    curve.vSetDrawKinetics(m_bDrawKinetics);
    return curve;
}

void CUVTimeDoc::vSetDrawKinetics(bool bDraw)
{
    m_bDrawKinetics = bDraw;
    for (int i = 0; i < GetSize(); ++i)
        CurveAt(i).vSetDrawKinetics(bDraw);
}

void CUVTimeDoc::vResetAllSpectra()
{
    CScanDoc::vResetAllSpectra();
    for (int i = 0; i < GetSize(); ++i)
    {
        CUVTimeData& data = *CurveAt(i).pGetData();
        const CDoubleRange whole = data.GetXValueRange();
        data.vSetKinetics(whole.dLow, whole.dHigh, data.KineticData().dKFactor);
    }
}
