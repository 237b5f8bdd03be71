#pragma once

class CVantrel;

/// The monitor's template, the hand-over of its runs, and the automation server.
void vInstallMonitor(CVantrel& app);
