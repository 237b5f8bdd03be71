#pragma once

#include "app/Menus.h"

/// The menus that every scan window has, with a mode's own commands in their places.
struct SScanMenus
{
    CMenuItems panes;      ///< The switches of the lower panes, in the View menu.
    CMenuItems parameters; ///< At the head of the Data menu.
    CMenuItems results;    ///< After Area Calculation.
    CMenuItems tools;
};

CMenuItems ScanMenuBar(const SScanMenus& own);
