#pragma once

#include <QStringList>

/// The name that selects the USB interface where a port is asked for.
inline const QString kUsbPort = "USB";

/// The two speeds of a serial link.
inline constexpr int kFastBaudRate = 38400;
inline constexpr int kSlowBaudRate = 4800;

/// The serial ports of the system, or those of the colon-separated list in VANTREL_SERIAL_PORTS when that is set.
/// They are sorted by plain comparison (COM10 before COM2), and each is named once.
QStringList SerialPortNames();
