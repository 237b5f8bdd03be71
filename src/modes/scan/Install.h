#pragma once

class CVantrel;

/// Publishes /ScanDocuments, through which other programs reach the documents of scan windows.
void vInstallScan(CVantrel& app);
