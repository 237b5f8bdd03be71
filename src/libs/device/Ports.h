#pragma once

#include <QStringList>

#include <optional>
#include <vector>

/// The name that selects the USB interface where a port is asked for.
inline const QString kUsbPort = "USB";

/// The two speeds of a serial link of the built-in models.
inline constexpr int kFastBaudRate = 38400;
inline constexpr int kSlowBaudRate = 4800;

/// The speeds of the model table's rows and of the autosampler, each once, slowest first: those at which a search
/// of the serial ports asks what is there.
std::vector<int> SerialBaudRates();

/// The serial ports of the system, or those of the colon-separated list in VANTREL_SERIAL_PORTS when that is set.
/// They are sorted by plain comparison (COM10 before COM2), and each is named once.
QStringList SerialPortNames();

/// A lock file in the system's folder of serial-port locks, by which another program holds a port or once held it.
struct SPortLock
{
    QString sFile;
    qint64 iPid = 0;  ///< 0 when the lock names no process that can be read.
    QString sProgram; ///< Of the running process, or as the lock names it; may be empty.
    QString sHost;    ///< The computer that it names, when that is another one.
    bool bRunning = false;
    QString sOwner;    ///< The user whose file it is.
    bool bFile = true; ///< False when what stands in the lock's place is no plain file, which nobody may take over.

    /// A lock of a process of this computer that has ended, though its number may since have been given to another.
    bool bIsStale() const { return iPid != 0 && !bRunning && sHost.isEmpty(); }
};

/// Where a lock of the port goes: in the first of the system's lock folders that can be read and either holds such a
/// lock or can be written, as Qt Serial Port chooses it; empty when there is none.
QString sSerialLockFile(const QString& sPort);

/// The lock of a serial port that is not this program's own; nothing for USB or a port that no lock holds. Locks
/// of either form are read: a decimal process number on the first line, perhaps followed by the program and the
/// computer, or the number in four bytes.
std::optional<SPortLock> PortLock(const QString& sPort);

/// Removes a stale lock, if it is still the one that was read and the system lets this user remove it.
bool bTakeOverStaleLock(const SPortLock& lock);
