#pragma once

#include <QString>

#include <functional>

/// Hands a file to the desktop, which opens it with the program chosen for its kind. False when the desktop's opener
/// finds no program for it, or the program does not start; the caller tells the analyst so. Only the opener knows
/// which program it takes, so its answer is awaited: on a desktop it ends once the program runs, without one it goes
/// on until the program ends, which counts as started once two seconds have passed.
bool bOpenOnDesktop(const QString& sPath);

/// The type that the desktop's opener finds for the file, by which it chooses the program: its content, its name or
/// both, as the desktop goes. Empty when the desktop cannot tell.
QString sDesktopFileType(const QString& sPath);

/// What hands a file to the desktop and answers whether a program took it. Tests replace it; the previous one is
/// answered.
using DesktopOpener = std::function<bool(const QString& sPath)>;
DesktopOpener ReplaceDesktopOpener(DesktopOpener opener);
