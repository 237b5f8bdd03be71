#include "app/HeldRunFile.h"

#include "app/Vantrel.h"
#include "framework/File.h"

#include <QFile>

CHeldRunFile::CHeldRunFile(QString sPath) : m_sPath(std::move(sPath))
{
    CVantrel::vNoteUnsavedRun(m_sPath, true);
}

CHeldRunFile& CHeldRunFile::operator=(CHeldRunFile&& other) noexcept
{
    if (this != &other)
    {
        vRelease();
        m_sPath = std::exchange(other.m_sPath, {});
    }
    return *this;
}

void CHeldRunFile::vRelease(const QString& sSavedAs)
{
    const QString sPath = std::exchange(m_sPath, {});
    if (sPath.isEmpty())
        return;
    if (sSavedAs.isEmpty() || !bIsSameFile(sPath, sSavedAs))
        QFile::remove(sPath);
    CVantrel::vNoteUnsavedRun(sPath, false);
}

void CHeldRunFile::vKeep(const std::function<QByteArray()>& run, bool bLetGo)
{
    if (m_sPath.isEmpty())
        return;
    try
    {
        vWriteFile(m_sPath, run());
    }
    catch (const CException& error)
    {
        qWarning("The run as its window had it could not be kept: %s", qPrintable(error.sMessage()));
    }
    if (bLetGo)
        m_sPath.clear();
}
