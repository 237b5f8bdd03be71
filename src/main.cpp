#include "app/Vantrel.h"
#include "instrument/Install.h"
#include "libs/utility/Service.h"
#include "modes/photometry/Install.h"
#include "modes/scan/Install.h"
#include "modes/time/Install.h"
#include "modes/wave/Install.h"
#include "monitor/Install.h"
#include "report/Install.h"
#include "tools/Install.h"

#include <QApplication>

#include <string_view>

int main(int argc, char* argv[])
{
    if (argc == 2 && std::string_view(argv[1]) == "--set-service-password")
        return iAskForServicePassword();

    const QApplication application(argc, argv);
    QApplication::setDesktopFileName("org.orvane.Vantrel");

    CVantrel app(SCommandLine::Parse(QApplication::arguments().mid(1)));
    vInstallReport(app);
    vInstallTools(app);
    vInstallScan(app);
    vInstallWave(app);
    vInstallTime(app);
    vInstallPhotometry(app);
    vInstallInstrument(app);
    vInstallMonitor(app);
    return app.Run();
}
