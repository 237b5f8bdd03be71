#include "modes/scan/ScanDoc.h"

#include "framework/MessageBox.h"
#include "framework/Strings.h"
#include "libs/processing/FilterSteps.h"
#include "libs/processing/Strings.h"
#include "modes/scan/ScanView.h"
#include "modes/scan/Strings.h"
#include "tools/ToolSupport.h"
#include "tools/UVPeakView.h"

#include <QApplication>
#include <QTimer>

namespace
{
int iIndexOf(const CUVSpectrumVector& spectra, const CUVScanData* pData)
{
    for (int i = 0; i < spectra.GetSize(); ++i)
        if (&spectra.DataAt(i) == pData)
            return i;
    return -1;
}
} // namespace

CScanDoc::CScanDoc(SScanMode mode) : m_mode(std::move(mode)), m_DataVector("org.orvane.ScanDocument") {}

CScanDoc::~CScanDoc()
{
    // The traces belong to the base, and must not outlive their data.
    vRemoveAll();
}

CScanView* CScanDoc::pGetScanView() const
{
    return pFindView<CScanView>();
}

bool CScanDoc::OnNewDocument()
{
    if (!CUVSpectrumVector::OnNewDocument())
        return false;
    auto pData = pMakeScanData(bIsTimeMode());
    pData->vInitEmpty(iNewCapacity());
    AddSpectrum(std::move(pData));
    return true;
}

CUVSpectrum& CScanDoc::AddSpectrum(std::unique_ptr<CUVScanData> pData)
{
    auto pSpectrum = pMakeSpectrum(*pData);
    pSpectrum->vSetColorFromIndex(GetSize());
    m_DataVector.iAddToDataVector(std::move(pData));
    return GetAt(Add(std::move(pSpectrum)));
}

void CScanDoc::vRemoveSpectrum(int iIndex)
{
    const CUVScanData& data = DataAt(iIndex);
    if (&data == m_pAddedDerivative)
        m_pAddedDerivative = nullptr;
    RemoveAt(iIndex);
    m_DataVector.vDelete(data);
}

void CScanDoc::vRemoveAllSpectra()
{
    if (GetSize() == 0)
        return;
    vRemoveAll();
    m_DataVector.vDeleteAll();
    m_pAddedDerivative = nullptr;
    m_bArithGraph = false;
    if (eGetPresentation() == Presentation::Arithmetic)
        vSetPresentation(Presentation::Overlay);
    vSetTitle({});
}

void CScanDoc::vCopyCurvesFrom(const CUVSpectrumVector& source)
{
    const int iCount = source.GetSize();
    for (int i = 0; i < iCount; ++i)
        AddSpectrum(source.DataAt(i).pClone()).vSetStyle(source.GetAt(i).Style());
    if (iCount > 0)
        bPushAxes(source.GetXRange(), source.GetYRange());
}

bool CScanDoc::bOverlaySpectra(std::span<const SOwnedSpectrum> spectra)
{
    return bOverlay(spectra, bIsTimeMode());
}

bool CScanDoc::bOverlay(std::span<const SOwnedSpectrum> spectra, bool bDeleteLeaving)
{
    const auto bSuits = [this](const SOwnedSpectrum& listed) {
        const CUVScanData& data = *listed.pSpectrum->pGetData();
        const bool bConvertible = !data.bIsYModeFixed() && !bIsYModeFixed();
        return GetSize() == 0 || bConvertible || data.eGetYMode() == DataAt(0).eGetYMode();
    };
    std::vector<SOwnedSpectrum> accepted;
    std::ranges::copy_if(spectra, std::back_inserter(accepted), bSuits);
    const bool bSomeRefused = accepted.size() != spectra.size();
    std::erase_if(accepted, [](const SOwnedSpectrum& listed) { return !listed.pOwner; });

    // Those that leave stay as long as there is room, since the first spectrum gives the copies their modes.
    std::vector<const CUVScanData*> leaving;
    for (int i = 0; i < GetSize(); ++i)
        if (std::ranges::count(accepted, &GetAt(i), &SOwnedSpectrum::pSpectrum) == 0)
            leaving.push_back(&DataAt(i));
    const auto vDropOne = [&] {
        const int iIndex = iIndexOf(*this, leaving.back());
        leaving.pop_back();
        if (bDeleteLeaving)
            vRemoveSpectrum(iIndex);
        else
            RemoveAt(iIndex);
    };

    std::vector<const CUVScanData*> order;
    bool bCopied = false;
    for (const SOwnedSpectrum& listed : accepted)
    {
        if (listed.pOwner == this)
        {
            order.push_back(listed.pSpectrum->pGetData());
            continue;
        }
        if (GetSize() >= kMaxSpectra && !leaving.empty())
            vDropOne();
        if (bCopySpectrum(listed))
        {
            order.push_back(&DataAt(GetSize() - 1));
            bCopied = true;
        }
    }

    // A window is never left empty, even if all that it was to show has been refused.
    while (!leaving.empty() && !order.empty())
        vDropOne();
    for (const CUVScanData* pData : order)
        vMove(iIndexOf(*this, pData), GetSize() - 1);
    if (bIsTimeMode())
        m_DataVector.vArrange(DataSets());

    if (bSomeRefused)
        vTellPlain(IDS_WRONG_DATA_MODE);
    for (int i = 0; i < GetSize(); ++i)
    {
        GetAt(i).vSetColorFromIndex(i);
        GetAt(i).vSetVisible(i < kMostArrangedPlots || !bIsArranged());
    }
    return bCopied;
}

bool CScanDoc::bCopySpectrum(const SOwnedSpectrum& source)
{
    const auto* pOwner = dynamic_cast<const CScanDoc*>(source.pOwner);
    return bAppendBytes(pOwner ? NativeBytes(pOwner->ScanFile(source.pSpectrum)) : QByteArray());
}

