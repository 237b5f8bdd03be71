#pragma once

#include <QDialog>

class CPageLibrary;

/// The property sheet of the selected files: the pages that the library has for them, or a line that says there are
/// none. Neither of its buttons changes a file.
class CFilePropertiesDlg : public QDialog
{
public:
    CFilePropertiesDlg(const CPageLibrary& library, const QStringList& paths);
};
