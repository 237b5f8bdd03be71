#pragma once

#include <QString>

class CFields;

/// The texts by which a native file says what it holds.
namespace FileType
{
inline const QString Wavelength = QStringLiteral("UV Wavelength Scan");
inline const QString TimeScan = QStringLiteral("UV Time Scan");
inline const QString Photometry = QStringLiteral("UV Photometry");
inline const QString Method = QStringLiteral("UV Method");
inline const QString SampleTable = QStringLiteral("UV Sample Table");
inline const QString Report = QStringLiteral("UV Report");
inline const QString GLPWavelength = QStringLiteral("UV GLP/GMP Wavelength Scan");
inline const QString GLPTimeScan = QStringLiteral("UV GLP/GMP Time Scan");
inline const QString GLPPhotometry = QStringLiteral("UV GLP/GMP Photometry");
inline const QString GLPReport = QStringLiteral("GLP/GMP Report");
inline const QString GLPHardInitilize = QStringLiteral("GLP/GMP Hard Initilize");
} // namespace FileType

/// The texts by which a native file says how its values relate to its processing steps.
namespace DataKind
{
/// The values are raw and are shown raw.
inline const QString Raw = QStringLiteral("Raw Data");
/// The values are raw; the reader applies the steps again.
inline const QString Processed = QStringLiteral("Processed Data");
/// The values are processed; the steps only record what was done.
inline const QString ProcessedSave = QStringLiteral("Processed Save Data");
} // namespace DataKind

/// The header record of every native file.
struct CMasterDirObj
{
    CMasterDirObj() = default;
    /// A header that names the running program as the writer.
    explicit CMasterDirObj(QString sFileType, QString sDataKind = DataKind::Raw);

    void vFields(CFields& f);
    bool operator==(const CMasterDirObj&) const = default;

    QString m_sFileType;
    QString m_sDataKind;
    QString m_sApplication;
    QString m_sVersion; ///< Of the program, not of the format.
};
