#pragma once

#include "app/Menus.h"

/// The menus that every scan window has, with a mode's own commands in their places.
struct SScanMenus
{
    CMenuItems panes;      ///< The switches of the lower panes, in the View menu.
    CMenuItems parameters; ///< At the head of the Data menu.
    CMenuItems results;    ///< After Area Calculation.
    CMenuItems tools;
    bool bSampleCommentItem = true; ///< Else Edit Sample/Comment is reached by its key and its button alone.
    /// Shows the commands that this station does not have, disabled; the wavelength and time windows leave them out.
    bool bInertCommands = false;
};

CMenuItems ScanMenuBar(const SScanMenus& own);
