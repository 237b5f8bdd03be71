#pragma once

class CVantrel;

/// Registers the wavelength-scan window, its embedded graph, and the class "UV Wavelength Scan Data".
void vInstallWave(CVantrel& app);
