#include "libs/spectrum/UVSpectrumVector.h"

#include "framework/Numbers.h"
#include "libs/files/DispParamObj.h"
#include "libs/method/SpecifySpec.h"
#include "libs/processing/FilterSteps.h"
#include "libs/utility/RunMark.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

bool bIsAxisRange(CDoubleRange range)
{
    return std::isfinite(range.dSpan()) && range.dSpan() != 0;
}

template <class TEnum>
TEnum Clamped(int iValue, TEnum last)
{
    return static_cast<TEnum>(std::clamp(iValue, 0, static_cast<int>(last)));
}

} // namespace

std::vector<CUVScanData*> CUVSpectrumVector::DataSets() const
{
    std::vector<CUVScanData*> dataSets;
    for (int i = 0; i < GetSize(); ++i)
        dataSets.push_back(&DataAt(i));
    return dataSets;
}

CScanDataList CUVSpectrumVector::AllData() const
{
    const std::vector<CUVScanData*> dataSets = DataSets();
    return {dataSets.begin(), dataSets.end()};
}

CScanDataList CUVSpectrumVector::VisibleData() const
{
    CScanDataList visible;
    for (const int i : VisibleGraphs())
        visible.push_back(&DataAt(i));
    return visible;
}

bool CUVSpectrumVector::bHasSolarPaintScan() const
{
    return std::ranges::any_of(DataSets(), &CUVScanData::bIsSolarPaintScan);
}

bool CUVSpectrumVector::bHasOptionParam() const
{
    return std::ranges::any_of(DataSets(), &CUVScanData::bHasOptionParam);
}

bool CUVSpectrumVector::bSaveProcData() const
{
    return std::ranges::any_of(DataSets(), &CUVScanData::bIsProcessed);
}

bool CUVSpectrumVector::bHasFinishedData() const
{
    return GetSize() > 0 && !DataAt(0).bInMonitor() && DataAt(0).bIsComplete() && DataAt(GetSize() - 1).bIsComplete();
}

bool CUVSpectrumVector::bIsComplete() const
{
    return std::ranges::all_of(DataSets(), &CUVScanData::bIsComplete);
}

void CUVSpectrumVector::SetTitle(const QString& sTitle)
{
    CGraph2DVector::SetTitle(sMarkedIfIncomplete(sTitle, bIsComplete()));
}

void CUVSpectrumVector::vClearSelPeaks()
{
    for (int i = 0; i < GetSize(); ++i)
        GetAt(i).vSetSelPeak(-1);
}

void CUVSpectrumVector::vInitDispData(const CDispParamObj& display)
{
    if (display.m_font.m_dPointSize > 0)
        m_display.font = display.m_font;
    m_display.labelType = Clamped(display.m_iLabelType, LabelType::None);
    m_display.annotationMode = Clamped(display.m_iAnnotationMode, AnnotationMode::Vertical);
    XAxis().m_dLabelInc = display.m_dXLabelInc;
    YAxis().m_dLabelInc = display.m_dYLabelInc;
    XAxis().m_sUnits = display.m_sXUnits;
    YAxis().m_sUnits = display.m_sYUnits;

    // A range means nothing in another mode than the one it was stored in.
    const CData2D* pData = pGetLeadingData();
    const bool bX = pData && bIsAxisRange(display.m_xRange) && display.m_iXMode == int(pData->eGetXMode());
    const bool bY = pData && bIsAxisRange(display.m_yRange) && display.m_iYMode == int(pData->eGetYMode());
    if (bX || bY)
    {
        const SAxisRanges own = AutoRanges();
        const SAxisRanges ranges{bX ? display.m_xRange : own.x, bY ? display.m_yRange : own.y};
        vSetRange(ranges.x, ranges.y);
        vSetResetAxesRange(ranges.x, ranges.y);
        vSetXYDefaultMode(pData->eGetXMode(), pData->eGetYMode());
    }
    vRedraw();
}

void CUVSpectrumVector::vSetModes(XMode xMode, YMode yMode)
{
    CGraph2DVector::vSetModes(xMode, yMode);
    vConvertListedWavelengths();
}

void CUVSpectrumVector::vSetReportParam(const CMethodReportParam& report)
{
    for (CUVScanData* pData : DataSets())
        if (std::exchange(pData->ReportParam(), report) != report)
            SetModifiedFlag();
    vConvertListedWavelengths();
}

void CUVSpectrumVector::vConvertListedWavelengths()
{
    if (GetSize() == 0 || DataAt(0).bIsTimeScan())
        return;

    constexpr int kIntervalDecimals = 4;
    const CUVScanData& first = DataAt(0);
    const CUVInstrParameters& instr = first.InstParam();
    const XMode eMode = first.eGetXMode();
    const int iDecimals = first.iGetXPrecision();
    const auto Converted = [&](CDoubleRange own) {
        const CDoubleRange range = GetSize() > 1 ? kAllWavelengths : own;
        return CDoubleRange::Ordered(dRoundDecimals(dCalcX(range.dLow, eMode), iDecimals),
                                     dRoundDecimals(dCalcX(range.dHigh, eMode), iDecimals));
    };
    const CDoubleRange limits = Converted({instr.dGetMinWL(), instr.dGetMaxWL()});
    const CDoubleRange scanned = Converted({instr.dGetWLEndWL(), instr.dGetWLStartWL()});
    const double dMinInterval = first.dGetIncMin(eMode, kIntervalDecimals);

    for (CUVScanData* pData : DataSets())
        if (pData->ReportParam().m_iXMode != eMode)
            pData->ReportParam().vXAxisModeChange(eMode, iDecimals, limits, scanned, dMinInterval);
    if (CSpecifySpec* pSpecified = pGetSpecifySpec())
        pSpecified->vXAxisModeChange(eMode, true);
}

