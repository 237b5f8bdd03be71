#pragma once

#include <QFileIconProvider>
#include <QStringList>

#include <optional>
#include <vector>

class QLineEdit;
class QWidget;

struct SFileFilter
{
    QString sName;      ///< "UV Method Files (*.uvm)"
    QString sExtension; ///< ".UVM"; empty for all files.
};

SFileFilter AllFilesFilter();

struct SFileDialog
{
    std::vector<SFileFilter> filters;
    QString sInitialPath; ///< A folder, a file's name or both. Without a folder the dialog starts in Folder::Data.
    int iFilter = 0;      ///< Counted from 0.
    QString sTitle;       ///< "Open" or "Save As" when empty.
    bool bConfirmOverwrite = true;
    bool bMultiple = false;
    QWidget* pParent = nullptr;
};

struct SFileChoice
{
    QString sPath;     ///< The first of the paths.
    QStringList paths; ///< Never empty.
    int iFilter = 0;   ///< The filter that was selected, counted from 0.
};

// Each gives nothing when the user cancels. A name typed without an extension gets that of the selected filter.
std::optional<SFileChoice> AskOpenFile(const SFileDialog& options);
std::optional<SFileChoice> AskSaveFile(const SFileDialog& options);
std::optional<QString> AskFolder(const QString& sInitialFolder, const QString& sTitle = {}, QWidget* pParent = nullptr);

/// Gives icons and type names from a file's name and kind alone. Guessing a type from a file's content would read
/// every file that a dialog lists, and reading some (special files such as those under /proc) never ends.
class CNameOnlyIconProvider : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

/// Makes a field that shows a path wide enough for a usual one, with the whole path in its tooltip.
void vFitPathField(QLineEdit& field);
