#pragma once

#include <QIODevice>
#include <QString>

/// What a document's Serialize reads from or writes to: a file, or bytes in memory.
class CArchive
{
public:
    enum class Mode
    {
        Load,
        Store
    };

    CArchive(QIODevice& file, Mode mode, QString sPath = {}) : m_file(file), m_mode(mode), m_sPath(std::move(sPath)) {}

    bool IsLoading() const { return m_mode == Mode::Load; }
    bool IsStoring() const { return m_mode == Mode::Store; }
    /// Open, and at its start. Seekable.
    QIODevice& GetFile() const { return m_file; }
    /// Empty for an archive in memory.
    const QString& sGetPath() const { return m_sPath; }

private:
    QIODevice& m_file;
    Mode m_mode;
    QString m_sPath;
};
