#pragma once

#include "libs/processing/ProcessStep.h"

#include <QStringList>

/// The longest text that describes a step in a file.
inline constexpr int kMaxStepTextLength = 255;
/// The most steps that a spectrum keeps; a processing command that would add one more is refused.
inline constexpr int kMostSteps = 1000;
/// The most work, in the units of CFilterStep::iWork, that the histories of one file may ask for when they are done
/// again on reading: about a tenth of a second, whatever the steps. The program never writes such a file itself (it
/// stores processed values beside their steps), so a file that asks for more is damaged. Ten smoothings of 101 points
/// in 100 passes come to a spectrum of 2970 points, ten medians to one of 495.
inline constexpr qint64 kMostReplayWork = 300'000'000;

/// A list of steps as files hold it.
struct SStoredSteps
{
    QStringList texts;      ///< one for each output step, such as "Mean Smoothed, 7, 2"
    QString sCalcName;      ///< the name of an averaged or summarized spectrum step; empty without one
    QStringList calcParams; ///< and its parameters
};

SStoredSteps StoreSteps(const CProcessList& steps);

/// What the texts leave to the data that the steps belong to.
struct SStepContext
{
    int iYPrecision = 3;
    QString sAbsUnit;           ///< replaces "Abs" and "O.D." in the units of results, unless it is empty
    bool bJapaneseNames = true; ///< false skips the steps that stand under a Japanese name
};

/// Rebuilds the steps without computing anything. Texts of unknown steps are skipped, a field that is no number
/// reads as 0, and a text that is cut short ends the list. More steps than a spectrum keeps, or a smoothing or a
/// derivative beyond what its dialog allows, can only come from a damaged file: CArchiveException.
CProcessList RestoreSteps(const SStoredSteps& stored, const SStepContext& context = {});

/// What doing the filters and the arithmetic of a history again on the curve costs, in the units of
/// CFilterStep::iWork; an arithmetic costs one for each point.
qint64 iReplayWork(const CProcessList& steps, SCurve curve);
