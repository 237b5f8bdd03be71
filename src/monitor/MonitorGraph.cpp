#include "monitor/MonitorGraph.h"

#include "libs/method/UVMethod.h"
#include "libs/spectrum/UVSpectrumVector.h"
#include "libs/spectrum/UVTimeData.h"
#include "libs/spectrum/UVWaveData.h"

#include <algorithm>

std::unique_ptr<CUVScanData> pMakeEmptyScan(const CUVMethod& method, const CRunConditions& conditions)
{
    const CUVInstrParameters& instr = conditions.m_instr;
    std::unique_ptr<CUVScanData> pScan;
    CDoubleRange xScale{instr.m_dEndWL, instr.m_dStartWL};
    if (method.iGetMeasMode() == MeasMode::TimeScan)
    {
        auto pCourse = std::make_unique<CUVTimeData>();
        pCourse->vSetKinetics(method.m_process.m_iKineticStart, method.m_process.m_iKineticEnd,
                              method.m_process.m_dKFactor);
        pScan = std::move(pCourse);
        xScale = {0, double(instr.m_iScanTime)};
    }
    else
    {
        pScan = std::make_unique<CUVWaveData>();
        pScan->vSetXPrecision(instr.iGetWavelengthPrecision());
    }
    pScan->m_run = conditions;
    pScan->bSetYMode(instr.m_iDataMode);
    pScan->vSetScale(xScale, method.m_monitor.m_yRange);
    pScan->iIntegrate(method.m_process.m_peak);
    return pScan;
}

void vAppendReadings(std::span<const std::unique_ptr<CUVScanData>> curves, std::span<const SReading> readings)
{
    for (const SReading& reading : readings)
    {
        if (reading.iCurve < 0 || reading.iCurve >= std::ssize(curves))
            continue;
        CUVScanData& curve = *curves[reading.iCurve];
        const bool bIsAbsorbance = curve.eGetStoredYMode() == YMode::Absorbance;
        curve.vAppend(reading.dX, bIsAbsorbance ? std::min(reading.dValue, curve.dGetMaxAbs()) : reading.dValue);
    }
}

CMonitorGraph::~CMonitorGraph()
{
    vRemoveAll();
}

void CMonitorGraph::vReset(const CUVMethod& method)
{
    vRemoveAll();
    m_display.sTitle.clear();
    m_curves.clear();
    CScans blank;
    blank.push_back(pMakeEmptyScan(method, method.RunConditions()));
    vBegin(std::move(blank), nullptr, false);
    vScaleResetAxes();
}

void CMonitorGraph::vBegin(CScans curves, std::shared_ptr<const CReadings> pReadings, bool bKeepEarlier)
{
    vFetch();
    const SAxisRanges shown = Ranges();
    const bool bKeepsRanges = !m_curves.empty();
    if (!bKeepEarlier || !bHasPoints())
        m_iNextColor = 0;
    const std::size_t iRoom = m_iNextColor == 0 ? 0 : CUVSpectrumVector::kMaxSpectra - curves.size();
    while (m_curves.size() > iRoom)
        vRemoveOldest();

    m_iGrowing = curves.size();
    m_pReadings = std::move(pReadings);
    m_iFetched = 0;
    for (auto& pCurve : curves)
    {
        pCurve->m_bInMonitor = true;
        GetAt(Add(std::make_unique<CGraph2D>(pCurve.get()))).vSetColorFromIndex(m_iNextColor++);
        m_curves.push_back(std::move(pCurve));
    }
    // The scale that the analyst has chosen holds from run to run.
    if (bKeepsRanges)
        vSetRange(shown.x, shown.y);
}

void CMonitorGraph::vFetch()
{
    const std::vector<SReading> arrived = m_pReadings ? m_pReadings->From(m_iFetched) : std::vector<SReading>();
    if (arrived.empty())
        return;
    m_iFetched += arrived.size();
    vAppendReadings(std::span(m_curves).last(m_iGrowing), arrived);
    if (m_bRealtimeAutoscale)
        vResetYAxis();
    vRedraw();
}

bool CMonitorGraph::bHasPoints() const
{
    return std::ranges::any_of(m_curves, &CUVScanData::iGetNumPts);
}

void CMonitorGraph::vRemoveOldest()
{
    RemoveAt(0);
    m_curves.erase(m_curves.begin());
}
