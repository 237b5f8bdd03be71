#pragma once

// Writers for the files of the older instruments, made from docs/formats.md and not from the readers.

#include "libs/legacy/LegacyFile.h"

#include <QByteArray>

struct SOlderHeader
{
    QString sName = "old";
    QString sComment = "from the archive";
    QString sDateTime = "09:30:00, 03/14/1998";
    QString sSerialNumber = "0815-007";
    QString sROMVersion = "2.10";
    int iDataMode = 1;
    double dSlitWidth = 2;
};

struct SOlderScan
{
    SOlderHeader header;
    double dSpeedOrWavelength = 500;
    std::vector<double> pairs{400, 0.1, 401, 1, 402, 2};
};

/// As it stands: three standards on Abs = 0.1 x Conc, and two samples.
struct SOlderQuant
{
    SOlderHeader header;
    int iReplicates = 1;
    int iStatistics = 2;
    int iConcDigits = 2;
    QString sConcUnit = "ppm";
    std::vector<double> wavelengths{540};
    std::vector<double> concentrations{0, 5, 10};
    std::vector<double> standards{0, 0.5, 1};
    std::vector<double> sampleNumbers{1, 2};
    std::vector<double> samples{0.25, 0.75};
    // The Q-8500 line only.
    int iCalibType = 1;
    int iCalibOrder = 1;
    std::vector<double> readings = standards;
    std::vector<double> coefficients{0, 1, 0, 0};
};

/// cSeparator stands between the numbers of a list in a text file.
QByteArray OlderFile(LegacyLine line, LegacyKind kind, const SOlderScan& scan = {}, char cSeparator = ',');
QByteArray OlderFile(LegacyLine line, const SOlderQuant& quant);
