#pragma once

#include "soak/Dice.h"

#include <QByteArray>

/// A damaged copy of a file of any kind. Most of the damage is made to get past the first checks: a native file keeps
/// its form and gets a true checksum, and the numbers of a text stay numbers.
QByteArray Damaged(const QByteArray& sound, CDice& dice);
