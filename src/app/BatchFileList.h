#pragma once

#include <QListWidget>

#include <functional>

/// The data files that a dialog is to work through: at most 100, listed by name.
class CBatchFileList : public QListWidget
{
public:
    CBatchFileList();

    /// Replaces the list, and remembers the folder for the next file dialog. An empty file is refused with a message.
    /// At the first file too many it calls tellFull and takes no more.
    void vSetFiles(const QStringList& paths, const std::function<void()>& tellFull);
    QString sPathAt(int iRow) const;
    QStringList Paths() const;
};
