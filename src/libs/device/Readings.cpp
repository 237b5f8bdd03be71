#include "libs/device/Readings.h"

#include <algorithm>
#include <cmath>

bool bIsPossibleRatio(double dRatio)
{
    constexpr double kLeast = -0.1;
    constexpr double kMost = 1e6;
    return std::isfinite(dRatio) && dRatio > kLeast && dRatio < kMost;
}

void CReadings::vAppend(std::span<const SReading> aReadings)
{
    const std::scoped_lock lock(m_mutex);
    m_aReadings.insert(m_aReadings.end(), aReadings.begin(), aReadings.end());
}

std::size_t CReadings::iGetCount() const
{
    const std::scoped_lock lock(m_mutex);
    return m_aReadings.size();
}

std::vector<SReading> CReadings::From(std::size_t iFirst) const
{
    const std::scoped_lock lock(m_mutex);
    return {m_aReadings.begin() + std::ptrdiff_t(std::min(iFirst, m_aReadings.size())), m_aReadings.end()};
}
