#pragma once

#include "libs/utility/LogRecords.h"
#include "support/monitor/MonitorWindow.h"

/// A monitor in GLP/GMP mode, and a technician who does on the bench whatever a prompt asks for.
class CValidationWindow : public CMonitorWindow
{
protected:
    CValidationWindow();

    void vAttachFor(Model iModel, const std::function<void(CUVMethod&)>& change = {});

    QWidget& Panel() const;
    /// Presses a button of the panel, in whichever set it is.
    void vPress(const QString& sButton);
    /// Runs a check, and answers what the panel then shows.
    QString sRun(GLPType iType);
    QString sShown(GLPType iType) const;
    const CGLPResult& Result(GLPType iType) const { return Doc().m_glpResults.at(iType); }
    void vCloseResults();
    int iTimesTold(const QString& sText) const { return int(told.filter(sText).size()); }

    static QStringList CheckFiles();
    static QList<CUVGLPRecord> Log();

    /// Every prompt and message so far.
    QStringList told;
    /// Sees a prompt before the technician does, and answers true if it has dealt with it.
    std::function<bool(const QString& sText, QWidget& dialog)> intervene;

private:
    void vObey(QWidget& dialog);
};
