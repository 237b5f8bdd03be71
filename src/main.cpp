#include "app/Vantrel.h"
#include "framework/Look.h"
#include "framework/Memory.h"
#include "libs/utility/Service.h"
#include "program/Install.h"

#include <QApplication>

#include <string_view>

int main(int argc, char* argv[])
{
    if (argc == 2 && std::string_view(argv[1]) == "--set-service-password")
        return iAskForServicePassword();

    vKeepFreedMemory();
    const QApplication application(argc, argv);
    QApplication::setDesktopFileName("org.orvane.Vantrel");
    vSetLook();

    CVantrel app(SCommandLine::Parse(QApplication::arguments().mid(1)));
    vInstallProgram(app);
    return app.Run();
}
