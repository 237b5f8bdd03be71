#include "libs/utility/LogDatabase.h"

#include "framework/File.h"
#include "framework/MessageBox.h"
#include "framework/Numbers.h"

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
    const QSqlDatabase database = QSqlDatabase::database(m_sConnection);
    if (!database.isOpen())
        return bSucceeded(false, database.lastError().text());
    QSqlQuery create(database);
    const bool bDone =
        create.exec("CREATE TABLE IF NOT EXISTS Log (Id INTEGER PRIMARY KEY, " + m_columns.join(", ") + ")");
    return bSucceeded(bDone, create.lastError().databaseText());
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
    return bSucceeded(bDone, insert.lastError().databaseText());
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
    bSucceeded(!select.lastError().isValid(), select.lastError().databaseText());
    return rows;
}

bool CLogDatabase::bSucceeded(bool bSuccess, const QString& sReason) const
{
    if (!bSuccess && FailingLogs().insert(sGetPath()).second)
        vWarn("The log " + sGetPath() + " cannot be used: " + sReason + ".\nUntil it can, its entries are lost.");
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
