#pragma once

#include <QStringList>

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
