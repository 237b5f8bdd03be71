#pragma once

// Files in memory, and ways to damage them.

#include "libs/files/UVFile.h"

#include <QBuffer>
#include <QFile>
#include <functional>
#include <random>

/// A device that is open for reading these bytes.
class CMemoryFile : public QBuffer
{
public:
    explicit CMemoryFile(const QByteArray& bytes)
    {
        setData(bytes);
        open(ReadOnly);
    }
    /// So that a temporary can be handed to a reader.
    QIODevice& operator*() { return *this; }
};

/// A file of the system that holds these bytes, open for reading, as a file on a disk is: readers may read it by its
/// handle. It lives in memory and has no name.
class CHandleFile : public QFile
{
public:
    explicit CHandleFile(const QByteArray& bytes);
    QIODevice& operator*() { return *this; }
};

QByteArray NativeBytes(const CUVFile& file);

/// A native file with its checksum made right again.
QByteArray Resealed(QByteArray bytes);

/// A copy with a few bytes overwritten, inserted or removed.
QByteArray Mutated(QByteArray bytes, std::mt19937& random);

/// Visits such copies: the same ones in every run.
void vForEachMutation(const QByteArray& bytes, int iCount, const std::function<void(const QByteArray&)>& visit);
