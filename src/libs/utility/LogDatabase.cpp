#include "libs/utility/LogDatabase.h"

#include "framework/File.h"
#include "framework/MessageBox.h"
#include "framework/Numbers.h"
#include "framework/Strings.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <set>

namespace
{
/// The logs that the user knows to be failing. An instrument in trouble makes many events; one message is enough.
std::set<QString>& FailingLogs()
{
    static std::set<QString> paths;
    return paths;
}

/// Why the log failed, as a sentence. The database's own texts name its calls, not the trouble.
QString sWhyUnusable(const QString& sPath, const QSqlError& error)
{
    // Result codes of SQLite, less their extensions.
    constexpr int kPermission = 3, kReadOnly = 8, kCorrupt = 11, kFull = 13, kCannotOpen = 14, kNotADatabase = 26;
    const int iCode = error.nativeErrorCode().toInt() & 0xff;
    if (const QString sFolder = sFolderOf(sPath);
        (iCode == kCannotOpen || iCode == kReadOnly || iCode == kPermission) && !bCanWriteInto(sFolder))
        return IDS_FOLDER_UNWRITABLE.Format(sFolder);
    switch (iCode)
    {
    case kFull: return "The disk is full.";
    case kCorrupt:
    case kNotADatabase: return "The file is damaged, or is no log.";
    case kReadOnly:
    case kPermission: return "The file cannot be written.";
    default:
        const QString sText = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
        return sText.left(1).toUpper() + sText.mid(1) + '.';
    }
}
} // namespace

CLogDatabase::CLogDatabase(QString sFileName, QStringList columns)
    : m_sFileName(std::move(sFileName)), m_columns(std::move(columns)), m_sConnection(QUuid::createUuid().toString())
{
    QSqlDatabase::addDatabase("QSQLITE", m_sConnection).setDatabaseName(sGetPath());
}

CLogDatabase::~CLogDatabase()
{
    QSqlDatabase::removeDatabase(m_sConnection);
}

QString CLogDatabase::sGetPath() const
{
    return sJoinPath(sFolder(Folder::Program), m_sFileName);
}

bool CLogDatabase::bInit()
{
    // The database opens its file by name, and would follow a link or wait on a pipe for good; the file is looked at,
    // and made, the program's way first.
    if (!QSqlDatabase::database(m_sConnection, false).isOpen())
        try
        {
            pOpenOwnFile(sGetPath(), QIODevice::ReadWrite);
        }
        catch (const CFileException& error)
        {
            // A folder that takes no file, the database tells in its own words.
            if (error.GetCause() == CFileException::Cause::NotAFile)
                return bSucceeded(false, error.sCause());
        }
    const QSqlDatabase database = QSqlDatabase::database(m_sConnection);
    if (!database.isOpen())
        return bSucceeded(false, database.lastError());
    QSqlQuery create(database);
    const bool bDone =
        create.exec("CREATE TABLE IF NOT EXISTS Log (Id INTEGER PRIMARY KEY, " + m_columns.join(", ") + ")");
    return bSucceeded(bDone, create.lastError());
}

bool CLogDatabase::bInsert(const QVariantList& values)
{
    if (!bInit())
        return false;
    QSqlQuery insert(QSqlDatabase::database(m_sConnection));
    bool bDone = insert.prepare(QString("INSERT INTO Log (%1) VALUES (%2)")
                                    .arg(m_columns.join(','), QStringList(values.size(), "?").join(',')));
    if (bDone)
    {
        for (const QVariant& value : values)
            insert.addBindValue(value);
        bDone = insert.exec();
    }
    if (bDone)
        FailingLogs().erase(sGetPath());
    return bSucceeded(bDone, insert.lastError());
}

QList<QVariantList> CLogDatabase::Rows()
{
    QList<QVariantList> rows;
    if (!bInit())
        return rows;
    QSqlQuery select(QSqlDatabase::database(m_sConnection));
    select.setForwardOnly(true);
    select.exec("SELECT " + m_columns.join(',') + " FROM Log ORDER BY Id");
    while (select.next())
    {
        QVariantList& row = rows.emplace_back();
        for (int i = 0; i < m_columns.size(); ++i)
            row << select.value(i);
    }
    bSucceeded(!select.lastError().isValid(), select.lastError());
    return rows;
}

bool CLogDatabase::bSucceeded(bool bSuccess, const QSqlError& error) const
{
    return bSucceeded(bSuccess, bSuccess ? QString() : sWhyUnusable(sGetPath(), error));
}

bool CLogDatabase::bSucceeded(bool bSuccess, const QString& sWhy) const
{
    // Only news: an instrument's events come while a series runs, which must not wait for the analyst to read it.
    if (!bSuccess && FailingLogs().insert(sGetPath()).second)
        vNotify("The log " + sGetPath() + " cannot be used.\n" + sWhy + "\nUntil it can, its entries are lost.");
    return bSuccess;
}

CUVEventDatabase::CUVEventDatabase() : CLogDatabase("EventLog.sqlite", {"Time", "Type", "Text"}) {}

bool CUVEventDatabase::bAdd(const CUVEventRecord& record)
{
    return bInsert({record.m_time.toString(Qt::ISODate), int(record.m_type), record.m_sText});
}

bool CUVEventDatabase::bAddUserNote(const QString& sNote)
{
    return bAdd(CUVEventRecord(sNote, EventType::UserNote));
}

QList<CUVEventRecord> CUVEventDatabase::Records()
{
    QList<CUVEventRecord> records;
    for (const QVariantList& row : Rows())
    {
        records.emplace_back(row[2].toString(), EventType(row[1].toInt())).m_time =
            QDateTime::fromString(row[0].toString(), Qt::ISODate);
    }
    return records;
}

CUVGLPDatabase::CUVGLPDatabase() : CLogDatabase("GLPLog.sqlite", {"Name", "Result", "Time", "Type"}) {}

bool CUVGLPDatabase::bAdd(const CUVGLPRecord& record)
{
    return bInsert({record.m_sName, record.m_sResult, record.m_sDateTime, record.m_iType});
}

bool CUVGLPDatabase::bAddUserNote(const QString& sNote)
{
    return bAdd({{}, sNote, GetCurrentDateTimeString(), CUVGLPRecord::kUserNoteType});
}

QList<CUVGLPRecord> CUVGLPDatabase::Records()
{
    QList<CUVGLPRecord> records;
    for (const QVariantList& row : Rows())
        records.push_back({row[0].toString(), row[1].toString(), row[2].toString(), row[3].toInt()});
    return records;
}
