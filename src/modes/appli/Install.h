#pragma once

class CVantrel;

/// Registers the window of the applied calculations, and its embedded graph.
void vInstallAppli(CVantrel& app);
