#include "framework/File.h"

#include "framework/MessageBox.h"
#include "framework/Strings.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
class CStrictSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;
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
        qint64 iWritten = QSaveFile::writeData(pData, iSize);
        // A disk that fills up takes what it can, and says why only when it is asked for the rest.
        if (iWritten >= 0 && iWritten < iSize && errno == 0)
            if (const qint64 iMore = QSaveFile::writeData(pData + iWritten, iSize - iWritten); iMore > 0)
                iWritten += iMore;
        if (iWritten != iSize && std::exchange(m_bWhole, false))
            m_sWhy = sWriteCause(errno, errno != 0 ? qt_error_string(errno) : QString("The disk took only part."));
        return iWritten;
    }

    bool m_bWhole = true;
    QString m_sWhy;
};

/// What lies at the path, when that is something other than a file; empty for a file or nothing.
QString sNotAFile(const QString& sPath)
{
    struct stat status = {};
    if (stat(QFile::encodeName(sPath).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    const char* pKind = S_ISDIR(status.st_mode)                              ? "a folder"
                        : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "a device"
                        : S_ISFIFO(status.st_mode)                           ? "a pipe"
                                                                             : "a socket";
    const QFileInfo link(sPath);
    return link.isSymLink() ? sFormat("It is a link to %s, which is %s, not a file.", link.symLinkTarget(), pKind)
                            : sFormat("It is %s, not a file.", pKind);
}

bool bIsHeld(const QString& sPath)
{
    QFile file(sPath);
    return QFileInfo(sPath).isFile() && file.open(QIODevice::ReadOnly) &&
           flock(file.handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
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
    using enum CFileException::Cause;
    vCheckWriteTarget(sPath);
    if (bIsHeld(sPath))
        throw CFileException(Held, sPath);
    CStrictSaveFile file(sPath);
    if (!file.open(QIODevice::WriteOnly))
        throw CFileException(CannotCreate, sPath, sWriteCause(errno, file.errorString()));
    write(file);
    // commit() itself would overlook a failure of the last buffer, or of the disk.
    if (!file.bIsWhole())
        throw CFileException(WriteFailed, sPath, file.sWhy());
    if (!file.flush())
        throw CFileException(WriteFailed, sPath, file.sWhy());
    if (fsync(file.handle()) != 0 && errno != EINVAL)
        throw CFileException(WriteFailed, sPath, sWriteCause(errno, qt_error_string()));
    if (!file.commit())
        throw CFileException(WriteFailed, sPath, sWriteCause(errno, file.errorString()));
}

bool bCanWriteInto(const QString& sFolder)
{
    return !sFolder.isEmpty() && QTemporaryFile(sJoinPath(sFolder, ".trial-XXXXXX")).open();
}

void vCheckWriteTarget(const QString& sPath)
{
    // Renaming a new file over it would put a file in place of the device, the pipe or the folder.
    if (const QString sWhat = sNotAFile(sPath); !sWhat.isEmpty())
        throw CFileException(CFileException::Cause::NotAFile, sPath, sWhat);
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

QString sFreePath(const QString& sPath)
{
    const QString sStem = sWithoutExtension(sPath);
    const QString sTail = sPath.mid(sStem.size());
    QString sFree = sPath;
    for (int i = 2; QFileInfo::exists(sFree); ++i)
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
