#pragma once

class CVantrel;

/// The five templates of the validation results, and the check panel of the monitors.
void vInstallGLP(CVantrel& app);
