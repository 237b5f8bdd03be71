#pragma once

class CVantrel;

/// Attaches the instruments at start-up, and adds Tools > Instruments. Both need the monitor's template.
void vInstallInstrument(CVantrel& app);
