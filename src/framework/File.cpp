#include "framework/File.h"

#include "framework/MessageBox.h"
#include "framework/Strings.h"

#include <QBuffer>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <stop_token>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
QString sDescribe(CFileException::Cause cause, const QString& sPath, const QString& sDetail)
{
    using enum CFileException::Cause;
    switch (cause)
    {
    case NotFound: return IDS_FILE_NOT_FOUND.Format(sPath);
    case Unreadable: return IDS_FILE_UNREADABLE.Format(sPath, sDetail).trimmed();
    case Held: return IDS_FILE_HELD.Format(sPath);
    default: return IDS_FILE_UNWRITABLE.Format(sPath, sDetail).trimmed();
    }
}

/// Why a write failed, in words that the analyst can act on: the system's own, unless they speak of devices.
QString sWriteCause(int iError, const QString& sSystem)
{
    return iError == ENOSPC || iError == EDQUOT ? QString("The disk is full.") : sSystem;
}

/// Qt takes a write that the disk cut short for a success.
class CStrictFile : public QFile
{
public:
    explicit CStrictFile(QString sPath) : m_sPath(std::move(sPath)) {}
    const QString& sPath() const { return m_sPath; }
    bool bIsWhole() const { return m_bWhole && error() == NoError; }
    /// Why the file is not whole; Qt's own error string may speak of nothing but an unknown error.
    QString sWhy() const
    {
        return !m_sWhy.isEmpty() ? m_sWhy : sWriteCause(errno, errno != 0 ? qt_error_string(errno) : errorString());
    }

private:
    qint64 writeData(const char* pData, qint64 iSize) override
    {
        errno = 0;
        qint64 iWritten = QFile::writeData(pData, iSize);
        // A disk that fills up takes what it can, and says why only when it is asked for the rest.
        if (iWritten >= 0 && iWritten < iSize && errno == 0)
            if (const qint64 iMore = QFile::writeData(pData + iWritten, iSize - iWritten); iMore > 0)
                iWritten += iMore;
        if (iWritten != iSize && std::exchange(m_bWhole, false))
            m_sWhy = sWriteCause(errno, errno != 0 ? qt_error_string(errno) : QString("The disk took only part."));
        if (iWritten > 0)
            vStartWriteback(iWritten);
        return iWritten;
    }

    /// The file is made durable when it is whole. Handing the disk each large piece as it comes lets the disk write
    /// while the rest is made, so that making it durable waits for the last piece alone, not for the whole file.
    void vStartWriteback(qint64 iWritten)
    {
        constexpr qint64 kPiece = 8 << 20;
        m_iWritten += iWritten;
        if (m_iWritten - m_iHanded < kPiece)
            return;
        // Only a request: where the system cannot take it, the file is made durable all at once, as before.
        sync_file_range(handle(), m_iHanded, m_iWritten - m_iHanded, SYNC_FILE_RANGE_WRITE);
        m_iHanded = m_iWritten;
    }

    QString m_sPath;
    bool m_bWhole = true;
    QString m_sWhy;
    qint64 m_iWritten = 0;
    qint64 m_iHanded = 0;
};

/// A descriptor that closes itself.
class CDescriptor
{
public:
    explicit CDescriptor(int iFd = -1) : m_iFd(iFd) {}
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    CDescriptor& operator=(CDescriptor&& other) noexcept
    {
        std::swap(m_iFd, other.m_iFd);
        return *this;
    }
    ~CDescriptor()
    {
        if (m_iFd >= 0)
            close(m_iFd);
    }
    int iGet() const { return m_iFd; }
    int iRelease() { return std::exchange(m_iFd, -1); }
    explicit operator bool() const { return m_iFd >= 0; }

private:
    int m_iFd;
};

QByteArray Encoded(const QString& sPath)
{
    return QFile::encodeName(sPath);
}

const char* pKindOf(mode_t mode)
{
    return S_ISDIR(mode)                    ? "a folder"
           : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
           : S_ISFIFO(mode)                 ? "a pipe"
           : S_ISLNK(mode)                  ? "a link"
                                            : "a socket";
}

[[noreturn]] void vRefuse(const QString& sPath, const QString& sWhy)
{
    throw CFileException(CFileException::Cause::NotAFile, sPath, sWhy);
}

