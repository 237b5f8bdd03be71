#include "simulator/Endpoints.h"

#include <QFile>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace
{

void vRequire(bool bCondition, const QString& sPath)
{
    if (!bCondition)
        throw std::system_error(errno, std::generic_category(), sPath.toStdString());
}

/// False when it was stopped first.
bool bAwaitInput(const CDescriptor& input, std::stop_token stop)
{
    const CDescriptor alarm(eventfd(0, EFD_CLOEXEC));
    const std::stop_callback onStop(stop, [&] { eventfd_write(alarm.iGet(), 1); });
    std::array<pollfd, 2> aWatched{{{input.iGet(), POLLIN, 0}, {alarm.iGet(), POLLIN, 0}}};
    return TEMP_FAILURE_RETRY(poll(aWatched.data(), aWatched.size(), -1)) > 0 && !stop.stop_requested();
}

QByteArray Descriptor(DescriptorType iType)
{
    if (iType == DescriptorType::Device) // USB 2.0, vendor's own class, test identifiers, one configuration.
        return QByteArray::fromHex("12 01 0002 ff 00 00 40 0912 0100 0001 00 00 00 01");
    if (iType == DescriptorType::Configuration)
    {
        return QByteArray::fromHex("09 02 2000 01 01 00 c0 00"  // Self-powered, with one interface,
                                   "09 04 00 00 02 ff 00 00 00" // which has two pipes:
                                   "07 05 01 02 0002 00"        // bulk out
                                   "07 05 82 02 0002 00");      // and bulk in.
    }
    return {};
}

/// Answers a request on the control pipe.
void vControl(SUrb& urb)
{
    switch (urb.iFunction)
    {
        using enum UrbFunction;
    case GetDescriptorFromDevice:
        urb.data = Descriptor(DescriptorType(urb.iValue >> 8));
        if (urb.data.isEmpty())
            urb.iStatus = IoStatus::Unsuccessful;
        break;
    case GetStatusFromDevice: urb.data = QByteArray::fromHex("0100"); break;
    case GetStatusFromInterface:
    case GetStatusFromEndpoint: urb.data = QByteArray::fromHex("0000"); break;
    case SelectConfiguration:
    case AbortPipe:
    case ResetPipeAndClearStall:
    case ResetPort: break;
    default: urb.iStatus = IoStatus::Unsuccessful;
    }
}

} // namespace

CSerialEndpoint::CSerialEndpoint(const QString& sPath, int iBaudRate, Responder respond)
    : m_sPath(sPath), m_iBaudRate(iBaudRate), m_respond(std::move(respond)),
      m_master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK))
{
    std::array<char, PATH_MAX> aName{};
    vRequire(m_master.bIsOpen() && grantpt(m_master.iGet()) == 0 && unlockpt(m_master.iGet()) == 0 &&
                 ptsname_r(m_master.iGet(), aName.data(), aName.size()) == 0,
             sPath);
    m_slave = CDescriptor(open(aName.data(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    termios settings{};
    vRequire(tcgetattr(m_slave.iGet(), &settings) == 0, sPath);
    cfmakeraw(&settings);
    QFile::remove(sPath);
    vRequire(tcsetattr(m_slave.iGet(), TCSANOW, &settings) == 0 && QFile::link(aName.data(), sPath), sPath);
    m_thread = std::jthread(std::bind_front(&CSerialEndpoint::vServe, this));
}

CSerialEndpoint::~CSerialEndpoint()
{
    QFile::remove(m_sPath);
}

void CSerialEndpoint::vServe(std::stop_token stop)
{
    termios own{};
    cfsetspeed(&own, m_iBaudRate);
    while (bAwaitInput(m_master, stop))
    {
        QByteArray received(4096, Qt::Uninitialized);
        received.truncate(std::max<ssize_t>(read(m_master.iGet(), received.data(), received.size()), 0));
        termios hosts{};
        if (tcgetattr(m_slave.iGet(), &hosts) != 0 || cfgetospeed(&hosts) != cfgetospeed(&own))
            continue;

        // As on a real line, what the host has no room for is lost.
        const QByteArray answer = m_respond(received).value_or(QByteArray());
        std::ignore = write(m_master.iGet(), answer.constData(), answer.size());
    }
}

CUsbEndpoint::CUsbEndpoint(const QString& sPath, Responder respond) : m_sPath(sPath), m_respond(std::move(respond))
{
    QFile::remove(sPath);
    m_listener = CBusSocket::Listen(sPath);
    vRequire(m_listener.bIsOpen(), sPath);
    m_thread = std::jthread(std::bind_front(&CUsbEndpoint::vServe, this));
}

CUsbEndpoint::~CUsbEndpoint()
{
    QFile::remove(m_sPath);
}

void CUsbEndpoint::vServe(std::stop_token stop)
{
    while (bAwaitInput(m_listener, stop))
    {
        const CBusSocket host = m_listener.Accept();
        m_aPendingReads.clear();
        m_unsent.clear();
        std::optional<SBusMessage> message;
        while (host.bIsOpen() && bAwaitInput(host, stop) && (message = host.Receive()))
        {
            if (!bHandle(host, std::move(*message)))
            {
                m_listener = CBusSocket();
                return;
            }
        }
    }
}

// False when the cable is out.
bool CUsbEndpoint::bHandle(const CBusSocket& host, SBusMessage message)
{
    SUrb& urb = message.urb;
    urb.iStatus = IoStatus::Success;
    if (message.bCancel)
        std::erase_if(m_aPendingReads, [&](const SBusMessage& read) { return read.iId == message.iId; });
    else if (urb.iFunction != UrbFunction::BulkOrInterruptTransfer)
    {
        vControl(urb);
        host.bSend(message);
    }
    else if (urb.bIsInward())
        m_aPendingReads.push_back(std::move(message));
    else
    {
        const std::optional<QByteArray> answer = m_respond(std::exchange(urb.data, {}));
        if (!answer)
            return false;
        m_unsent += *answer;
        urb.iTransferred = urb.iLength;
        host.bSend(message);
    }

    for (; !m_aPendingReads.empty() && !m_unsent.isEmpty(); m_aPendingReads.pop_front())
    {
        SUrb& read = m_aPendingReads.front().urb;
        read.data = m_unsent.left(read.iLength);
        m_unsent.remove(0, read.data.size());
        host.bSend(m_aPendingReads.front());
    }
    return true;
}
