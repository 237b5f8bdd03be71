#include "soak/Soak.h"

#include "program/Install.h"

#include <QDir>

#include <condition_variable>
#include <csignal>
#include <iostream>

using namespace std::chrono_literals;

Soak::Soak()
{
    m_installers = {vInstallProgram};
    // Whatever is typed for a path then stays within the batch's own folder.
    QDir::setCurrent(TempPath({}));
    UsePdfPrinter(TempPath("printed.pdf"));

    m_watchdog = std::jthread([this, uiThread = pthread_self()](std::stop_token stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any never;
        for (int iSeen = -1; std::exchange(iSeen, m_iSteps) != m_iSteps;)
            if (never.wait_for(lock, stop, 2min, [&] { return stop.stop_requested(); }))
                return;
        // On that thread, so that the sanitizer shows where it stands.
        std::cerr << "HANG\n";
        pthread_kill(uiThread, SIGABRT);
    });
}

Soak::~Soak()
{
    QDir::setCurrent(QDir::rootPath());
    for (const auto& [sName, iValue] : figures)
        std::cout << "figure\t" << sName.toStdString() << '\t' << iValue << '\n';
}

void Soak::vBegin(const QString& sStep)
{
    std::cout << ++m_iSteps << ": " << sStep.toStdString() << std::endl;
}

void Soak::vSettle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Soak::vDropWindows()
{
    for (CDocTemplate* pTemplate : theApp().Templates())
        if (pTemplate != theApp().pGetMonitorTemplate())
            pTemplate->CloseAllDocuments();
    vSettle();
}

std::vector<CDocTemplate*> Soak::FileTemplates()
{
    std::vector<CDocTemplate*> templates = theApp().Templates();
    std::erase_if(templates, [](const CDocTemplate* pTemplate) { return pTemplate->Type().sExtension.isEmpty(); });
    return templates;
}

QString Soak::sCorpusFolder()
{
    return qEnvironmentVariable("SOAK_CORPUS");
}

std::map<QString, QStringList> Soak::Corpus()
{
    std::map<QString, QStringList> corpus;
    for (const QFileInfo& file : QDir(sCorpusFolder()).entryInfoList(QDir::Files, QDir::Name))
        corpus[file.suffix()] << file.absoluteFilePath();
    return corpus;
}
