#pragma once

#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

struct SReading
{
    double dX = 0;     ///< The wavelength in nm, or the time in seconds.
    double dValue = 0; ///< In the unit of the data mode. It is always finite.
    double dRatio = 0; ///< As the instrument gave it: 1 is 100 %T.
    int iCurve = 0;    ///< From 0: the cell of a multi-cell time scan.

    bool operator==(const SReading&) const = default;
};

/// Whether an instrument can have sent this ratio as a reading: a share of the light, which noise takes a little
/// below 0, or in the energy modes the detector's signal.
bool bIsPossibleRatio(double dRatio);

/// The readings of one measurement, in the order taken. The link appends to it while any other thread reads, so that
/// a graph can grow by fetching what it has not seen. What has arrived stays, however the measurement ends.
class CReadings
{
public:
    void vAppend(std::span<const SReading> aReadings);
    std::size_t iGetCount() const;

    /// A copy of the readings from that index on.
    std::vector<SReading> From(std::size_t iFirst = 0) const;

private:
    mutable std::mutex m_mutex;
    std::vector<SReading> m_aReadings;
};
