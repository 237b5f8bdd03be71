#pragma once

#include "framework/Desktop.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

/// While it lives, files that are handed to the desktop are noted and not opened. It has a program for every kind of
/// file, unless it is told that it has none.
class CDesktop : public QObject
{
    Q_OBJECT

public:
    CDesktop()
        : m_former(ReplaceDefaultApplication([this](const QString&) { return m_bHasPrograms ? "any.desktop" : ""; }))
    {
        QDesktopServices::setUrlHandler("file", this, "vOpen");
    }
    ~CDesktop() override
    {
        QDesktopServices::unsetUrlHandler("file");
        ReplaceDefaultApplication(m_former);
    }

    const QStringList& Opened() const { return m_opened; }
    void vHaveNoPrograms() { m_bHasPrograms = false; }

private slots:
    void vOpen(const QUrl& url) { m_opened << url.toLocalFile(); }

private:
    QStringList m_opened;
    bool m_bHasPrograms = true;
    DefaultApplication m_former;
};