[[noreturn]] void vFail(CFileException::Cause cause, const QString& sPath, int iError)
{
    throw CFileException(cause, sPath, sWriteCause(iError, qt_error_string(iError)));
}

[[noreturn]] void vTaken(const QString& sPath)
{
    throw CFileException(CFileException::Cause::Taken, sPath,
                         "Another program has put something of its own under this name. The file there is left as "
                         "it is.");
}

/// The kernel's rule for sticky folders, for every folder that others can write: a link that someone else made there
/// may lead anywhere that the user can write.
void vCheckLinkMaker(const QString& sShown, const QString& sLink, const struct stat& link)
{
    if (link.st_uid == geteuid())
        return;
    struct stat folder = {};
    const QString sFolderPath = sFolderOf(sLink);
    if (stat(Encoded(sFolderPath.isEmpty() ? "." : sFolderPath).constData(), &folder) != 0)
        return;
    if ((folder.st_mode & (S_IWGRP | S_IWOTH)) != 0 && link.st_uid != folder.st_uid)
        vRefuse(sShown, sFormat("It is a link that another user made in a folder that others can write, and is not "
                                "followed."));
}

/// Where a write to the path lands: the path, or the file that its links lead to now. Throws when the write would put
/// a file in the place of something else, or where a link is not to lead it.
QString sResolvedTarget(const QString& sPath)
{
    constexpr int kMostLinks = 40; // as the kernel follows
    QString sAt = sPath;
    for (int iLinks = 0;; ++iLinks)
    {
        struct stat status = {};
        if (lstat(Encoded(sAt).constData(), &status) != 0)
        {
            // A link to nothing would make its target: wherever the link's maker chose.
            if (iLinks > 0 && errno == ENOENT)
                vRefuse(sPath, sFormat("It is a link to %s, which is not there.", sAt));
            return sAt;
        }
        if (!S_ISLNK(status.st_mode))
        {
            if (!S_ISREG(status.st_mode))
                vRefuse(sPath, iLinks == 0 ? sFormat("It is %s, not a file.", pKindOf(status.st_mode))
                                           : sFormat("It is a link to %s, which is %s, not a file.", sAt,
                                                     pKindOf(status.st_mode)));
            return sAt;
        }
        if (iLinks == kMostLinks)
            vRefuse(sPath, "It is a link that leads round in a circle.");
        vCheckLinkMaker(sPath, sAt, status);
        QByteArray target(PATH_MAX, '\0');
        const ssize_t iLength = readlink(Encoded(sAt).constData(), target.data(), target.size());
        if (iLength < 0)
            return sAt;
        const QString sTo = QFile::decodeName(target.left(iLength));
        sAt = sTo.startsWith('/') || sFolderOf(sAt).isEmpty() ? sTo : sJoinPath(sFolderOf(sAt), sTo);
    }
}

/// A file's identity on the disk. The system gives the number of a removed file to the next one made, a link too, so
/// the time of its last change of state counts: another program that so much as touched the file has made it its own.
struct SFileId
{
    dev_t device = 0;
    ino_t inode = 0;
    mode_t type = 0;
    time_t changed = 0;
    long iChangedNs = 0;
    bool operator==(const SFileId&) const = default;
    /// The same file, though a rename may have changed its state.
    bool bIsSameFile(const SFileId& other) const
    {
        return device == other.device && inode == other.inode && type == other.type;
    }
};

SFileId IdOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_mode & S_IFMT, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

/// The names that this program took, and the file that it put under each last.
struct SReserved
{
    SFileId id;
    bool bWritten = false;
};

std::mutex g_reservedMutex;
std::map<QString, SReserved> g_reserved;

QString sKeyOf(const QString& sPath)
{
    return QDir::cleanPath(QFileInfo(sPath).absoluteFilePath());
}

std::optional<SReserved> ReservationOf(const QString& sPath)
{
    const std::scoped_lock lock(g_reservedMutex);
    const auto found = g_reserved.find(sKeyOf(sPath));
    return found == g_reserved.end() ? std::nullopt : std::optional(found->second);
}

