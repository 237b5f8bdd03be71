#pragma once

// The password that guards the service functions. The settings hold only a salted hash of it; none is set
// at first. Its case does not matter.

#include <QString>

/// 1 if a password is set, else 0.
int iGetService();

/// False for every text while no password is set.
bool bIsServicePassword(const QString& sTyped);

/// An empty text removes the password.
void vSetServicePassword(const QString& sPassword);

/// Reads a new password from the standard input, without showing it, and sets it. Returns an exit code.
int iAskForServicePassword();
