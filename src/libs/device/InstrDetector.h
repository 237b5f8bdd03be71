#pragma once

#include "libs/device/Models.h"
#include "libs/device/Ports.h"

/// Asks what is on a port, while it is constructed. A silent serial port costs less than a second; one that is in use,
/// or a USB bus without an instrument, costs nothing.
struct CInstrDetector
{
    /// With a model other than None, only that model counts as found.
    CInstrDetector(const QString& sPort, int iBaudRate, Model iWanted = Model::None);

    Model m_iModel = Model::None;      ///< What was found.
    std::optional<SPortLock> m_heldBy; ///< When nothing was, the lock of another program that holds the port.
};
