#pragma once

#include "framework/ResourceString.h"
#include "soak/Monkey.h"
#include "support/Desktop.h"
#include "support/monitor/MonitorWindow.h"

#include <map>
#include <thread>

/// One batch of a soak run, on the whole program. scripts/soak starts each in a process of its own, and says in the
/// environment how long it is (SOAK_COUNT), how its dice fall (SOAK_SEED) and where the sound files are (SOAK_CORPUS).
/// A batch that makes no progress for two minutes is aborted as a hang.
class Soak : public CMonitorWindow
{
protected:
    Soak();
    /// Prints the figures.
    ~Soak() override;

    /// Says what comes next, for the log of a batch that does not survive it.
    void vBegin(const QString& sStep);
    /// Lets posted work, painting and deferred deletion happen.
    static void vSettle();
    /// Closes every window but the monitor's, without a question.
    void vDropWindows();

    /// The templates whose files the program opens.
    static std::vector<CDocTemplate*> FileTemplates();
    static QString sCorpusFolder();
    /// The paths of the sound files, by their extensions.
    static std::map<QString, QStringList> Corpus();

    const int iCount = qEnvironmentVariableIntValue("SOAK_COUNT");
    const int iSeed = qEnvironmentVariableIntValue("SOAK_SEED");
    CDice dice{static_cast<unsigned>(iSeed)};
    CMonkey monkey{dice};
    /// What the batch has counted. The script adds up those of all batches.
    std::map<QString, qint64> figures;

private:
    /// A file that a command hands to the desktop starts no program of the station's.
    CDesktop m_desktop;
    std::atomic<int> m_iSteps = 0;
    std::jthread m_watchdog;
};
