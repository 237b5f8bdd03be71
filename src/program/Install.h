#pragma once

class CVantrel;

/// Installs every folder that the program is made of, the lower ones first.
void vInstallProgram(CVantrel& app);
