#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

/// One program for one user's settings. The program that holds them holds a lock for its whole life, which the system
/// frees when the program ends in whatever way, so that a crash leaves nothing stale behind. A second start on the
/// same settings finds the lock, hands its files to the holder and ends. The hand-over goes through a local socket of
/// the user's alone, so that it works with no session bus too; both ends check that the other is the same user.
class COneProgram : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        Holder,   ///< This program holds the settings.
        Taken,    ///< Another program holds them.
        Unlocked, ///< The lock could not be tried: see sProblem.
    };

    /// Tries the lock in the folder of the user's settings.
    COneProgram();
    /// For a folder of the caller's choice, where the lock and the socket go.
    COneProgram(const QString& sFolder, const QString& sRuntimeFolder);
    ~COneProgram() override;

    State eState() const { return m_eState; }
    /// Why the lock could not be tried.
    const QString& sProblem() const { return m_sProblem; }

    /// The holder answers second starts: each brings the files that it was asked to open.
    void vServe(std::function<void(const QStringList& files)> onSecondStart);
    /// A second start gives the holder its files. False when the holder did not answer in time.
    bool bHandOver(const QStringList& files) const;

    /// The socket's path, or empty when the path would be too long for a socket.
    const QString& sSocketPath() const { return m_sSocket; }

private:
    void vTakeLock(const QString& sFolder, const QString& sRuntimeFolder);
    void vAccept();

    State m_eState = State::Unlocked;
    QString m_sProblem;
    int m_iLock = -1;
    QString m_sSocket;
    std::unique_ptr<QLocalServer> m_pServer;
    std::function<void(const QStringList&)> m_onSecondStart;
};