void CScanDoc::vAccumulate(CScanDoc& run)
{
    if (m_waitingRuns.empty() && !bMustWaitWith(run))
        return vTakeRun(run);

    m_waitingRuns.emplace_back(run.pCreateEmpty())->vCopyCurvesFrom(run);
    if (m_waitingRuns.size() == 1)
        vTakeWaitingRuns();
}

/// An open dialog may be listing the spectra that would have to make room.
bool CScanDoc::bMustWaitWith(const CUVSpectrumVector& run) const
{
    return GetSize() + run.GetSize() > kMaxSpectra && QApplication::activeModalWidget();
}

void CScanDoc::vTakeWaitingRuns()
{
    for (; !m_waitingRuns.empty(); m_waitingRuns.pop_front())
    {
        if (bMustWaitWith(*m_waitingRuns.front()))
            return QTimer::singleShot(std::chrono::milliseconds(250), this, &CScanDoc::vTakeWaitingRuns);
        vTakeRun(*m_waitingRuns.front());
    }
}

void CScanDoc::vTakeRun(CUVSpectrumVector& run)
{
    std::vector<SOwnedSpectrum> spectra = SpectraOf(*this);
    std::ranges::copy(SpectraOf(run), std::back_inserter(spectra));
    bOverlay(std::span(spectra).last(std::min<std::size_t>(spectra.size(), kMaxSpectra)), true);
    UpdateAllViews();
}

void CScanDoc::vHitTest(CGraph2DView& /*view*/, int iGraph, CDoublePt /*point*/)
{
    if (auto* pPeaks = pFindView<CUVPeakView>(); pPeaks && (bIsArranged() || GetSize() == 1))
        pPeaks->vSelectPeak(iGraph, -1);
}

bool CScanDoc::bClientMayHold(const CUVSpectrumVector& other) const
{
    const QString sWhy = m_pHolder ? Automation::sWhyNotHeld(*m_pHolder, iPointsOf(other.AllData())) : QString();
    if (sWhy.isEmpty())
        return true;
    vWarn(sWhy);
    return false;
}

bool CScanDoc::bApplyStep(const std::shared_ptr<const CFilterStep>& pStep)
{
    const bool bDone = bApplyToAll(DataSets(), pStep);
    const bool bDifferentiated = dynamic_cast<const CDerivativeStep*>(pStep.get()) &&
                                 std::ranges::any_of(AllData(), &CUVScanData::bIsDerivative);
    if (bDifferentiated)
        vResetYAxis();
    return bDone;
}

bool CScanDoc::bSmoothSG(int iTimes, int iPoints, int iOrder, int iDerivOrder, bool bNewSpectrum)
{
    if (iDerivOrder <= 0)
        return bApplyStep(std::make_shared<CSGSmoothStep>(iTimes, iPoints, iOrder));
    const auto pStep = std::make_shared<CDerivativeStep>(iPoints, iDerivOrder, iOrder);
    return bNewSpectrum && GetSize() == 1 ? bAddDerivative(pStep) : bApplyStep(pStep);
}

bool CScanDoc::bAddDerivative(const std::shared_ptr<const CFilterStep>& pStep)
{
    CUVScanData& source = DataAt(0);
    auto pDerivative = source.pClone();
    if (!pDerivative->bApplyStep(pStep))
        return false;
    pDerivative->m_sName = IDS_DERIVATIVE;

    // A report template describes one spectrum.
    for (CUVScanData* pData : {&source, pDerivative.get()})
    {
        pData->ReportParam().m_bReportTemplate = false;
        pData->vFixYMode(true);
    }
    m_pAddedDerivative = pDerivative.get();
    AddSpectrum(std::move(pDerivative)).vSetRescale(true);
    return true;
}

void CScanDoc::vIntegrateAll(const SPeakSettings& settings)
{
    vClearSelPeaks();
    ::vIntegrateAll(DataSets(), settings);
}

bool CScanDoc::bApplyProcessSteps(const CProcessList& steps)
{
    if (steps.empty())
        return true;

    // Only a smoothing that was skipped is told of; a derivative that cannot be taken leaves the data as they were.
    bool bDone = true;
    for (const CStepPtr& pStep : steps)
        if (const auto pFilter = std::dynamic_pointer_cast<const CFilterStep>(pStep))
            bDone &= bApplyStep(pFilter) || std::dynamic_pointer_cast<const CDerivativeStep>(pFilter);

    if (CScanView* pView = pGetScanView())
        pView->vShowProcessed();
    if (!bDone)
        vTellPlain(IDS_SMOOTHING_SKIPPED);
    return bDone;
}

CProcessList CScanDoc::UnsavedSteps(const CUVScanData& data)
{
    CProcessList steps = data.ProcessList();
    std::erase_if(steps, [&](const CStepPtr& pStep) {
        return !pStep->IsOutput() || std::ranges::count(data.SaveProcessList(), pStep) > 0;
    });
    return steps;
}

void CScanDoc::vResetAllSpectra()
{
    if (const int iAdded = iIndexOf(*this, m_pAddedDerivative); iAdded > 0)
        vRemoveSpectrum(iAdded);
    m_pAddedDerivative = nullptr;

    // The second operand of an arithmetic result is a spectrum like any other again.
    if (std::exchange(m_bArithGraph, false))
        vSetAllGraphsVisible();
    vClearSelPeaks();
    for (int i = 0; i < GetSize(); ++i)
    {
        DataAt(i).vResetData(bIsYModeFixed());
        GetAt(i).vSetRescale(DataAt(i).bIsDerivative());
    }
    vResetAxes();
}
