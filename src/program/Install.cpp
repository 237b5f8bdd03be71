#include "program/Install.h"

#include "glp/Install.h"
#include "instrument/Install.h"
#include "modes/appli/Install.h"
#include "modes/colordna/Install.h"
#include "modes/photometry/Install.h"
#include "modes/scan/Install.h"
#include "modes/time/Install.h"
#include "modes/wave/Install.h"
#include "monitor/Install.h"
#include "report/Install.h"
#include "tools/Install.h"

void vInstallProgram(CVantrel& app)
{
    vInstallReport(app);
    vInstallTools(app);
    vInstallScan(app);
    vInstallWave(app);
    vInstallTime(app);
    vInstallPhotometry(app);
    vInstallAppli(app);
    vInstallColorDNA(app);
    vInstallInstrument(app);
    vInstallMonitor(app);
    vInstallGLP(app);
}
