#pragma once

#include "framework/Event.h"
#include "libs/method/UVMethod.h"

#include <QByteArray>
#include <QString>

#include <memory>

/// A finished run on its way from the monitor's worker to the user-interface thread. One thread owns it at a time.
struct COpenDocParams
{
    COpenDocParams(QString sPath, int iRunKind) : m_sPath(std::move(sPath)), m_iRunKind(iRunKind) {}
    COpenDocParams(const COpenDocParams&) = delete;
    COpenDocParams& operator=(const COpenDocParams&) = delete;
    /// Signals m_pDoneEvent, whether the run was opened or the program ended first.
    virtual ~COpenDocParams();

    QString m_sPath; ///< Of the run's data file, which also holds its peak and kinetics settings.
    /// The content of that file, when none could be written: the path then names the file that the run would have had,
    /// and the run has only its window.
    QByteArray m_unsaved;
    int m_iRunKind; ///< The TemplateId of the document that it becomes.
    /// As it was when the run was measured: its processing steps, and the parameters of the derived modes.
    CUVMethod m_method;
    /// Shared, so that whoever waits on it may give up first.
    std::shared_ptr<CEvent> m_pDoneEvent;
};
