#pragma once

#include "libs/data/Data2D.h"

/// A reference curve that is drawn behind the spectra; docs/formats.md describes its files.
class CStdLineData : public CData2D
{
public:
    CStdLineData() : CData2D(XQuantity::Wavelength) {}

    /// Reads a standard-line file (.USD). False, changing nothing, when it cannot be read or makes no sense.
    bool bLoadStdLineFile(const QString& sPath);
    /// Multiplies the line by the factors of a correction-factor file (.UFA), and keeps the part that they cover.
    /// False as above; a line without points only tries the file.
    bool bLoadFctFile(const QString& sPath);
};
