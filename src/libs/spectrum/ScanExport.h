#pragma once

// The text formats in which other programs take spectra; docs/formats.md describes them. Values are written as
// they are shown. A failed write shows in the device.

#include "libs/spectrum/UVScanData.h"

class QIODevice;

/// Exported values carry this many decimals more than they are shown with, so that a reader rounds them as the
/// program does.
constexpr int kExportSpareDecimals = 2;

/// Writes a JCAMP-DX 4.24 file: one block for one spectrum, else a compound file whose link block has the title.
void vWriteJCAMP(QIODevice& out, const CScanDataList& spectra, const QString& sTitle);

enum class AsciiLayout
{
    Type1 = 0, ///< Each spectrum's header and X-Y pairs in turn.
    Type2 = 1, ///< The headers, then one X column and a column for each spectrum.
};

/// `headers` holds the text of each spectrum, in the same order.
void vWriteASCII(QIODevice& out, AsciiLayout eLayout, const CScanDataList& spectra, const QStringList& headers);
