#pragma once

#include <QString>
#include <array>
#include <vector>

class CLegacyInput;
class QIODevice;

/// The older instrument lines whose files can be opened. docs/formats.md gives the layouts.
enum class LegacyLine
{
    Q4700,
    Q6900,
    Q86X,
    Q91,
};

/// The numbers are those of the binary files.
enum class LegacyKind
{
    Wavelength = 1,
    Time = 2,
    Quantitation = 3,
    ColorProcessed = 4,
    AppliProcessed = 5,
};

/// What every file of an older line says about its run. The readers take the whole device in their constructors,
/// and throw the format error when it is damaged or of another line or kind.
class CLegacyFile
{
public:
    /// Looks at the signature only, and leaves the device where it was.
    static bool bIs(QIODevice& file, LegacyLine line, LegacyKind kind);

    /// "Q-4700/Q-7600", "Q-6900/Q-2300", "Q-8500" or "Q-9100".
    QString GetModelText() const;

    LegacyLine m_line;
    LegacyKind m_kind;
    QString m_sName;
    QString m_sComment;
    QString m_sDateTime;
    QString m_sSerialNumber; ///< Empty in the two binary lines, as is the ROM version.
    QString m_sROMVersion;
    int m_iDataMode = 1; ///< A Y mode of the data library, 0 to 4.
    double m_dSlitWidth = 0;

protected:
    CLegacyFile(LegacyLine line, LegacyKind kind) : m_line(line), m_kind(kind) {}
    void vReadHeader(CLegacyInput& input);
};

/// One spectrum or time course of at least two points, whose X values rise or fall strictly.
class CLegacyScanFile : public CLegacyFile
{
public:
    /// No instrument of these lines, nor of this program's, measures more in one scan.
    static constexpr std::size_t kMaxPoints = 44000;

    CLegacyScanFile(QIODevice& file, LegacyLine line, LegacyKind kind);

    /// Whether the constructor would succeed. Leaves the device where it was.
    static bool bIsValid(QIODevice& file, LegacyLine line, LegacyKind kind);

    double m_dScanSpeed = 0;  ///< nm/min, of a spectrum
    double m_dWavelength = 0; ///< nm, of a time course
    std::vector<double> m_x;  ///< nm or s
    std::vector<double> m_y;
};

/// A photometric run. The values run by standard or sample, then replicate, then wavelength, and their counts agree.
class CLegacyQuantFile : public CLegacyFile
{
public:
    /// As many as the methods and sample tables of this program hold.
    static constexpr std::size_t kMaxWavelengths = 6;
    static constexpr std::size_t kMaxStandards = 20;
    static constexpr std::size_t kMaxSamples = 5000;

    CLegacyQuantFile(QIODevice& file, LegacyLine line);

    std::vector<double> m_wavelengths; ///< One to six.
    int m_iReplicates = 1;
    int m_iStatisticsNum = 0;
    int m_iConcPrecision = 0;
    QString m_sConcUnit;

    std::vector<double> m_standardConcs; ///< One for each standard.
    std::vector<double> m_standardValues;
    std::vector<int> m_sampleNumbers; ///< One for each sample; there is at least one.
    std::vector<double> m_sampleValues;

    // The Q-8500 line only.
    std::vector<double> m_standardReadings;
    int m_iCalibType = 0;      ///< 0 none, 1 concentrations, 2 ratio
    int m_iCalibOrderType = 1; ///< 1 to 3 the order of the fit, 4 entered coefficients
    std::array<double, 4> m_coefficients{};
};
