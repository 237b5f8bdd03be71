#include "libs/device/Transport.h"

#include "driver/UsbDriver.h"
#include "libs/device/Ports.h"

#include <QSerialPort>

using std::chrono::milliseconds;

namespace
{

/// Eight data bits, no parity, one stop bit, no flow control.
class CComPort : public CTransport
{
public:
    // A lock that a live program holds is never taken over, whatever its form; one that an ended process left is.
    // What is no plain file in a lock's place is left to the analyst.
    bool bOpen(const QString& sPort, int iBaudRate)
    {
        if (const std::optional<SPortLock> lock = PortLock(sPort);
            lock && (!lock->bFile || lock->bRunning || !lock->sHost.isEmpty() ||
                     (lock->bIsStale() && !bTakeOverStaleLock(*lock))))
            return false;
        m_port.setPortName(sPort);
        m_iBytesPerSecond = std::max(iBaudRate / 10, 1);
        return m_port.setBaudRate(iBaudRate) && m_port.open(QIODevice::ReadWrite) && m_port.clear();
    }

    void vWrite(const QByteArray& bytes) override { m_port.write(bytes); }

    // The wait also sends what has been written.
    std::optional<QByteArray> Read(milliseconds wait) override
    {
        // Qt reports no error at all when the time runs out just as it has finished sending.
        if (!m_port.waitForReadyRead(int(wait.count())) && m_port.error() != QSerialPort::TimeoutError &&
            m_port.error() != QSerialPort::NoError)
            return std::nullopt;
        m_port.clearError();
        return m_port.readAll();
    }

    milliseconds WireTime(qsizetype iBytes) const override { return milliseconds(iBytes * 1000 / m_iBytesPerSecond); }
    int iGetBatchSize() const override { return std::max(m_iBytesPerSecond / 16, 1); }

private:
    QSerialPort m_port;
    int m_iBytesPerSecond = 1;
};

class CUsbPipes : public CTransport
{
public:
    bool bOpen()
    {
        m_pDevice = pFindUsbDevice();
        return m_pDevice && (m_pOut = m_pDevice->DispatchCreate("\\0\\0").pHandle) &&
               (m_pIn = m_pDevice->DispatchCreate("\\0\\1").pHandle);
    }

    void vWrite(const QByteArray& bytes) override
    {
        m_pOut->DispatchWrite(bytes, [this](const SIoResult& result) {
            const std::scoped_lock lock(m_mutex);
            vNote(result);
        });
    }

    // A read that is still pending when the wait ends stays on the bus for the next call, so no byte is lost.
    std::optional<QByteArray> Read(milliseconds wait) override
    {
        std::unique_lock lock(m_mutex);
        if (!std::exchange(m_bReading, true))
        {
            lock.unlock();
            m_pIn->DispatchRead(CUsbDevice::kStageSize, [this](const SIoResult& result) {
                const std::scoped_lock completionLock(m_mutex);
                m_bReading = false;
                vNote(result);
            });
            lock.lock();
        }
        m_changed.wait_for(lock, wait, [this] { return m_bFailed || !m_bReading || !m_arrived.isEmpty(); });
        if (m_bFailed && m_arrived.isEmpty())
            return std::nullopt;
        return std::exchange(m_arrived, {});
    }

    milliseconds WireTime(qsizetype) const override { return {}; }
    int iGetBatchSize() const override { return 4096; }

private:
    void vNote(const SIoResult& result)
    {
        m_arrived += result.data;
        m_bFailed |= result.iStatus != IoStatus::Success;
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    QByteArray m_arrived;
    bool m_bReading = false;
    bool m_bFailed = false;

    // Last, because closing them completes their transfers.
    std::shared_ptr<CUsbDevice> m_pDevice;
    std::unique_ptr<CUsbHandle> m_pOut;
    std::unique_ptr<CUsbHandle> m_pIn;
};

template <class Transport>
std::unique_ptr<CTransport> pOpened(const auto&... arguments)
{
    auto pTransport = std::make_unique<Transport>();
    return pTransport->bOpen(arguments...) ? std::move(pTransport) : nullptr;
}

} // namespace

std::unique_ptr<CTransport> CTransport::pOpen(const QString& sPort, int iBaudRate)
{
    return sPort == kUsbPort ? pOpened<CUsbPipes>() : pOpened<CComPort>(sPort, iBaudRate);
}
