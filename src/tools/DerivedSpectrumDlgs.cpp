#include "tools/DerivedSpectrumDlgs.h"

#include "app/Vantrel.h"
#include "framework/File.h"
#include "framework/MessageBox.h"
#include "framework/Numbers.h"
#include "framework/Profile.h"
#include "framework/Strings.h"
#include "libs/processing/Strings.h"
#include "tools/Strings.h"
#include "tools/ToolSupport.h"

namespace
{

/// In nm or in seconds.
constexpr double kMinWidth = 10;
constexpr double kWidthTolerance = 1e-9;

constexpr CDoubleRange kNormalValues{0.001, 9999};
constexpr int kNormalDecimals = 4;

/// The next name of a series; each is counted from the start of the program.
QString sNextName(const CResourceString& pattern)
{
    static std::map<int, int> counts;
    return pattern.Format(++counts[pattern.iGetID()]);
}

void vOpenWindow(std::unique_ptr<CUVScanData> pData, const CUVScanData& source, const QString& sName)
{
    CDocTemplate& docTemplate = *theApp().pGetTemplate(source.bIsTimeScan() ? TemplateId::Time : TemplateId::Wave);
    auto& document = dynamic_cast<CUVSpectrumVector&>(*docTemplate.CreateNewDocument());
    pData->iIntegrate(source.PeakSettings());
    // The window has no file yet. A bare name would be taken as one in the working folder, where its report sheet
    // would then be saved.
    document.SetPathName(sJoinPath(sFolder(Folder::Data), sName), false);
    document.AddSpectrum(std::move(pData));
    document.vResetAxes();
    if (!source.bIsTimeScan())
        document.bSetStdLineGraph();
    docTemplate.pOpenFrame(document);
}

} // namespace

CInputCalcRangeDlg::CInputCalcRangeDlg(CalcKind eKind, const CUVSpectrumVector& spectra, QWidget* pParent)
    : CDialog(eKind == CalcKind::Average ? IDS_AVERAGED_SPECTRUM : IDS_SUMMARIZED_SPECTRUM, pParent,
              eKind == CalcKind::Average ? HelpTopic::AveragedSpectrum : HelpTopic::SummarizedSpectrum),
      m_eKind(eKind), m_spectra(spectra), m_data(spectra.DataAt(std::max(0, spectra.iGetFirstVisibleGraph()))),
      m_common(spectra.GetUnionRange())
{
    if (m_common && m_common->range.dSpan() - m_data.dGetXInc() < kMinWidth - kWidthTolerance)
        m_common.reset();
    if (!m_common)
        return;

    const int iDecimals = m_data.iGetXPrecision();
    const CDoubleRange all{dRoundDecimals(m_common->range.dLow, iDecimals),
                           dRoundDecimals(m_common->range.dHigh, iDecimals)};
    const auto addField = [&](const QString& sLabel, double& dValue, bool bLowEnd) {
        dValue = bLowEnd ? all.dLow : all.dHigh;
        CField& field =
            Form().Ranged(sLabel, dValue, bLowEnd ? all.dLow : dRoundDecimals(all.dLow + kMinWidth, iDecimals),
                          bLowEnd ? dRoundDecimals(all.dHigh - kMinWidth, iDecimals) : all.dHigh, iDecimals);
        return &LimitLength(field.Unit(m_data.GetXUnits()).UnitInToolTip().Step(0), all, iDecimals);
    };
    const bool bTime = m_data.bIsTimeScan();
    m_pStartField = addField(bTime ? IDS_RANGE_START_TIME : IDS_RANGE_START_WL, m_dStart, bTime);
    addField(bTime ? IDS_RANGE_END_TIME : IDS_RANGE_END_WL, m_dEnd, !bTime);
}

