#pragma once

class CVantrel;

/// The report window and the link to the data system.
void vInstallReport(CVantrel& app);
