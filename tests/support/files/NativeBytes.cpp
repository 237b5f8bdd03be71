#include "support/files/NativeBytes.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xxhash.h>

CHandleFile::CHandleFile(const QByteArray& bytes)
{
    const int iHandle = memfd_create("native", MFD_CLOEXEC);
    EXPECT_GE(iHandle, 0);
    EXPECT_EQ(pwrite(iHandle, bytes.constData(), size_t(bytes.size()), 0), bytes.size());
    EXPECT_TRUE(open(iHandle, ReadOnly, AutoCloseHandle));
}

QByteArray NativeBytes(const CUVFile& file)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(file.bWrite(buffer));
    return buffer.data();
}

QByteArray Resealed(QByteArray bytes)
{
    constexpr int kTrailerSize = 10;
    const qsizetype iCovered = bytes.size() - kTrailerSize;
    qToBigEndian<quint64>(XXH3_64bits(bytes.constData(), iCovered), bytes.data() + iCovered + 1);
    return bytes;
}

QByteArray Mutated(QByteArray bytes, std::mt19937& random)
{
    // Heads of huge and of open-ended strings, lists and maps, and the ends of the number ranges.
    constexpr unsigned char kNasty[] = {0x00, 0x1B, 0x3B, 0x5A, 0x5F, 0x7B, 0x7F, 0x9A, 0x9F, 0xBB, 0xBF, 0xF6, 0xFF};

    for (auto iEdits = 1 + random() % 3; iEdits > 0; --iEdits)
    {
        const qsizetype iAt = random() % bytes.size();
        switch (random() % 8)
        {
        case 0: bytes.insert(iAt, char(random())); break;
        case 1: bytes.remove(iAt, 1); break;
        case 2:
        case 3: bytes[iAt] = char(kNasty[random() % std::size(kNasty)]); break;
        case 4: bytes[iAt] = char(random()); break;
        default: bytes[iAt] = char(bytes.at(iAt) ^ (1 << random() % 8));
        }
    }
    return bytes;
}

void vForEachMutation(const QByteArray& bytes, int iCount, const std::function<void(const QByteArray&)>& visit)
{
    std::mt19937 random(6);
    while (iCount-- > 0)
        visit(Mutated(bytes, random));
}