bool CInputCalcRangeDlg::bAsk()
{
    if (m_common)
        return DoModal();
    vWarn((m_data.bIsTimeScan() ? IDS_NO_TIME_RANGE : IDS_NO_WAVELENGTH_RANGE).Format(kMinWidth));
    return false;
}

int CInputCalcRangeDlg::iSnap(double& dX) const
{
    const auto [iLowest, iHighest] = std::minmax(m_common->iFirstPoint, m_common->iLastPoint);
    const int iPoint = std::clamp(m_data.iGetIndexFromX(dX), iLowest, iHighest);
    dX = m_data.GetValue(iPoint).x;
    return iPoint;
}

void CInputCalcRangeDlg::OnOK()
{
    if (!UpdateData())
        return;
    const int iFirstPoint = iSnap(m_dStart);
    const int iLastPoint = iSnap(m_dEnd);
    UpdateData(false);
    const bool bTime = m_data.bIsTimeScan();
    if ((bTime ? m_dEnd - m_dStart : m_dStart - m_dEnd) < kMinWidth - kWidthTolerance)
        return m_pStartField->vRefuse((bTime ? IDS_TIME_RANGE_NARROW : IDS_WAVELENGTH_RANGE_NARROW).Format(kMinWidth));

    const QString sName = sNextName(m_eKind == CalcKind::Average ? IDS_AVERAGE_NAME : IDS_SUMMARIZED_NAME);
    std::unique_ptr<CUVScanData> pResult = m_spectra.pCreateCalcSpec(m_eKind, iFirstPoint, iLastPoint, sName);
    if (!pResult)
        return vWarn(IDS_DIFFERENT_RANGES);
    EndDialog(true);
    vOpenWindow(std::move(pResult), m_data, sName);
}

CInputStdConditionDlg::CInputStdConditionDlg(const CUVSpectrumVector& spectra, bool bUseCursor, QWidget* pParent)
    : CDialog("Normalized Spectrum", pParent, HelpTopic::NormalizedSpectrum), m_data(spectra.DataAt(0)),
      m_dStdValue(dRoundDigits(CProfile(IDS_SETTINGS).dGet(IDS_STANDARD_VALUE_KEY, 1), kNormalDecimals))
{
    const CDoubleRange limits = RoundedXRange(m_data);
    const int iDecimals = m_data.iGetXPrecision();
    const double dProposed =
        bUseCursor || m_data.iGetNumPts() == 0 ? spectra.Trace().dGetXValue() : m_data.GetValue(0).x;
    m_dStdPosition = dRoundDecimals(limits.dClamp(dProposed), iDecimals);

    m_pPositionField = &Form().Ranged(m_data.bIsTimeScan() ? IDS_NORMALIZED_TIME : IDS_NORMALIZED_WL, m_dStdPosition,
                                      limits.dLow, limits.dHigh, iDecimals);
    LimitLength(m_pPositionField->Unit(m_data.GetXUnits()).UnitInToolTip().Step(0), limits, iDecimals);
    CField& value =
        Form().Ranged("Nor&malization:", m_dStdValue, kNormalValues.dLow, kNormalValues.dHigh, kNormalDecimals);
    LimitLength(value.Step(0), kNormalValues, kNormalDecimals);
}

void CInputStdConditionDlg::OnOK()
{
    if (!UpdateData())
        return;
    // The field's limits are rounded, and so may lie a little beyond the data.
    std::unique_ptr<CUVScanData> pResult = m_data.pClone();
    if (!pResult->bStandardization(m_data.GetXValueRange().dClamp(m_dStdPosition), m_dStdValue))
        return m_pPositionField->vRefuse(sRefusal({pResult.get()}, IDS_CANNOT_NORMALIZE));

    CProfile(IDS_SETTINGS).vSet(IDS_STANDARD_VALUE_KEY, sFixed(m_dStdValue, kNormalDecimals));
    EndDialog(true);
    vOpenWindow(std::move(pResult), m_data, sNextName(IDS_NORMALIZED_NAME));
}
