#pragma once

#include "libs/legacy/LegacyFile.h"

// The readers and content tests that are asked for by name; other scans are read with CLegacyScanFile, by line and
// kind.

struct CQ4700WaveDataFile : CLegacyScanFile
{
    using enum LegacyKind;
    /// The kind may also be one of the two processed ones.
    explicit CQ4700WaveDataFile(QIODevice& file, LegacyKind kind = Wavelength)
        : CLegacyScanFile(file, LegacyLine::Q4700, kind)
    {
    }
    static bool bIsQ4700WavelengthFile(QIODevice& file) { return bIs(file, LegacyLine::Q4700, Wavelength); }
    static bool bIsQ4700ColorProcFile(QIODevice& file) { return bIs(file, LegacyLine::Q4700, ColorProcessed); }
    static bool bIsQ4700AppliProcFile(QIODevice& file) { return bIs(file, LegacyLine::Q4700, AppliProcessed); }
};

struct CQ4700TimeDataFile : CLegacyScanFile
{
    explicit CQ4700TimeDataFile(QIODevice& file) : CLegacyScanFile(file, LegacyLine::Q4700, LegacyKind::Time) {}
    static bool bIsQ4700TimeFile(QIODevice& file) { return bIs(file, LegacyLine::Q4700, LegacyKind::Time); }
};

struct CQ4700QuantDataFile : CLegacyQuantFile
{
    explicit CQ4700QuantDataFile(QIODevice& file) : CLegacyQuantFile(file, LegacyLine::Q4700) {}
    static bool bIsQ4700QuantFile(QIODevice& file) { return bIs(file, LegacyLine::Q4700, LegacyKind::Quantitation); }
};

struct CQ6900QuantDataFile : CLegacyQuantFile
{
    explicit CQ6900QuantDataFile(QIODevice& file) : CLegacyQuantFile(file, LegacyLine::Q6900) {}
    static bool bIsQ6900QuantFile(QIODevice& file) { return bIs(file, LegacyLine::Q6900, LegacyKind::Quantitation); }
};

struct CQ86XQuantDataFile : CLegacyQuantFile
{
    explicit CQ86XQuantDataFile(QIODevice& file) : CLegacyQuantFile(file, LegacyLine::Q86X) {}
    static bool bIsQ86XQuantFile(QIODevice& file) { return bIs(file, LegacyLine::Q86X, LegacyKind::Quantitation); }
};

/// Reads the .WDT file and its .TXT export alike: they differ only in the separator of the numbers.
struct CQ91WaveDataFile : CLegacyScanFile
{
    explicit CQ91WaveDataFile(QIODevice& file) : CLegacyScanFile(file, LegacyLine::Q91, LegacyKind::Wavelength) {}
    static bool bIsQ91WavelengthFile(QIODevice& file) { return bIs(file, LegacyLine::Q91, LegacyKind::Wavelength); }
};

/// Reads the .TDT file and its .TXT export alike.
struct CQ91TimeDataFile : CLegacyScanFile
{
    explicit CQ91TimeDataFile(QIODevice& file) : CLegacyScanFile(file, LegacyLine::Q91, LegacyKind::Time) {}
    static bool bIsQ91TimeFile(QIODevice& file) { return bIs(file, LegacyLine::Q91, LegacyKind::Time); }
};
