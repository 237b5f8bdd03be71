#pragma once

class CVantrel;

/// Registers the Read Data window, the Load Spectrum command, and the option pages of the specified wavelengths
/// and the standard lines.
void vInstallTools(CVantrel& app);
