#pragma once

#include <QString>

#include <functional>

/// Hands a file to the desktop, which opens it with the program chosen for its type. False, and nothing is started,
/// when the desktop has no program for that type; the caller tells the analyst so. The desktop's opener counts as
/// started even when it later finds no program, which is why the program is looked for first.
bool bOpenOnDesktop(const QString& sPath);

/// The desktop entry of the program that opens a type of file, empty when there is none. Tests replace it; the
/// previous one is answered.
using DefaultApplication = std::function<QString(const QString& sMimeType)>;
DefaultApplication ReplaceDefaultApplication(DefaultApplication lookUp);
