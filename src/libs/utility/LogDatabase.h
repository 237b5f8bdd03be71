#pragma once

#include "libs/utility/LogRecords.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

class QSqlError;

/// A log: one table in an SQLite file in the user's data folder. Entries are only ever added. When the log
/// cannot be opened or written the user is told why, once, until it has worked again, in a message that holds up no
/// work. For the user-interface thread.
class CLogDatabase
{
public:
    CLogDatabase(const CLogDatabase&) = delete;
    CLogDatabase& operator=(const CLogDatabase&) = delete;
    virtual ~CLogDatabase();

    /// Opens the log, creating it if there is none. The other operations do this by themselves.
    bool bInit();
    QString sGetPath() const;

    /// Adds a remark of the user's, stamped with the time.
    virtual bool bAddUserNote(const QString& sNote) = 0;

protected:
    CLogDatabase(QString sFileName, QStringList columns);

    bool bInsert(const QVariantList& values);
    /// Oldest first.
    QList<QVariantList> Rows();

private:
    bool bSucceeded(bool bSuccess, const QSqlError& error) const;
    /// The same, with why in words.
    bool bSucceeded(bool bSuccess, const QString& sWhy) const;

    QString m_sFileName;
    QStringList m_columns;
    QString m_sConnection;
};

class CUVEventDatabase : public CLogDatabase
{
public:
    CUVEventDatabase();

    void vAddTableRecord(const CUVEventRecord& record) { bAdd(record); }
    bool bAddUserNote(const QString& sNote) override;
    /// Oldest first.
    QList<CUVEventRecord> Records();

private:
    bool bAdd(const CUVEventRecord& record);
};

class CUVGLPDatabase : public CLogDatabase
{
public:
    CUVGLPDatabase();

    void vAddTableRecord(const CUVGLPRecord& record) { bAdd(record); }
    bool bAddUserNote(const QString& sNote) override;
    /// Oldest first.
    QList<CUVGLPRecord> Records();

private:
    bool bAdd(const CUVGLPRecord& record);
};
