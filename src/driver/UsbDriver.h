#pragma once

#include "driver/UsbDevice.h"

#include <QStringList>

/// Dostrin, the driver of the instruments' USB interface. It makes a device object for each device that the bus
/// finds, and knows them by their interface names until they are removed.
class CUsbDriver
{
public:
    static constexpr auto kInterfaceClass = "{18E72DD7-6426-48AA-8DB1-576C9E66C3A8}";

    /// The device is not started yet.
    std::shared_ptr<CUsbDevice> AddDevice(std::shared_ptr<CBusDevice> pPhysical);

    QStringList InterfaceNames() const;

private:
    const std::shared_ptr<std::mutex> m_pPowerMutex = std::make_shared<std::mutex>();
    mutable std::mutex m_mutex;
    std::vector<std::weak_ptr<CUsbDevice>> m_aDevices;
    int m_iInstances = 0;
};

/// The instrument on the bus that VANTREL_USB_BUS names, started; null when there is none. All callers share one
/// device object, which is removed when the last of them lets go; after an unplugging the next caller gets a new one.
std::shared_ptr<CUsbDevice> pFindUsbDevice();
