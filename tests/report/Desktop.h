#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

/// While it lives, files that are handed to the desktop are noted and not opened.
class CDesktop : public QObject
{
    Q_OBJECT

public:
    CDesktop() { QDesktopServices::setUrlHandler("file", this, "vOpen"); }
    ~CDesktop() override { QDesktopServices::unsetUrlHandler("file"); }

    const QStringList& Opened() const { return m_opened; }

private slots:
    void vOpen(const QUrl& url) { m_opened << url.toLocalFile(); }

private:
    QStringList m_opened;
};