std::optional<CUVSpectrumVector::SCommonRange> CUVSpectrumVector::GetUnionRange() const
{
    std::vector<SCurve> curves;
    for (const CUVScanData* pData : VisibleData())
        curves.push_back(pData->Curve());
    const auto common = CommonRange(curves);
    const SCurve part = common ? Within(curves.front(), common->dLow, common->dHigh) : SCurve{};
    if (part.x.empty())
        return std::nullopt;
    const int iFirst = iNearestIndex(curves.front().x, part.x.front());
    return SCommonRange{XRange(part.x), iFirst, iFirst + part.iSize() - 1};
}

std::unique_ptr<CUVScanData> CUVSpectrumVector::pCreateCalcSpec(CalcKind eKind, int iFirstPoint, int iLastPoint,
                                                                const QString& sName) const
{
    const CScanDataList sources = VisibleData();
    const auto [iLow, iHigh] = std::minmax(iFirstPoint, iLastPoint);
    if (sources.empty() || iLow < 0 || iHigh > sources.front()->iGetLastPt())
        return nullptr;
    const CUVScanData& first = *sources.front();

    std::vector<std::vector<double>> values;
    values.reserve(sources.size());
    std::vector<SCurve> curves;
    QStringList names;
    for (const CUVScanData* pData : sources)
    {
        if (!bCanConvertY(pData->eGetYMode(), first.eGetYMode()))
            return nullptr;
        curves.push_back({pData->StoredCurve().x, values.emplace_back(pData->YValuesIn(first.eGetYMode()))});
        names << pData->GetNameForGraph();
    }
    const CValueSpan x = first.StoredCurve().Slice(iLow, iHigh).x;
    CValuesResult y = eKind == CalcKind::Average ? AverageOfCurves(curves, x) : SumOfCurves(curves, x);
    if (!y)
        return nullptr;

    std::unique_ptr<CUVScanData> pResult = first.pClone();
    pResult->vSetPoints({x.begin(), x.end()}, std::move(*y), first.eGetYMode());
    CProcessList steps{std::make_shared<CCalcSpectrumStep>(eKind, first.GetValue(iLow).x, first.GetValue(iHigh).x,
                                                           first.GetXUnits(), names)};
    // What is made of derivatives is one too, and must not pass for an absorbance or lose its decimals.
    if (std::ranges::all_of(sources, &CUVScanData::bIsDerivative))
        steps.push_back(std::make_shared<CDerivativeStep>(*first.pGetProcessStep<CDerivativeStep>()));
    pResult->vSetSavedSteps(std::move(steps));
    pResult->vFixYMode(true);
    pResult->m_sName = sName;
    pResult->m_sFileName.clear();
    pResult->m_sDateTime = GetCurrentDateTimeString();
    pResult->m_iRepIndex = pResult->m_iCell = 0;
    pResult->m_iVial = iSharedVial(sources);
    pResult->m_bAverageRep = false;
    pResult->m_glpResult.reset();
    return pResult;
}

bool CUVSpectrumVector::bSetStdLineGraph()
{
    bool bAnyLine = false;
    for (int iSlot = 0; iSlot < kNumStdLines; ++iSlot)
    {
        std::optional<CStdLineData>& line = m_stdLineData[iSlot];
        bAnyLine = bAnyLine || line;
        GetAtStd(iSlot).vSetData(nullptr);

        const SStdLineSlot& files = m_stdLines[iSlot];
        if (files.bUsed && line.emplace().bLoadStdLineFile(files.sFile) &&
            (!files.bUseFactor || line->bLoadFctFile(files.sFactorFile)))
            bAnyLine = true;
        else
            line.reset();
    }
    vPrepareDraw();
    return bAnyLine;
}

void CUVSpectrumVector::vPrepareDraw()
{
    const CData2D* pLeading = pGetLeadingData();
    const bool bComparable =
        pLeading && pLeading->eGetXQuantity() == XQuantity::Wavelength && !pLeading->bIsDerivative();
    for (int iSlot = 0; iSlot < kNumStdLines; ++iSlot)
    {
        std::optional<CStdLineData>& line = m_stdLineData[iSlot];
        const bool bShown =
            bComparable && line && line->bSetXMode(pLeading->eGetXMode()) && line->bSetYMode(pLeading->eGetYMode());
        if (CData2D* pShown = bShown ? &*line : nullptr; GetAtStd(iSlot).pGetData() != pShown)
            GetAtStd(iSlot).vSetData(pShown);
    }
}
