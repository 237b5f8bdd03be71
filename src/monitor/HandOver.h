#pragma once

#include <QStringList>

struct COpenDocParams;
struct CUVMethod;

/// What is to become of a finished run.
namespace RunOption
{
enum : int
{
    Window = 0x1,
    KeepFile = 0x2,
    Report = 0x4,
    Minimize = 0x8,
    Accumulate = 0x10,
    Metafile = 0x20,
    Jcamp = 0x40,
    Text = 0x80,
    BackToMonitor = 0x100,
};
} // namespace RunOption

/// What follows the name in each file that a run of this method can give. The raw data's comes first: ".UDS", ".UDP",
/// "(UDS).DX", and so on.
QStringList RunFileEndings(const CUVMethod& method);

/// Turns a run's file into its window, processed file, exports and report. The file is removed only if it is not to be
/// kept and a window holds its data, which then asks before it closes.
void OnOpenRunFile(int iOptions, COpenDocParams& run);
