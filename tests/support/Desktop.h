#pragma once

#include "framework/Desktop.h"

#include <QStringList>

/// While it lives, files that are handed to the desktop are noted and not opened. It has a program for every kind of
/// file, unless it is told that it has none.
class CDesktop
{
public:
    CDesktop()
        : m_former(ReplaceDesktopOpener([this](const QString& sPath) {
              if (m_bHasPrograms)
                  m_opened << sPath;
              return m_bHasPrograms;
          }))
    {
    }
    ~CDesktop() { ReplaceDesktopOpener(m_former); }
    CDesktop(const CDesktop&) = delete;
    CDesktop& operator=(const CDesktop&) = delete;

    const QStringList& Opened() const { return m_opened; }
    void vHaveNoPrograms() { m_bHasPrograms = false; }

private:
    QStringList m_opened;
    bool m_bHasPrograms = true;
    DesktopOpener m_former;
};
