#include "driver/UsbDriver.h"

#include "driver/SocketBus.h"

namespace
{

/// What Plug and Play keeps of a device from its arrival to its removal.
struct SDeviceNode
{
    QString sBusPath;
    std::shared_ptr<CSocketBusDevice> pPhysical;
    std::shared_ptr<CUsbDevice> pDevice;

    ~SDeviceNode()
    {
        if (!pPhysical->bIsPresent())
            pDevice->DispatchPnp(PnpRequest::SurpriseRemoval);
        pDevice->DispatchPnp(PnpRequest::Remove);
    }
};

} // namespace

std::shared_ptr<CUsbDevice> CUsbDriver::AddDevice(std::shared_ptr<CBusDevice> pPhysical)
{
    const std::scoped_lock lock(m_mutex);
    const QString sName = QString("usb#%1#%2").arg(++m_iInstances).arg(kInterfaceClass);
    auto pDevice = std::make_shared<CUsbDevice>(std::move(pPhysical), sName, m_pPowerMutex);
    std::erase_if(m_aDevices, [](const auto& pKnown) { return pKnown.expired(); });
    m_aDevices.push_back(pDevice);
    return pDevice;
}

QStringList CUsbDriver::InterfaceNames() const
{
    const std::scoped_lock lock(m_mutex);
    QStringList aNames;
    for (const auto& pKnown : m_aDevices)
    {
        if (const auto pDevice = pKnown.lock(); pDevice && !pDevice->bIsRemoved())
            aNames.append(pDevice->sGetInterfaceName());
    }
    return aNames;
}

std::shared_ptr<CUsbDevice> pFindUsbDevice()
{
    static std::mutex mutex;
    static CUsbDriver driver;
    static std::weak_ptr<SDeviceNode> pCurrent;

    const std::scoped_lock lock(mutex);
    const QString sBusPath = qEnvironmentVariable("VANTREL_USB_BUS");
    std::shared_ptr<SDeviceNode> pNode = pCurrent.lock();
    if (!pNode || pNode->sBusPath != sBusPath || !pNode->pPhysical->bIsPresent())
    {
        CBusSocket socket = CBusSocket::Connect(sBusPath);
        if (!socket.bIsOpen())
            return nullptr;
        const auto pPhysical = std::make_shared<CSocketBusDevice>(std::move(socket));
        pNode = std::make_shared<SDeviceNode>(sBusPath, pPhysical, driver.AddDevice(pPhysical));
        if (pNode->pDevice->DispatchPnp(PnpRequest::Start) != IoStatus::Success)
            return nullptr;
        pCurrent = pNode;
    }
    return {pNode, pNode->pDevice.get()};
}
