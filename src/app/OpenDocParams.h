#pragma once

#include "framework/Event.h"
#include "libs/processing/ProcessStep.h"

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

    CProcessList m_arSteps;
    QString m_sPath; ///< Of the run's data file.
    int m_iRunKind;

    int m_iIntegParam1 = 0;
    int m_iIntegParam2 = 0;
    double m_dIntegParam = 0.01;
    int m_iKineticParam1 = 0;
    int m_iKineticParam2 = 0;
    double m_dKineticParam = 1;

    /// Shared, so that whoever waits on it may give up first.
    std::shared_ptr<CEvent> m_pDoneEvent;
};
