#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>

/// The file of a finished run that a window holds without having saved it under a name of the analyst's. The file
/// stays, noted for the next start, so that a crash of the program loses nothing; once the window has saved the run,
/// or is gone, the file goes too.
class CHeldRunFile
{
public:
    CHeldRunFile() = default;
    explicit CHeldRunFile(QString sPath);
    CHeldRunFile(CHeldRunFile&& other) noexcept : m_sPath(std::exchange(other.m_sPath, {})) {}
    CHeldRunFile& operator=(CHeldRunFile&& other) noexcept;
    ~CHeldRunFile() { vRelease(); }

    /// The run is now saved as sSavedAs, which may be this very file; otherwise the file is removed.
    void vRelease(const QString& sSavedAs = {});

    /// The session ends with no one to ask: the file takes the run as the window has it now, processing and all, and
    /// stays noted for the next start. With bLetGo the window is about to go and leaves the file behind it. When the
    /// run cannot be written the file holds it as it was, and the error output says why, since no one is there to read
    /// a box.
    void vKeep(const std::function<QByteArray()>& run, bool bLetGo);

private:
    QString m_sPath;
};
