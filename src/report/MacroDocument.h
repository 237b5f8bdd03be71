#pragma once

// The data system's macro document, whose opening makes it connect and fetch a report. The name comes from a
// method or data file, which may be anybody's, so it must not be able to run just any program.

#include <QString>

/// The numbers go into the trace log.
enum class LaunchResult
{
    Started = 0,
    NotFound = 2,
    Refused = 5,
    NoApplication = 31,
};

/// A name without a "/" lies in the macro folder.
QString sMacroDocumentPath(const QString& sName);

/// Opens a document with the desktop's application for it, or starts a program, never through a shell. A bare name
/// that leads out of the macro folder is refused, and so is a program or launcher outside it.
LaunchResult LaunchDDEDocument(const QString& sName);

/// Appends a line to ddetrace.log in the program's folder, if that can be done.
void vDDETrace(const QString& sLine);
