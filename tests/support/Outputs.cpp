// Pictures, printed pages and files.

#include "framework/File.h"
#include "framework/Printing.h"
#include "support/Analyst.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QProcess>
#include <malloc.h>

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>

namespace
{
void vLimitFileSize(rlim_t limit)
{
    rlimit limits{};
    getrlimit(RLIMIT_FSIZE, &limits);
    limits.rlim_cur = std::min(limit, limits.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limits);
}
} // namespace

void Picture(QWidget& window, const QString& sName)
{
    const QString sFolder = qEnvironmentVariable("VANTREL_PICTURES");
    if (sFolder.isEmpty())
        return;
    for (int iDepth = 0; iDepth < 4; ++iDepth)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window.grab().save(sJoinPath(sFolder, sName + ".png"));
}

QStringList PdfPages(const QString& sPdfPath)
{
    if (const QString sFolder = qEnvironmentVariable("VANTREL_PICTURES"); !sFolder.isEmpty())
        vWriteFile(sJoinPath(sFolder, sFileName(sPdfPath)), Bytes(sPdfPath));
    QProcess reader;
    reader.start("pdftotext", {"-layout", sPdfPath, "-"});
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << reader.readAllStandardError().toStdString();
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split('\f');
    pages.removeLast();
    return pages;
}

QString MetafileAsSvg(const QByteArray& metafile, const QString& sName)
{
    const QString sFolder = qEnvironmentVariable("VANTREL_PICTURES", TempPath({}));
    const QString sPath = sJoinPath(sFolder, sName);
    vWriteFile(sPath + ".emf", metafile);
    EXPECT_EQ(QProcess::execute("emf2svg-conv", {"-i", sPath + ".emf", "-o", sPath + ".svg"}), 0);
    return QString::fromUtf8(Bytes(sPath + ".svg"));
}

void UsePdfPrinter(const QString& sPdfPath)
{
    static bool bInUse = false;
    if (std::exchange(bInUse, !sPdfPath.isEmpty()) || bInUse)
        Printer().setOutputFileName(sPdfPath);
    if (bInUse)
        QFile::remove(sPdfPath);
}

QByteArray Bytes(const QString& sPath)
{
    QFile file(sPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "Cannot read " << sPath.toStdString();
    return file.isOpen() ? file.readAll() : QByteArray();
}

void FailWritesAfter(qint64 iBytes)
{
    vLimitFileSize(iBytes);
}

void AllowWrites()
{
    vLimitFileSize(RLIM_INFINITY);
}

QT_BEGIN_NAMESPACE
void PrintTo(const QString& sText, std::ostream* pStream)
{
    *pStream << '"' << sText.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* pStream)
{
    *pStream << bytes.size() << " bytes \"" << bytes.left(200).toPercentEncoding(" ,:;()=/").toStdString() << '"';
}
QT_END_NAMESPACE

extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

qint64 iAllocatedBytes()
{
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<qint64>(heap.uordblks + heap.hblkhd);
}
