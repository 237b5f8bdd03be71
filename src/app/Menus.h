#pragma once

#include "framework/Menu.h"

/// The toolbars that come with a window, and that its View menu therefore offers.
enum class Toolbars
{
    Standard,
    Data,
    Monitor,
};

/// What a kind of window adds to the menus that all windows share.
///     MenuBar({.edit = {Command::Copy}, .view = {Command::Grid}, .own = {{"&Data", {Command::Smooth}}}})
struct SMenuParts
{
    Toolbars toolbars = Toolbars::Data;
    bool bSaves = true;  ///< Save and Save As.
    bool bPrints = true; ///< Print and Print Preview.
    /// The record-keeping commands that this station does not have (Export Data File, Audit trail, Operation
    /// protect), shown disabled.
    bool bRecordKeeping = false;
    bool bResultToolbar = false; ///< The Result display Toolbar item, shown disabled: there is no such bar.
    CMenuItems file;             ///< After Save As.
    CMenuItems edit;             ///< The whole Edit menu; without items there is none.
    CMenuItems view;             ///< Before the toolbars.
    CMenuItems own;              ///< Popups between View and Tools.
    CMenuItems tools;            ///< Before the application's.
};

/// File, Edit, View, the window's own popups, Tools, Window and Help.
CMenuItems MenuBar(const SMenuParts& parts);

/// The menu bar while no window is open.
CMenuItems DefaultMenuBar();
