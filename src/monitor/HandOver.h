#pragma once

#include "app/DocTypes.h"

#include <QStringList>

struct COpenDocParams;
struct CUVMethod;

/// What follows the name in each file that a run of this method can give. The raw data's comes first: ".UDS", ".UDP",
/// "(UDS).DX", and so on.
QStringList RunFileEndings(const CUVMethod& method);

/// Turns a run's file into its window, processed file, exports and report. A file that is not to be kept stays only
/// while a window holds its data without having saved them, which asks before it closes.
void OnOpenRunFile(int iOptions, COpenDocParams& run);

/// Has the window of a run that an earlier start kept hold it as the window of a run that is not filed holds it: the
/// run is unsaved, and its file stays until the window saves it or gives it up. A validation result keeps its file.
bool bHoldKeptRun(CDocument& window);
