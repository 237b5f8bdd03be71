#pragma once

#include <QIcon>
#include <QString>

#include <span>

/// Every command of the program's menus, toolbars and keys.
enum class Command
{
    Separator = 0,

    New = 57600,
    Open = 57601,
    Close = 57602,
    Save = 57603,
    SaveAs = 57604,
    PrintSetup = 57606,
    Print = 57607,
    PrintPreview = 57609,
    RecentFiles = 57616, ///< In a menu, stands for the list of recent files.
    Copy = 57634,
    Cut = 57635,
    Paste = 57637,
    ArrangeIcons = 57649,
    Cascade = 57650,
    TileHorizontally = 57651,
    TileVertically = 57652,
    About = 57664,
    Exit = 57665,
    HelpIndex = 57666,
    ContextHelp = 57669,
    Help = 57670,
    DefaultHelp = 57671,
    StandardToolbar = 59392,
    StatusBar = 59393,
    WindowList = 65280, ///< In a menu, stands for the list of open windows.
};

/// How a command presents itself.
struct SCommandInfo
{
    Command id;
    const char* pText;         ///< In a menu, with its mnemonic.
    const char* pPrompt = "";  ///< In the status bar.
    const char* pKeys = "";    ///< Its accelerators, separated by "; ". Menus show the first.
    const char* pToolTip = ""; ///< On a toolbar; the text serves when this is empty.
    const char* pIcon = "";    ///< See Icon.
};

std::span<const SCommandInfo> AllCommands();
const SCommandInfo& CommandInfo(Command id);

/// The icon data/framework/icons/<name>.svg; a null icon for an empty name.
QIcon Icon(const QString& sName);
