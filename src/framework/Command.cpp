#include "framework/Command.h"

#include <algorithm>

namespace
{
constexpr SCommandInfo COMMANDS[] = {
    {Command::Separator, ""},
    {Command::New, "&New...", "Create a new document", "Ctrl+N", "New", "new"},
    {Command::Open, "&Open...", "Open an existing document", "Ctrl+O", "Open", "open"},
    {Command::Close, "&Close", "Close the active document"},
    {Command::Save, "&Save", "Save the active document", "Ctrl+S", "Save", "save"},
    {Command::SaveAs, "Save &As...", "Save the active document under a new name"},
    {Command::PrintSetup, "P&rint Setup...", "Choose the printer and its options"},
    {Command::Print, "&Print...", "Print the active document", "Ctrl+P", "Print", "print"},
    {Command::PrintPreview, "Print Pre&view", "Show the pages as they will be printed"},
    {Command::RecentFiles, "Recent File", "Open this document"},
    {Command::Copy, "&Copy", "Copy to the clipboard", "Ctrl+C; Ctrl+Ins", "Copy", "copy"},
    {Command::Cut, "Cu&t", "Move the selection to the clipboard", "Ctrl+X; Shift+Del"},
    {Command::Paste, "&Paste", "Insert what the clipboard holds", "Ctrl+V; Shift+Ins", "Paste", "paste"},
    {Command::ArrangeIcons, "&Arrange Icons", "Line up the minimised windows"},
    {Command::Cascade, "&Cascade", "Arrange the windows so that they overlap"},
    {Command::TileHorizontally, "&Tile", "Arrange the windows one above the other"},
    {Command::TileVertically, "Tile &Vertically", "Arrange the windows side by side"},
    {Command::About, "&About Quorlan...", "Show the program's version", "", "About", "about"},
    {Command::Exit, "E&xit", "Quit the program"},
    {Command::HelpIndex, "&Help Topics", "Open the guide"},
    {Command::ContextHelp, "&What's This?", "Open the guide at what is clicked next", "Shift+F1", "Help", "help"},
    {Command::Help, "Help", "Open the guide at the active window's topic", "F1"},
    {Command::DefaultHelp, "Help", "Open the guide"},
    {Command::StandardToolbar, "&Toolbar", "Show or hide the Standard toolbar"},
    {Command::StatusBar, "&Status Bar", "Show or hide the status bar"},
    {Command::WindowList, "", "Activate this window"},
};
} // namespace

std::span<const SCommandInfo> AllCommands()
{
    return COMMANDS;
}

const SCommandInfo& CommandInfo(Command id)
{
    const auto* pFound = std::ranges::find(COMMANDS, id, &SCommandInfo::id);
    Q_ASSERT(pFound != std::end(COMMANDS));
    return pFound != std::end(COMMANDS) ? *pFound : COMMANDS[0];
}

QIcon Icon(const QString& sName)
{
    return sName.isEmpty() ? QIcon() : QIcon(":/framework/icons/" + sName + ".svg");
}
