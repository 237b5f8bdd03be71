#include "libs/device/Ports.h"

#include "libs/device/Models.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QStringList SerialPortNames()
{
    QStringList aNames;
    if (qEnvironmentVariableIsSet("VANTREL_SERIAL_PORTS"))
        aNames = qEnvironmentVariable("VANTREL_SERIAL_PORTS").split(':', Qt::SkipEmptyParts);
    else
    {
        for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
            aNames += port.portName();
    }
    aNames.sort();
    aNames.removeDuplicates();
    return aNames;
}

std::vector<int> SerialBaudRates()
{
    std::vector<int> aRates{ModelInfo(Model::RT900).iBaudRate};
    for (const SModel& model : Spectrophotometers())
        aRates.push_back(model.iBaudRate);
    std::ranges::sort(aRates);
    const auto repeats = std::ranges::unique(aRates);
    aRates.erase(repeats.begin(), repeats.end());
    return aRates;
}

// The folders are Qt Serial Port's, in its order.
QString sSerialLockFile(const QString& sPort)
{
    static const QStringList aFolders{"/var/lock", "/etc/locks",        "/var/spool/locks", "/var/spool/uucp", "/tmp",
                                      "/var/tmp",  "/var/lock/lockdev", "/run/lock",        QDir::tempPath()};
    const QString sLocation = sPort.startsWith('/') ? sPort : "/dev/" + sPort;
    QString sName = sLocation.startsWith("/dev/") ? sLocation.mid(5) : sLocation;
    sName = "LCK.." + sName.replace('/', '_');
    for (const QString& sFolder : aFolders)
    {
        const QFileInfo folder(sFolder);
        const QString sFile = sFolder + '/' + sName;
        if (folder.isReadable() && (QFile::exists(sFile) || folder.isWritable()))
            return sFile;
    }
    return {};
}

namespace
{

// A process that has ended but that its parent has not yet collected still answers kill(), as a program killed a
// moment ago does while a launcher or a data system has not yet waited for it. It holds no port.
bool bIsRunning(qint64 iPid)
{
    if (::kill(pid_t(iPid), 0) != 0 && errno != EPERM)
        return false;
    QFile stat(QString("/proc/%1/stat").arg(iPid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    // "pid (name) state ...": the name may hold blanks and brackets, the state follows the last one.
    const QByteArray line = stat.readAll();
    const qsizetype iName = line.lastIndexOf(')');
    const char cState = iName >= 0 && iName + 2 < line.size() ? line.at(iName + 2) : 'R';
    return cState != 'Z' && cState != 'X';
}

QString sProgramOf(qint64 iPid)
{
    QFile comm(QString("/proc/%1/comm").arg(iPid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString();
}

// The system keeps only the first 15 bytes of a process's name.
constexpr qsizetype kShownNameBytes = 15;

// Whether the process that has the lock's number now is another program than the one that wrote the lock: after a
// crash the number may be given again, to a compiler or a shell, long before anyone looks at the lock. Qt's programs
// write their own name and the computer's boot; older tools write only the number, which must then be believed.
bool bNumberGivenAgain(const SPortLock& lock, const QList<QByteArray>& aLines)
{
    const QByteArray sBoot = aLines.value(4).trimmed();
    if (!sBoot.isEmpty() && sBoot != QSysInfo::bootUniqueId())
        return true;
    const QByteArray sWriter = aLines.value(1).trimmed().left(kShownNameBytes);
    return !sWriter.isEmpty() && !lock.sProgram.isEmpty() && lock.sProgram.toLocal8Bit() != sWriter;
}

std::optional<SPortLock> Read(const QString& sFile, const QByteArray& content)
{
    SPortLock lock{sFile};
    const QList<QByteArray> aLines = content.split('\n');
    bool bNumber = false;
    lock.iPid = aLines.value(0).trimmed().toLongLong(&bNumber);
    if (qint32 iBinary = 0; !bNumber && content.size() == sizeof iBinary)
    {
        std::memcpy(&iBinary, content.constData(), sizeof iBinary);
        lock.iPid = iBinary;
    }
    if (lock.iPid <= 0 || lock.iPid > std::numeric_limits<pid_t>::max())
        lock.iPid = 0;
    lock.sProgram = QString::fromUtf8(aLines.value(1).trimmed());
    if (const QString sHost = QString::fromUtf8(aLines.value(2).trimmed());
        !sHost.isEmpty() && sHost != QSysInfo::machineHostName())
        lock.sHost = sHost;
    if (lock.iPid != 0 && lock.sHost.isEmpty())
    {
        lock.bRunning = bIsRunning(lock.iPid);
        if (lock.bRunning)
        {
            const QString sWriter = lock.sProgram;
            lock.sProgram = sProgramOf(lock.iPid);
            if (bNumberGivenAgain(lock, aLines))
            {
                lock.bRunning = false;
                lock.sProgram = sWriter;
            }
        }
    }
    lock.sOwner = QFileInfo(sFile).owner();
    return lock;
}

// Anyone may put anything in the lock folder: a pipe in place of a lock never keeps the program waiting.
std::optional<QByteArray> LockContent(const QString& sFile)
{
    const int iHandle = ::open(QFile::encodeName(sFile).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (iHandle < 0)
        return std::nullopt;
    std::optional<QByteArray> content;
    struct stat info = {};
    if (::fstat(iHandle, &info) == 0 && S_ISREG(info.st_mode))
    {
        content.emplace(4096, '\0');
        const ssize_t iRead = ::read(iHandle, content->data(), content->size());
        content->resize(std::max<ssize_t>(iRead, 0));
    }
    ::close(iHandle);
    return content;
}

std::optional<SPortLock> Read(const QString& sFile)
{
    const std::optional<QByteArray> content = LockContent(sFile);
    if (!content)
    {
        SPortLock lock{sFile};
        lock.bFile = false;
        lock.sOwner = QFileInfo(sFile).owner();
        return lock;
    }
    return Read(sFile, *content);
}

} // namespace

std::optional<SPortLock> PortLock(const QString& sPort)
{
    if (sPort == kUsbPort)
        return std::nullopt;
    const QString sFile = sSerialLockFile(sPort);
    if (sFile.isEmpty() || !QFileInfo::exists(sFile))
        return std::nullopt;
    std::optional<SPortLock> lock = Read(sFile);
    if (lock && lock->iPid == QCoreApplication::applicationPid() && lock->sHost.isEmpty())
        return std::nullopt;
    return lock;
}

// Read again just before, so that a lock that another program has taken meanwhile stays.
bool bTakeOverStaleLock(const SPortLock& lock)
{
    const std::optional<SPortLock> now = Read(lock.sFile);
    return lock.bIsStale() && now && now->iPid == lock.iPid && now->bIsStale() && QFile::remove(lock.sFile);
}