/// Refuses a file under a CFileHold. Opened without following a link, and without waiting.
void vCheckNotHeld(int iFolder, const QByteArray& name, const QString& sShown)
{
    const CDescriptor file(openat(iFolder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status = {};
    if (file && fstat(file.iGet(), &status) == 0 && S_ISREG(status.st_mode) &&
        flock(file.iGet(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw CFileException(CFileException::Cause::Held, sShown);
}

/// Closes descriptors on a thread of its own, in the order in which they come. At the program's end it closes what is
/// left and ends before the libraries go. Where no thread is to be had, or the program is ending, a descriptor closes
/// at once; so it does in a copy of the process that fork made, which has no such thread. A fork waits until the thread
/// has started, which takes memory, and then for the lock, and the thread takes no memory after: so the copy finds
/// both the lock and the allocator free.
class CCloser
{
public:
    CCloser() { s_pCloser = this; }

    /// Called before any closer is made, for every fork.
    static int iWatchForks()
    {
        return pthread_atfork(
            [] {
                if (CCloser* pCloser = s_pCloser)
                {
                    std::unique_lock lock(pCloser->m_mutex);
                    pCloser->m_started.wait(lock, [pCloser] { return !pCloser->m_pThread || pCloser->m_bStarted; });
                    lock.release(); // held until the fork is done
                }
            },
            [] {
                if (CCloser* pCloser = s_pCloser)
                    pCloser->m_mutex.unlock();
            },
            [] {
                s_bGone = true;
                if (CCloser* pCloser = s_pCloser)
                {
                    static_cast<void>(pCloser->m_pThread.release()); // the parent's, not this copy's
                    pCloser->m_mutex.unlock();
                }
            });
    }
    CCloser(const CCloser&) = delete;
    CCloser& operator=(const CCloser&) = delete;
    ~CCloser()
    {
        {
            const std::scoped_lock lock(m_mutex);
            s_bGone = true;
        }
        if (m_pThread)
        {
            m_pThread->request_stop();
            m_pThread->join();
        }
        s_pCloser = nullptr;
    }

    void vClose(int iFd)
    {
        if (s_bGone)
            return static_cast<void>(close(iFd));
        std::unique_lock lock(m_mutex);
        if (!s_bGone && !m_pThread)
            try
            {
                m_pThread = std::make_unique<std::jthread>([this](std::stop_token stop) { vCloseAll(stop); });
            }
            catch (const std::system_error&)
            {
            }
        if (s_bGone || !m_pThread)
        {
            lock.unlock();
            close(iFd);
            return;
        }
        m_waiting.push_back(iFd);
        m_cue.notify_one();
    }

private:
    void vCloseAll(std::stop_token stop)
    {
        std::vector<int> closing; // takes the waiting ones' buffer in turn, and keeps it
        std::unique_lock lock(m_mutex);
        m_bStarted = true;
        m_started.notify_all();
        for (;;)
        {
            m_cue.wait(lock, stop, [this] { return !m_waiting.empty(); });
            if (m_waiting.empty()) // asked to stop, with nothing left
                return;
            closing.swap(m_waiting);
            lock.unlock();
            for (const int iFd : closing)
                close(iFd);
            closing.clear();
            lock.lock();
        }
    }

    /// These outlive the closer itself, for threads that still write, and forks, while the program ends.
    static inline std::atomic<bool> s_bGone = false;
    static inline std::atomic<CCloser*> s_pCloser = nullptr;
    std::mutex m_mutex;
    std::condition_variable_any m_cue;
    std::condition_variable m_started;
    bool m_bStarted = false;
    std::vector<int> m_waiting;
    std::unique_ptr<std::jthread> m_pThread;
};

[[maybe_unused]] const int g_iForkWatch = CCloser::iWatchForks();

CCloser& Closer()
{
    static CCloser closer;
    return closer;
}

/// A new file of a name no other has, beside the target, that goes when it is not put in place.
class CSideFile
{
public:
    CSideFile(int iFolder, const QByteArray& target, mode_t mode, const QString& sShown) : m_iFolder(iFolder)
    {
        constexpr int kMostTries = 100;
        constexpr qsizetype kMostNameBytes = 240;
        for (int i = 0; i < kMostTries && !m_file; ++i)
        {
            m_name = '.' + target.left(kMostNameBytes) + '.' +
                     QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".new";
            m_file = CDescriptor(
                openat(iFolder, m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (!m_file && errno != EEXIST)
                vFail(CFileException::Cause::CannotCreate, sShown, errno);
        }
        if (!m_file)
            vFail(CFileException::Cause::CannotCreate, sShown, EEXIST);
    }
    CSideFile(const CSideFile&) = delete;
    CSideFile& operator=(const CSideFile&) = delete;
    ~CSideFile()
    {
        if (!m_bPlaced)
            unlinkat(m_iFolder, m_name.constData(), 0);
        vLetGoInTheBackground(m_replaced);
    }

    int iFd() const { return m_file.iGet(); }
    const QByteArray& Name() const { return m_name; }
    void vPlaced() { m_bPlaced = true; }

    /// The system frees a removed file's pages and blocks when its last descriptor closes, which for a large file takes
    /// as long as the disk takes to make a small one durable. So the file that this one replaces is held from before
    /// its name goes until the new one is in place for good, and then let go of on another thread. Should the program
    /// end first, the system lets go of it all the same. Holds nothing but a file.
    void vHoldReplaced(const QByteArray& name, const struct stat& was)
    {
        if (S_ISREG(was.st_mode))
            m_replaced = CDescriptor(openat(m_iFolder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    }

    /// Removes what this file replaced, which the side file's name holds after an exchange.
    void vRemoveReplaced(const struct stat& was)
    {
        vHoldReplaced(m_name, was);
        unlinkat(m_iFolder, m_name.constData(), S_ISDIR(was.st_mode) ? AT_REMOVEDIR : 0);
        m_bPlaced = true;
    }

private:
    static void vLetGoInTheBackground(CDescriptor& file)
    {
        if (file)
            Closer().vClose(file.iRelease());
    }

    int m_iFolder;
    QByteArray m_name;
    CDescriptor m_file;
    CDescriptor m_replaced;
    bool m_bPlaced = false;
};

bool bCannotExchange(int iError)
{
    return iError == EINVAL || iError == ENOSYS || iError == ENOTSUP || iError == EPERM;
}

/// Puts the side file where nothing is. False when something is there.
bool bPlaceNew(int iFolder, CSideFile& side, const QByteArray& name, const QString& sShown)
{
    int iResult = renameat2(iFolder, side.Name().constData(), iFolder, name.constData(), RENAME_NOREPLACE);
    if (iResult != 0 && bCannotExchange(errno))
    {
        // A file system that cannot rename without replacing may still make a second name for the file.
        iResult = linkat(iFolder, side.Name().constData(), iFolder, name.constData(), 0);
        if (iResult == 0)
            unlinkat(iFolder, side.Name().constData(), 0);
        else if (bCannotExchange(errno))
        {
            struct stat status = {};
            if (fstatat(iFolder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
                return false;
            iResult = renameat(iFolder, side.Name().constData(), iFolder, name.constData());
        }
    }
    if (iResult == 0)
        return side.vPlaced(), true;
    if (errno == EEXIST)
        return false;
    vFail(CFileException::Cause::WriteFailed, sShown, errno);
}

/// Puts the side file in the place of what is there, when accept takes what that is; otherwise leaves it there and
/// throws. Decided on what the name held at the moment of the exchange, not before.
void vPlaceOver(int iFolder, CSideFile& side, const QByteArray& name, const QString& sShown,
                const std::function<void(const struct stat&)>& accept)
{
    const char* pSide = side.Name().constData();
    if (renameat2(iFolder, pSide, iFolder, name.constData(), RENAME_EXCHANGE) == 0)
    {
        // The side file's name holds what was there now.
        struct stat was = {};
        const bool bSeen = fstatat(iFolder, pSide, &was, AT_SYMLINK_NOFOLLOW) == 0;
        try
        {
            if (!bSeen)
                vFail(CFileException::Cause::WriteFailed, sShown, errno);
            accept(was);
        }
        catch (const CFileException&)
        {
            if (renameat2(iFolder, pSide, iFolder, name.constData(), RENAME_EXCHANGE) != 0)
                side.vPlaced(); // what was there keeps the side file's name rather than be lost
            throw;
        }
        side.vRemoveReplaced(was);
        return;
    }
    if (errno == ENOENT)
    {
        if (bPlaceNew(iFolder, side, name, sShown))
            return;
        return vPlaceOver(iFolder, side, name, sShown, accept);
    }
    if (!bCannotExchange(errno))
        vFail(CFileException::Cause::WriteFailed, sShown, errno);
    // A file system that cannot exchange: checked, then replaced.
    struct stat was = {};
    if (fstatat(iFolder, name.constData(), &was, AT_SYMLINK_NOFOLLOW) == 0)
    {
        accept(was);
        side.vHoldReplaced(name, was);
    }
    if (renameat(iFolder, pSide, iFolder, name.constData()) != 0)
        vFail(CFileException::Cause::WriteFailed, sShown, errno);
    side.vPlaced();
}

/// Writes the file at sTarget, which no link leads away from, and gives the identity of what it wrote. With an own
/// identity, the name is replaced only while it holds that file.
SFileId WrittenFile(const QString& sTarget, const QString& sShown, const std::function<void(QIODevice&)>& write,
                    const std::optional<SFileId>& own)
{
    using enum CFileException::Cause;
    const QString sFolderPath = sFolderOf(sTarget);
    const QByteArray name = Encoded(sFileName(sTarget));
    const CDescriptor folder(
        open(Encoded(sFolderPath.isEmpty() ? "." : sFolderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        vFail(CannotCreate, sShown, errno);

    struct stat before = {};
    const bool bThere = fstatat(folder.iGet(), name.constData(), &before, AT_SYMLINK_NOFOLLOW) == 0;
    if (bThere && own && IdOf(before) != *own)
        vTaken(sShown);
    if (bThere && !S_ISREG(before.st_mode))
        vRefuse(sShown, sFormat("It is %s, not a file.", pKindOf(before.st_mode)));
    if (bThere)
        vCheckNotHeld(folder.iGet(), name, sShown);

    CSideFile side(folder.iGet(), name, bThere ? before.st_mode & 07777 : 0666, sShown);
    if (bThere)
        fchmod(side.iFd(), before.st_mode & 07777);
    CStrictFile file(sShown);
    if (!file.open(side.iFd(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        throw CFileException(CannotCreate, sShown, file.errorString());
    write(file);
    // Closing would overlook a failure of the last buffer, or of the disk.
    if (!file.bIsWhole() || !file.flush())
        throw CFileException(WriteFailed, sShown, file.sWhy());
    if (fsync(side.iFd()) != 0 && errno != EINVAL)
        vFail(WriteFailed, sShown, errno);
    if (own)
        vPlaceOver(folder.iGet(), side, name, sShown, [&](const struct stat& was) {
            if (!IdOf(was).bIsSameFile(*own))
                vTaken(sShown);
        });
    else
        vPlaceOver(folder.iGet(), side, name, sShown, [&](const struct stat& was) {
            if (!S_ISREG(was.st_mode))
                vRefuse(sShown, sFormat("It became %s while it was written, and is left so.", pKindOf(was.st_mode)));
        });
    fsync(folder.iGet());
    // As it is in its place: putting it there changed its state.
    struct stat written = {};
    fstat(side.iFd(), &written);
    return IdOf(written);
}
/// The position of the dot that begins the extension, or the path's length.
qsizetype iExtensionDot(const QString& sPath)
{
    const qsizetype iDot = sPath.lastIndexOf('.');
    return iDot > sPath.lastIndexOf('/') + 1 ? iDot : sPath.size();
}

QString sWithoutDot(const QString& sExtension)
{
    return sExtension.startsWith('.') ? sExtension.mid(1) : sExtension;
}
} // namespace

CFileException::CFileException(Cause cause, const QString& sPath, const QString& sDetail)
    : CException(sDescribe(cause, sPath, sDetail)), m_cause(cause), m_sCause(sMessage().section('\n', 1))
{
}

QString sWithCause(const QString& sLead, const CException& error)
{
    const auto* pFileError = dynamic_cast<const CFileException*>(&error);
    const QString sCause = pFileError ? pFileError->sCause() : error.sMessage();
    return sCause.isEmpty() ? sLead : sLead + '\n' + sCause;
}

CArchiveException::CArchiveException() : CException(IDS_INVALID_FORMAT) {}

std::unique_ptr<QFile> pOpenFile(const QString& sPath)
{
    const QFileInfo info(sPath);
    if (!info.isFile())
        throw CFileException(info.exists() ? CFileException::Cause::Unreadable : CFileException::Cause::NotFound,
                             sPath);
    auto pFile = std::make_unique<QFile>(sPath);
    if (!pFile->open(QIODevice::ReadOnly))
        throw CFileException(CFileException::Cause::Unreadable, sPath, pFile->errorString());
    return pFile;
}

QByteArray ReadFile(const QString& sPath)
{
    const auto pFile = pOpenFile(sPath);
    QByteArray bytes = pFile->readAll();
    if (pFile->error() != QFile::NoError)
        throw CFileException(CFileException::Cause::Unreadable, sPath, pFile->errorString());
    return bytes;
}

void vWriteFile(const QString& sPath, const std::function<void(QIODevice&)>& write)
{
    const std::optional<SReserved> reserved = ReservationOf(sPath);
    // A name that the program took is its own, and is never a link.
    const SFileId written = WrittenFile(reserved ? sPath : sResolvedTarget(sPath), sPath, write,
                                        reserved ? std::optional(reserved->id) : std::nullopt);
    if (reserved)
    {
        const std::scoped_lock lock(g_reservedMutex);
        g_reserved.insert_or_assign(sKeyOf(sPath), SReserved{written, true});
    }
}

QString sWrittenPath(const QIODevice& device)
{
    if (const auto* pFile = dynamic_cast<const CStrictFile*>(&device))
        return pFile->sPath();
    const auto* pFile = qobject_cast<const QFileDevice*>(&device);
    return pFile ? pFile->fileName() : QString();
}

bool bCanWriteInto(const QString& sFolder)
{
    return !sFolder.isEmpty() && QTemporaryFile(sJoinPath(sFolder, ".trial-XXXXXX")).open();
}

void vCheckWriteTarget(const QString& sPath)
{
    // Renaming a new file over it would put a file in place of the device, the pipe or the folder.
    sResolvedTarget(sPath);
}

std::unique_ptr<QFile> pOpenOwnFile(const QString& sPath, QIODevice::OpenMode mode)
{
    using enum CFileException::Cause;
    const QByteArray path = Encoded(sPath);
    // Looked at first, since opening a device may set it going, even when it is closed at once.
    if (struct stat status = {}; lstat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        vRefuse(sPath, sFormat("It is %s, not a file.", pKindOf(status.st_mode)));
    const int iAccess = mode.testFlag(QIODevice::Append) ? O_WRONLY | O_APPEND : O_RDWR;
    CDescriptor file(open(path.constData(), iAccess | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (!file)
        errno == ELOOP ? vRefuse(sPath, "It is a link, not a file.") : vFail(CannotCreate, sPath, errno);
    // What took its place meanwhile.
    if (struct stat status = {}; fstat(file.iGet(), &status) != 0 || !S_ISREG(status.st_mode))
        vRefuse(sPath, sFormat("It is %s, not a file.", pKindOf(status.st_mode)));
    fcntl(file.iGet(), F_SETFL, fcntl(file.iGet(), F_GETFL) & ~O_NONBLOCK);
    auto pFile = std::make_unique<QFile>(sPath);
    if (!pFile->open(file.iGet(), mode, QFileDevice::AutoCloseHandle))
        throw CFileException(CannotCreate, sPath, pFile->errorString());
    file.iRelease();
    return pFile;
}

bool bReserveName(const QString& sPath)
{
    const CDescriptor file(
        open(Encoded(sPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666));
    if (!file && errno == EEXIST)
        return false;
    if (!file)
        vFail(CFileException::Cause::CannotCreate, sPath, errno);
    struct stat status = {};
    fstat(file.iGet(), &status);
    const std::scoped_lock lock(g_reservedMutex);
    g_reserved.insert_or_assign(sKeyOf(sPath), SReserved{IdOf(status)});
    return true;
}

void vReleaseName(const QString& sPath)
{
    const std::scoped_lock lock(g_reservedMutex);
    const auto found = g_reserved.find(sKeyOf(sPath));
    if (found == g_reserved.end())
        return;
    struct stat status = {};
    if (!found->second.bWritten && lstat(Encoded(sPath).constData(), &status) == 0 &&
        IdOf(status) == found->second.id && status.st_size == 0)
        unlink(Encoded(sPath).constData());
    g_reserved.erase(found);
}

void vRemoveOwnFile(const QString& sPath)
{
    const std::optional<SReserved> reserved = ReservationOf(sPath);
    struct stat status = {};
    if (!reserved || (lstat(Encoded(sPath).constData(), &status) == 0 && IdOf(status) == reserved->id))
        QFile::remove(sPath);
    const std::scoped_lock lock(g_reservedMutex);
    g_reserved.erase(sKeyOf(sPath));
}

void vWriteFile(const QString& sPath, const QByteArray& bytes)
{
    vWriteFile(sPath, [&](QIODevice& file) { file.write(bytes); });
}

QByteArray WrittenBytes(const std::function<void(QIODevice&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    return buffer.data();
}

bool bSucceeds(const std::function<void()>& operation)
{
    try
    {
        operation();
        return true;
    }
    catch (const CException&)
    {
        return false;
    }
}

bool bReportingErrors(const std::function<void()>& operation)
{
    return bReportingErrors(operation, MessageIcon::Warning);
}

bool bReportingErrors(const std::function<void()>& operation, MessageIcon icon)
{
    try
    {
        operation();
        return true;
    }
    catch (const CException& error)
    {
        if (!error.sMessage().isEmpty())
            ShowMessage(error.sMessage(), icon);
        return false;
    }
}

CFileHold::CFileHold(const QString& sPath)
{
    auto pFile = std::make_unique<QFile>(sPath);
    if (QFileInfo(sPath).isFile() && pFile->open(QIODevice::ReadOnly) && flock(pFile->handle(), LOCK_SH | LOCK_NB) == 0)
        m_pFile = std::move(pFile);
}

QString sFileName(const QString& sPath)
{
    return sPath.mid(sPath.lastIndexOf('/') + 1);
}

QString sBaseName(const QString& sPath)
{
    return sFileName(sWithoutExtension(sPath));
}

QString sFolderOf(const QString& sPath)
{
    const qsizetype iSlash = sPath.lastIndexOf('/');
    return iSlash < 0 ? QString() : sPath.left(std::max<qsizetype>(iSlash, 1));
}

QString sExtension(const QString& sPath)
{
    return sPath.mid(iExtensionDot(sPath) + 1);
}

bool bHasExtension(const QString& sPath, const QString& sWanted)
{
    return sExtension(sPath).compare(sWithoutDot(sWanted), Qt::CaseInsensitive) == 0;
}

QString sWithoutExtension(const QString& sPath)
{
    return sPath.left(iExtensionDot(sPath));
}

QString sWithExtension(const QString& sPath, const QString& sNew)
{
    return sWithoutExtension(sPath) + '.' + sWithoutDot(sNew);
}

QString sJoinPath(const QString& sFolder, const QString& sName)
{
    return sFolder.isEmpty() || sFolder.endsWith('/') ? sFolder + sName : sFolder + '/' + sName;
}

bool bIsSameFile(const QString& sPath, const QString& sOther)
{
    const auto resolve = [](const QFileInfo& info) {
        return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    };
    return !sPath.isEmpty() && !sOther.isEmpty() && resolve(QFileInfo(sPath)) == resolve(QFileInfo(sOther));
}

QByteArray CrLfText(const QString& sText)
{
    return sText.toUtf8().replace("\r\n", "\n").replace("\n", "\r\n");
}

QString sReserveFreePath(const QString& sPath)
{
    const QString sStem = sWithoutExtension(sPath);
    const QString sTail = sPath.mid(sStem.size());
    QString sFree = sPath;
    for (int i = 2; !bReserveName(sFree); ++i)
        sFree = QString("%1 (%2)%3").arg(sStem).arg(i).arg(sTail);
    return sFree;
}

QString sSafeFileName(const QString& sText)
{
    static const QRegularExpression unsafe(R"([/\\:*?"<>|\x00-\x1f]|^\.)");
    return sText.trimmed().replace(unsafe, "_");
}

QString sFolder(Folder folder)
{
    static constexpr const char* kNames[] = {"", "/Data", "/Temp", "/DDEMACRO"};
    const QString sPath = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' +
                          IDS_MAKER.sText() + '/' + IDS_APP_TITLE.sText() + kNames[static_cast<int>(folder)];
    QDir().mkpath(sPath);
    if (folder == Folder::Temp)
        QFile::setPermissions(sPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return sPath;
}
