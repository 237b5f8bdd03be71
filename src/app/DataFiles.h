#pragma once

// Recognising files by their content. The tests on a device read only its beginning.

#include <QString>

#include <functional>
#include <optional>

class QIODevice;
enum class TemplateId;

// Each accepts the native file and the files of older instruments that the kind of document can read.
bool bIsWavelengthDataFile(QIODevice& file);
bool bIsTimeScanOrQ4700TimeFile(QIODevice& file);
bool bIsPhotometryOrQ4700QuantFile(QIODevice& file);
bool bIsColorDataFile(QIODevice& file);
bool bIsAppliDataFile(QIODevice& file);
bool bIsDNADataFile(QIODevice& file);
bool bIsQ91WavelengthFile(QIODevice& file);
bool bIsQ91TimeFile(QIODevice& file);

/// A native wavelength or time scan, which is what a .UDP file may hold.
bool bIsProcessedDataFile(QIODevice& file);

/// Applies a test to a file. One that cannot be opened fails.
bool bFilePasses(const QString& sPath, const std::function<bool(QIODevice&)>& test);

/// Whether the extension is one that the program opens, and the content is of that extension's kind. The
/// extensions of electronically signed files (.USS, .GSS and so on) are not among them.
bool bMatchFileContent(const QString& sPath);

/// The document that reads the files of an extension that only an older line uses (.UV1 to .UV5, .UTS, .UTT, .UTQ),
/// which no template registers; none for any other extension.
std::optional<TemplateId> OlderFileTemplate(const QString& sPath);

/// False for a file that cannot be read, and for a native method or data file that is damaged, too old or from an
/// instrument that the program does not serve. With bShowMessage the user is told.
bool bCheckDataFile(const QString& sPath, bool bShowMessage = true);

/// Whether it is a native wavelength file with a scan of the Q-2600, whose data suit no colour or applied calculation.
bool bIsModelScanFile(const QString& sPath);

/// False, with a plain message, for a file that is missing or empty.
bool bCheckNotEmpty(const QString& sPath);

/// The path as it stands if there is such a file; otherwise without its double quotes.
QString sUnquoted(const QString& sPath);
