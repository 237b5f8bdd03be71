#pragma once

// The data system's macro document, whose opening makes it connect and fetch a report. The name comes from a
// method or data file, which may be anybody's, so it must not be able to run just any program.

#include <QStringList>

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

/// What a document outside the macro folder may be: spreadsheets, texts and PDF, by the ending of their names.
extern const QStringList kTemplateSuffixes;

/// Opens a document with the desktop's application for it, or starts a program, never through a shell. Outside the
/// macro folder only a document given by its path is opened, and only when its ending is one of kTemplateSuffixes, its
/// whole content is a document of that kind, and the desktop's opener, which chooses the program by the type that it
/// finds, takes it for one; a bare name that leads out of the folder is refused. A refusal says why.
LaunchResult LaunchDDEDocument(const QString& sName, QString* pWhyRefused = nullptr);

/// Appends a line to ddetrace.log in the program's folder, if that can be done.
void vDDETrace(const QString& sLine);
