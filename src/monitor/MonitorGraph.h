#pragma once

#include "libs/device/Readings.h"
#include "libs/graph/Graph2DVector.h"
#include "libs/spectrum/UVScanData.h"

struct CUVMethod;

using CScans = std::vector<std::unique_ptr<CUVScanData>>;

/// A scan without points yet, of the kind and with the scale and evaluation settings that the method asks for.
std::unique_ptr<CUVScanData> pMakeEmptyScan(const CUVMethod& method, const CRunConditions& conditions);

/// Adds each reading to the curve that it belongs to.
void vAppendReadings(std::span<const std::unique_ptr<CUVScanData>> curves, std::span<const SReading> readings);

/// The monitor's live graph. It shows copies: what is saved never passes through here.
class CMonitorGraph : public CGraph2DVector
{
public:
    ~CMonitorGraph() override;

    /// Removes all curves and the title, and shows the empty axes of a method.
    void vReset(const CUVMethod& method);
    /// Adds curves that grow with the readings from now on. Unless bKeepEarlier, they replace the others.
    void vBegin(CScans curves, std::shared_ptr<const CReadings> pReadings, bool bKeepEarlier);
    /// Takes in the readings that have arrived since the last call.
    void vFetch();
    bool bHasPoints() const;

    bool m_bRealtimeAutoscale = false;

private:
    void vRemoveOldest();

    CScans m_curves; ///< In the order of the traces. The growing ones are the last.
    std::size_t m_iGrowing = 0;
    std::shared_ptr<const CReadings> m_pReadings;
    std::size_t m_iFetched = 0;
    int m_iNextColor = 0;
};
