#pragma once

class CVantrel;

/// Registers the time-scan window, its embedded graph, and the class "UV Time Scan Data".
void vInstallTime(CVantrel& app);
