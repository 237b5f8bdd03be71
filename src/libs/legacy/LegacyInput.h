#pragma once

#include "libs/legacy/LegacyFile.h"

#include <QByteArray>
#include <memory>
#include <vector>

/// The values of an older file, whatever its encoding: a binary file gives them in the order in which they are
/// asked for, a text file by their keys. Whatever is missing, malformed or not finite throws the format error, and so
/// does a list longer than its reader takes, before the list is read: a file costs no more to refuse than the largest
/// file of its kind to read.
class CLegacyInput
{
public:
    /// The bytes with which a file of this line and kind begins.
    static QByteArray Signature(LegacyLine line, LegacyKind kind);
    static bool bIsText(LegacyLine line) { return line == LegacyLine::Q86X || line == LegacyLine::Q91; }

    /// Reads the whole device.
    static std::unique_ptr<CLegacyInput> pOpen(QIODevice& file, LegacyLine line, LegacyKind kind);

    virtual ~CLegacyInput() = default;

    virtual QString Text(const char* szKey) = 0;
    virtual double dNumber(const char* szKey) = 0;
    /// At most that many.
    virtual std::vector<double> Numbers(const char* szKey, std::size_t nMost) = 0;

    int iInteger(const char* szKey, int iLow, int iHigh) { return iWhole(dNumber(szKey), iLow, iHigh); }

    static int iWhole(double dValue, int iLow, int iHigh);
    static void vRequire(bool bCondition);
};
