#pragma once

#include "framework/Menu.h"

class CVantrel;

/// Registers the photometry window.
void vInstallPhotometry(CVantrel& app);

CMenuItems PhotometryMenuBar();
