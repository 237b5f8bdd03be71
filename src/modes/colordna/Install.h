#pragma once

class CVantrel;

/// Registers the colour and nucleic-acid windows, and their embedded graphs.
void vInstallColorDNA(CVantrel& app);
