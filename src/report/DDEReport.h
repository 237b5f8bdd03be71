#pragma once

#include <QByteArray>
#include <QString>
#include <deque>
#include <map>

/// The values of one spectrum, curve or photometry run: a finished text for each item of the dictionary.
/// A leading apostrophe tells the data system's spreadsheet to keep a value as text.
class CDDEReport
{
public:
    /// Empty until it is set. Throws std::out_of_range for a name that is not in the dictionary.
    QString& operator[](const QString& sItem);

    /// What is served for an item: its text, except that a peak table's body comes in portions, and a base
    /// sequence in groups.
    QString sServe(int iId);

private:
    QString sGetNextBodyChunk(int iId);

    std::map<int, QString> m_texts;
    std::map<int, qsizetype> m_readPositions;
};

enum class ReportMode
{
    Wavelength = 0,
    Time = 1,
    Photometry = 2,
    Color = 3,
    Appli = 4,
    DNA = 5,
};

/// The records of one report.
class CDDEReportArray
{
public:
    /// A filler calls this first. The report takes its book name from the path, and its date from the clock.
    void vBegin(ReportMode mode, const QString& sDocumentPath);
    /// Appends a record that holds the report's date and the document's path.
    CDDEReport& Add();

    /// Writes a new file into the report folder, where it stays. Returns its path, or an empty text if it could
    /// not be written.
    QString sWriteListing(const QString& sPrefix, const QString& sText) const;
    QString sWriteGraph(const QString& sPrefix, const QByteArray& metafile) const;

    ReportMode Mode() const { return m_mode; }
    int GetSize() const { return int(m_records.size()); }
    /// Empty for an unknown identifier, and for every item of a record that does not exist.
    QString sGetItemValue(int iId, int iRecord);

private:
    QString sWrite(const QString& sPrefix, const QString& sExtension, const QByteArray& bytes) const;

    ReportMode m_mode = ReportMode::Wavelength;
    QString m_sBookName;
    QString m_sDocumentPath;
    QString m_sDate;
    QString m_sFolder;
    std::deque<CDDEReport> m_records;
};

/// A second base of the views that can fill a report.
class CReportSource
{
public:
    virtual ~CReportSource() = default;

    virtual void vWriteReportData(CDDEReportArray& array) = 0;
    /// True for a result pane: it fills the report, whichever view of its document that was started from.
    virtual bool bReportsForDocument() const { return false; }
};
