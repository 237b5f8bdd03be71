#pragma once

// Reading a configuration descriptor. The bytes come from a device, so every length is checked.

#include <QByteArray>
#include <cstdint>
#include <vector>

struct SPipeInfo
{
    std::uint8_t iEndpoint = 0; ///< Bit 7 is set for an inward pipe.
    std::uint8_t iType = 0;     ///< 2 is bulk, 3 interrupt.
    std::uint16_t iMaxPacketSize = 0;
    std::uint8_t iInterval = 0;
};

/// The length that the descriptor claims for itself and all that follows it; 0 when it is too short to tell.
int iTotalLength(const QByteArray& configuration);

/// The number by which the configuration is selected.
std::uint8_t iConfigurationValue(const QByteArray& configuration);

/// The pipes of interfaces 0, 1 and so on, up to the announced count or to the first interface that is missing. Of
/// alternate settings the first is taken.
std::vector<std::vector<SPipeInfo>> ParseInterfaces(const QByteArray& configuration);
