#include "report/DDEReport.h"

#include "framework/File.h"
#include "framework/Numbers.h"
#include "libs/utility/Folders.h"
#include "report/RptDataItem.h"

#include <stdexcept>

namespace
{
/// The items that are not plain copies of a record's text.
enum SpecialItem
{
    kReportMode = 1000,
    kBookName = 1001,
    kSpectrumNum = 1002,
    kWaveScanSmoothStepBody = 1106,
    kTimeScanSmoothStepBody = 1126,
    kDnaSequence = 1672,
};

constexpr int kFieldsPerChunk = 256;
constexpr int kBasesPerGroup = 50;

QString sInGroups(const QString& sSequence)
{
    QStringList groups;
    for (qsizetype i = 0; i < sSequence.size(); i += kBasesPerGroup)
        groups << sSequence.mid(i, kBasesPerGroup);
    return groups.join('\t');
}
} // namespace

QString& CDDEReport::operator[](const QString& sItem)
{
    const CRptDataItem* pItem = pFindRptDataItem(sItem);
    if (!pItem)
        throw std::out_of_range("There is no report item " + sItem.toStdString());
    return m_texts[pItem->m_iId];
}

QString CDDEReport::sServe(int iId)
{
    switch (iId)
    {
    case kWaveScanSmoothStepBody:
    case kTimeScanSmoothStepBody: return sGetNextBodyChunk(iId);
    case kDnaSequence: return sInGroups(m_texts[iId]);
    default: return m_texts[iId];
    }
}

QString CDDEReport::sGetNextBodyChunk(int iId)
{
    const QString& sBody = m_texts[iId];
    qsizetype& iPosition = m_readPositions[iId];
    QString sChunk;
    for (int i = 0; i < kFieldsPerChunk; ++i)
    {
        if (iPosition >= sBody.size())
        {
            iPosition = 0;
            break;
        }
        const qsizetype iTab = sBody.indexOf('\t', iPosition);
        const qsizetype iEnd = iTab < 0 ? sBody.size() : iTab;
        sChunk += sBody.mid(iPosition, iEnd - iPosition) + '\t';
        iPosition = iEnd + 1;
    }
    return sChunk.isEmpty() ? "\t" : sChunk;
}

void CDDEReportArray::vBegin(ReportMode mode, const QString& sDocumentPath)
{
    m_mode = mode;
    m_sDocumentPath = sDocumentPath;
    m_sBookName = sBaseName(sDocumentPath);
    if (const QString sType = sExtension(sDocumentPath); !sType.isEmpty())
        m_sBookName += '(' + sType + ')';
    m_sDate = GetCurrentDateTimeString();
    m_sFolder = sFolder(Folder::Temp);
    m_records.clear();
}

CDDEReport& CDDEReportArray::Add()
{
    CDDEReport& record = m_records.emplace_back();
    record["ReportDate"] = '\'' + m_sDate;
    record["PathFileName"] = m_sDocumentPath;
    return record;
}

QString CDDEReportArray::sWriteListing(const QString& sPrefix, const QString& sText) const
{
    return sWrite(sPrefix, ".txt", CrLfText(sText));
}

QString CDDEReportArray::sWriteGraph(const QString& sPrefix, const QByteArray& metafile) const
{
    return metafile.isEmpty() ? QString() : sWrite(sPrefix, ".wmf", metafile);
}

QString CDDEReportArray::sWrite(const QString& sPrefix, const QString& sExtension, const QByteArray& bytes) const
{
    const QString sPath = sGetDefName(sPrefix, m_sFolder, sExtension);
    try
    {
        vWriteFile(sPath, bytes);
        return sPath;
    }
    catch (const CFileException&)
    {
        return {};
    }
}

QString CDDEReportArray::sGetItemValue(int iId, int iRecord)
{
    static const QStringList modes{"WavelengthScan", "TimeScan", "QuantScan", "ColorScan", "AppliScan", "DNAScan"};
    if (iRecord < 0 || iRecord >= GetSize())
        return {};
    switch (iId)
    {
    case kReportMode: return modes.value(int(m_mode));
    case kBookName: return m_sBookName;
    case kSpectrumNum: return QString::number(GetSize());
    default: return m_records[iRecord].sServe(iId);
    }
}
