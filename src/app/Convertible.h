#pragma once

class QString;
struct SExportFormat;

/// What Files Conversion can make of a data file.
enum class ExchangeFormat
{
    JcampDx,
    FixedText,  ///< The text report with all its items.
    ReportText, ///< The text report with the items that the file's method chose.
    Metafile,
};

/// The row of the format table that a conversion writes, and whose extension its file has.
const SExportFormat& ExportFormatOf(ExchangeFormat format);

/// The second base of a document that Files Conversion can convert.
class CConvertible
{
public:
    /// Writes the file, whose extension is that of the format; or nothing, if these data have no such form, and then
    /// answers false. The document was opened for this alone, so its settings may be left changed. Throws
    /// CFileException.
    virtual bool bConvert(ExchangeFormat format, const QString& sPath) = 0;

protected:
    ~CConvertible() = default;
};
