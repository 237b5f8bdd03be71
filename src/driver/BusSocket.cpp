#include "driver/BusSocket.h"

#include <QDataStream>
#include <QFile>
#include <cerrno>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

constexpr qsizetype kMaxPacket = 66000; // The longest descriptor and a header.
constexpr timeval kSendTimeout{.tv_sec = 2};

/// The header's fields in their order on the wire; the data follow.
auto Header(auto& message)
{
    auto& urb = message.urb;
    return std::tie(message.iId, message.bCancel, urb.iFunction, urb.iEndpoint, urb.iFlags, urb.iReservedBits,
                    urb.iRequest, urb.iValue, urb.iIndex, urb.iLength, urb.iStatus, urb.iTransferred);
}

CBusSocket WithSendTimeout(int iDescriptor)
{
    setsockopt(iDescriptor, SOL_SOCKET, SO_SNDTIMEO, &kSendTimeout, sizeof kSendTimeout);
    return CBusSocket(iDescriptor);
}

/// A new socket, given its address by connect or bind.
CBusSocket Addressed(const QString& sPath, int (*pAttach)(int, const sockaddr*, socklen_t))
{
    sockaddr_un address{.sun_family = AF_UNIX};
    const QByteArray path = QFile::encodeName(sPath);
    if (path.isEmpty() || path.size() >= std::ssize(address.sun_path))
        return CBusSocket();
    std::ranges::copy(path, address.sun_path);

    CBusSocket result = WithSendTimeout(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    if (pAttach(result.iGet(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return CBusSocket();
    return result;
}

} // namespace

CDescriptor::~CDescriptor()
{
    if (bIsOpen())
        close(m_iDescriptor);
}

CBusSocket CBusSocket::Connect(const QString& sPath)
{
    return Addressed(sPath, connect);
}

CBusSocket CBusSocket::Listen(const QString& sPath)
{
    CBusSocket result = Addressed(sPath, bind);
    return listen(result.iGet(), SOMAXCONN) == 0 ? std::move(result) : CBusSocket();
}

CBusSocket CBusSocket::Accept() const
{
    return WithSendTimeout(accept4(iGet(), nullptr, nullptr, SOCK_CLOEXEC));
}

bool CBusSocket::bSend(const SBusMessage& message) const
{
    QByteArray packet;
    QDataStream stream(&packet, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    std::apply([&](const auto&... field) { (stream << ... << field); }, Header(message));
    packet += message.urb.data;
    return TEMP_FAILURE_RETRY(send(iGet(), packet.constData(), packet.size(), MSG_NOSIGNAL)) == packet.size();
}

std::optional<SBusMessage> CBusSocket::Receive() const
{
    QByteArray packet(kMaxPacket, Qt::Uninitialized);
    const ssize_t iSize = TEMP_FAILURE_RETRY(recv(iGet(), packet.data(), packet.size(), 0));
    packet.truncate(std::max<ssize_t>(iSize, 0));

    SBusMessage message;
    QDataStream stream(packet);
    stream.setByteOrder(QDataStream::LittleEndian);
    std::apply([&](auto&... field) { (stream >> ... >> field); }, Header(message));
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    message.urb.data = packet.sliced(stream.device()->pos());
    return message;
}

void CBusSocket::vShutDown() const
{
    shutdown(iGet(), SHUT_RDWR);
}
