#include "app/OneProgram.h"

#include "framework/Strings.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSettings>
#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
const QString kFilesKey = "files";
constexpr char kDone = '1';
/// A second start tries for this long: the holder may still be starting, with its socket not yet open.
constexpr int kPatienceMs = 20'000;
constexpr int kRetryMs = 100;
/// A request larger than this is no list of files.
constexpr quint32 kLargestRequest = 1 << 20;

/// True when the peer of the connected socket is this program's user.
bool bIsSameUser(qintptr iSocket)
{
    ucred peer{};
    socklen_t iSize = sizeof(peer);
    return getsockopt(static_cast<int>(iSocket), SOL_SOCKET, SO_PEERCRED, &peer, &iSize) == 0 && peer.uid == geteuid();
}

/// A folder that only this user can enter.
bool bIsPrivateFolder(const QString& sFolder)
{
    struct stat info
    {
    };
    return !sFolder.isEmpty() && lstat(QFile::encodeName(sFolder).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString sSettingsFolder()
{
    return QFileInfo(QSettings(IDS_MAKER.sText(), IDS_APP_TITLE.sText()).fileName()).absolutePath();
}

QString sRuntimeFolder()
{
    const QString sFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return bIsPrivateFolder(sFolder) ? sFolder : QString();
}

QByteArray Request(const QStringList& files)
{
    const QByteArray body = QCborMap{{kFilesKey, QCborArray::fromStringList(files)}}.toCborValue().toCbor();
    QByteArray request(sizeof(quint32), '\0');
    qToBigEndian(static_cast<quint32>(body.size()), request.data());
    return request + body;
}
} // namespace

COneProgram::COneProgram()
{
    vTakeLock(sSettingsFolder(), sRuntimeFolder());
}

COneProgram::COneProgram(const QString& sFolder, const QString& sRuntimeFolder)
{
    vTakeLock(sFolder, sRuntimeFolder);
}

COneProgram::~COneProgram()
{
    if (m_pServer)
    {
        m_pServer->close();
        QLocalServer::removeServer(m_sSocket);
    }
    if (m_iLock >= 0)
        close(m_iLock);
}

void COneProgram::vTakeLock(const QString& sFolder, const QString& sRuntimeFolder)
{
    QDir().mkpath(sFolder);
    const QString sLock = QDir(sFolder).absoluteFilePath(IDS_APP_TITLE.sText() + ".lock");
    m_iLock = open(QFile::encodeName(sLock).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    struct stat info
    {
    };
    if (m_iLock < 0 || fstat(m_iLock, &info) != 0 || !S_ISREG(info.st_mode))
    {
        m_sProblem = sFormat("%s cannot be opened: %s", QDir::toNativeSeparators(sLock),
                             m_iLock < 0 ? strerror(errno) : "it is not a file");
        return;
    }
    if (flock(m_iLock, LOCK_EX | LOCK_NB) == 0)
        m_eState = State::Holder;
    else if (errno == EWOULDBLOCK)
        m_eState = State::Taken;
    else
        m_sProblem = sFormat("%s cannot be locked: %s", QDir::toNativeSeparators(sLock), strerror(errno));

    // Homes of one user share the runtime folder: the name tells them apart.
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(sLock), QCryptographicHash::Sha256);
    const QString sSocket = QDir(sRuntimeFolder.isEmpty() ? sFolder : sRuntimeFolder)
                                .absoluteFilePath(IDS_APP_TITLE.sText() + '-' + hash.toHex().left(16));
    if (QFile::encodeName(sSocket).size() < qsizetype(sizeof(sockaddr_un::sun_path)))
        m_sSocket = sSocket;
}

void COneProgram::vServe(std::function<void(const QStringList&)> onSecondStart)
{
    if (m_eState != State::Holder || m_sSocket.isEmpty())
        return;
    m_onSecondStart = std::move(onSecondStart);
    // What is there is left by a holder that ended, since only the holder listens.
    QLocalServer::removeServer(m_sSocket);
    m_pServer = std::make_unique<QLocalServer>();
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pServer.get(), &QLocalServer::newConnection, this, &COneProgram::vAccept);
    if (!m_pServer->listen(m_sSocket))
        qWarning("Second starts cannot hand over: %s", qPrintable(m_pServer->errorString()));
}

void COneProgram::vAccept()
{
    while (QLocalSocket* pSocket = m_pServer->nextPendingConnection())
    {
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        if (!bIsSameUser(pSocket->socketDescriptor()))
        {
            pSocket->abort();
            continue;
        }
        connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket] {
            if (pSocket->bytesAvailable() < qint64(sizeof(quint32)))
                return;
            const auto iSize = qFromBigEndian<quint32>(pSocket->peek(sizeof(quint32)).constData());
            if (iSize > kLargestRequest)
                return pSocket->abort();
            if (pSocket->bytesAvailable() < qint64(sizeof(quint32) + iSize))
                return;
            pSocket->skip(sizeof(quint32));
            const QCborValue request = QCborValue::fromCbor(pSocket->read(iSize));
            QStringList files;
            for (const QCborValue& file : request[kFilesKey].toArray())
                if (file.isString())
                    files << file.toString();
            pSocket->write(&kDone, 1);
            pSocket->disconnectFromServer();
            // The second start has its answer before anything here can ask the analyst.
            if (m_onSecondStart)
                QMetaObject::invokeMethod(
                    this, [this, files] { m_onSecondStart(files); }, Qt::QueuedConnection);
        });
    }
}

bool COneProgram::bHandOver(const QStringList& files) const
{
    if (m_sSocket.isEmpty())
        return false;
    const QDeadlineTimer deadline(kPatienceMs);
    while (!deadline.hasExpired())
    {
        QLocalSocket socket;
        socket.connectToServer(m_sSocket);
        if (!socket.waitForConnected(int(deadline.remainingTime())))
        {
            QThread::msleep(kRetryMs);
            continue;
        }
        if (!bIsSameUser(socket.socketDescriptor()))
            return false;
        socket.write(Request(files));
        while (socket.bytesAvailable() == 0 && socket.state() == QLocalSocket::ConnectedState &&
               socket.waitForReadyRead(int(deadline.remainingTime())))
        {
        }
        return socket.read(1) == QByteArray(1, kDone);
    }
    return false;
}
