#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

/// A failure that carries the text to show to the user.
class CException : public std::exception
{
public:
    explicit CException(const QString& sMessage) : m_message(sMessage.toUtf8()) {}
    QString sMessage() const { return QString::fromUtf8(m_message); }
    const char* what() const noexcept override { return m_message.constData(); }

private:
    QByteArray m_message;
};

/// A file could not be opened, read or written. The message names it.
class CFileException : public CException
{
public:
    enum class Cause
    {
        NotFound,
        Unreadable,
        CannotCreate,
        Held,
        NotAFile, ///< The target is a folder, a device, a pipe or a socket, a link to one, or a link not to be
                  ///< followed.
        WriteFailed,
        Taken ///< A name that this program had taken holds another's file now.
    };
    CFileException(Cause cause, const QString& sPath, const QString& sDetail = {});
    Cause GetCause() const { return m_cause; }
    /// Why: the message less its first line, which names the file.
    QString sCause() const { return m_sCause; }

private:
    Cause m_cause;
    QString m_sCause;
};

/// The content is not of the expected format, or is damaged.
class CArchiveException : public CException
{
public:
    CArchiveException();
};

/// Opens a regular file for reading. Throws CFileException.
std::unique_ptr<QFile> pOpenFile(const QString& sPath);
QByteArray ReadFile(const QString& sPath);

/// The one way to write a file: beside the target, flushed to the disk, then put in its place. Whatever fails or
/// throws, the old file stays whole. A file under a CFileHold is refused, and so is a target that is not a file (see
/// vCheckWriteTarget). The user's own links to files are followed, once: the file that the link led to when the write
/// began is the one replaced, and only if it is still a file then. A name taken with bReserveName is replaced only
/// while it holds the file that this program put there last (Cause::Taken otherwise). Throws CFileException, whose
/// message says why.
void vWriteFile(const QString& sPath, const std::function<void(QIODevice&)>& write);
void vWriteFile(const QString& sPath, const QByteArray& bytes);
/// The path that a device of vWriteFile writes to; empty for a device that is no file.
QString sWrittenPath(const QIODevice& device);
/// What write gives, in memory: for content that no file could take.
QByteArray WrittenBytes(const std::function<void(QIODevice&)>& write);
/// Whether files can be made in the folder. Tried, since the permissions do not tell of a full or read-only disk, nor
/// of root.
bool bCanWriteInto(const QString& sFolder);
/// Throws CFileException when vWriteFile would refuse the target: something other than a file lies at the path, or a
/// link leads to such a thing, to nothing, or round in a circle, or was made by another user in a folder that others
/// can write. Opens nothing, so that a pipe or a device is never woken.
void vCheckWriteTarget(const QString& sPath);
/// Opens one of the program's own files (a log, a lock), and makes it if need be. No link is followed, and what is not
/// a file is refused without being opened for good: neither a pipe nor a device can stop the program. mode is
/// ReadWrite or Append. Throws CFileException.
std::unique_ptr<QFile> pOpenOwnFile(const QString& sPath, QIODevice::OpenMode mode);

// Names chosen because they are free.

/// Takes the name if nothing has it: an empty file is made there, in the one step that finds the name free, so that
/// no other program or thread can take it too. Until vReleaseName, vWriteFile replaces it only while it is the file
/// that this program put there last. False when something is there already; throws CFileException when the folder
/// refuses.
bool bReserveName(const QString& sPath);
/// The name is the program's no longer; the empty file that held it goes, unless something was written there.
void vReleaseName(const QString& sPath);
/// Removes a file that this program wrote; of a name it took, only the file that it put there itself.
void vRemoveOwnFile(const QString& sPath);
/// The text that leads a message, and why the operation failed on a line of its own.
QString sWithCause(const QString& sLead, const CException& error);
/// The text in UTF-8, each of its lines ended by CR LF, as in the text files that other programs read.
QByteArray CrLfText(const QString& sText);

enum class MessageIcon;

/// Runs an operation and shows the message of a CException that ends it, as a warning. False then.
bool bReportingErrors(const std::function<void()>& operation);
/// The same with another picture, or none.
bool bReportingErrors(const std::function<void()>& operation, MessageIcon icon);
/// The same without the message.
bool bSucceeds(const std::function<void()>& operation);

/// While it lasts, vWriteFile refuses the file, in this process and in others.
class CFileHold
{
public:
    CFileHold() = default;
    /// Holds nothing if the file cannot be opened.
    explicit CFileHold(const QString& sPath);

    bool bIsHeld() const { return m_pFile != nullptr; }
    QString sPath() const { return m_pFile ? m_pFile->fileName() : QString(); }
    void vRelease() { m_pFile.reset(); }

private:
    std::unique_ptr<QFile> m_pFile;
};

// Paths. The extension is what follows the last dot of the file's name, unless that dot is its first character.

QString sFileName(const QString& sPath);
/// The file's name without its extension.
QString sBaseName(const QString& sPath);
/// Empty for a bare name.
QString sFolderOf(const QString& sPath);
/// Without the dot, in the case it has.
QString sExtension(const QString& sPath);
/// Compares without case; sWanted may begin with a dot.
bool bHasExtension(const QString& sPath, const QString& sWanted);
QString sWithoutExtension(const QString& sPath);
/// Replaces or adds the extension; sNew may begin with a dot.
QString sWithExtension(const QString& sPath, const QString& sNew);
QString sJoinPath(const QString& sFolder, const QString& sName);
bool bIsSameFile(const QString& sPath, const QString& sOther);
/// The path itself when nothing is there, else the first of "name (2).ext", "name (3).ext" and so on that is free,
/// taken with bReserveName. Throws CFileException when the folder refuses.
QString sReserveFreePath(const QString& sPath);
/// Text made fit to be one file's name: it cannot name a folder, lead out of one or hide the file.
QString sSafeFileName(const QString& sText);

/// The program's folders, which are per user.
enum class Folder
{
    Program, ///< Holds the others, the logs and the INI files.
    Data,
    Temp, ///< Private to the user.
    Macros
};

/// The folder's path. It is created if need be.
QString sFolder(Folder folder);
