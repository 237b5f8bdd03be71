#include "framework/Clock.h"
#include "simulator/BenchWindow.h"
#include "simulator/CommandLine.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <iostream>

namespace
{

int iRun(const SSimulatorOptions& options)
{
    std::optional<QTemporaryDir> temporary;
    const QString sFolder = options.sFolder.isEmpty() ? temporary.emplace().path() : options.sFolder;
    CClock::vSetRate(options.dSpeed);
    CSimulator simulator(options.setup, QDir(sFolder).absolutePath());
    simulator.vInsert(options.sample);
    simulator.vSetLineFault(options.line);

    for (const auto& [name, sValue] : simulator.Environment())
        std::cout << name.constData() << '=' << qPrintable(sValue) << '\n';
    std::cout << "ready" << std::endl;

    CBenchWindow window(simulator);
    window.setVisible(options.bWindow);
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // The help and a bench without a window need no display.
    const QStringList aArguments(argv, argv + argc);
    if (aArguments.contains("--no-window") || aArguments.contains("--help") || aArguments.contains("-h"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    const auto parsed = ParseSimulatorArguments(QApplication::arguments());
    if (const SUsage* pUsage = std::get_if<SUsage>(&parsed))
    {
        (pUsage->bIsError ? std::cerr : std::cout) << qPrintable(pUsage->sText.trimmed()) << '\n';
        return pUsage->bIsError ? 2 : 0;
    }
    try
    {
        return iRun(std::get<SSimulatorOptions>(parsed));
    }
    catch (const std::system_error& error)
    {
        std::cerr << "Cannot make the port " << error.what() << '\n';
        return 1;
    }
}
