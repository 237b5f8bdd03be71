#include "framework/FileDialog.h"
#include "framework/TextFit.h"

#include "framework/File.h"
#include "framework/MessageBox.h"
#include "framework/Strings.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QScreen>
#include <QTreeView>

namespace
{
/// Qt's dialog opens so narrow that sizes and dates are cut short; it gets room for them, and its columns fit them.
void vGiveRoom(QFileDialog& dialog)
{
    constexpr int kCharsWide = 110;
    const QSize available = (dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen())->availableSize();
    const int iWidth = std::min(kCharsWide * dialog.fontMetrics().averageCharWidth(), available.width() * 9 / 10);
    dialog.resize(std::max(dialog.sizeHint().width(), iWidth),
                  std::min(dialog.sizeHint().height(), available.height()));

    auto* pDetails = dialog.findChild<QTreeView*>();
    auto* pModel = dialog.findChild<QFileSystemModel*>();
    if (!pDetails || !pModel)
        return;
    QObject::connect(pModel, &QFileSystemModel::directoryLoaded, pDetails, [pDetails] {
        for (int iColumn = 1; iColumn < pDetails->header()->count(); ++iColumn)
            pDetails->resizeColumnToContents(iColumn);
    });
}

QString sNameFilter(const SFileFilter& filter)
{
    // "*.*" would leave out the files without a dot.
    const QString sPattern = filter.sExtension.isEmpty() ? "*" : '*' + filter.sExtension.toLower();
    return filter.sName.section(" (*", 0, 0) + " (" + sPattern + ')';
}

/// Qt's own dialog, which matches extensions without case, and lists files without reading them.
class CQtFileDialog : public QFileDialog
{
public:
    CQtFileDialog(QWidget* pParent, const QString& sTitle) : QFileDialog(pParent, sTitle)
    {
        // Desktops' dialogs differ, and Qt's reports every change of the filter.
        setOption(DontUseNativeDialog);
        // The model's reading thread asks the provider until the model is gone, so it lasts as long as the program.
        static auto* const pIcons = new CNameOnlyIconProvider;
        setIconProvider(pIcons);
    }

protected:
    void accept() override
    {
        // Of several typed names Qt selects those that its filter shows, and then takes the selection alone. Without
        // one it takes every typed name, and tells of each that is not there. A selected folder is still entered.
        auto* pName = findChild<QLineEdit*>("fileNameEdit");
        auto* pFiles = findChild<QAbstractItemView*>("listView");
        const QStringList selected = selectedFiles();
        if (pName && pFiles &&
            std::ranges::none_of(selected, [](const QString& sPath) { return QFileInfo(sPath).isDir(); }) &&
            std::ranges::any_of(TypedPaths(pName->text()),
                                [&](const QString& sPath) { return !selected.contains(sPath); }))
            pFiles->clearSelection();
        QFileDialog::accept();
    }

private:
    /// The names in the field when there are several, each in double quotes, as Qt reads them: with the default
    /// extension when they have none. A single name needs nothing, as Qt selects it or else takes it as typed.
    QStringList TypedPaths(const QString& sText) const
    {
        const QStringList names = sText.split('"');
        QStringList paths;
        for (qsizetype i = 1; i < names.size(); i += 2)
        {
            QString sName = names[i];
            if (sName.isEmpty())
                continue;
            if (!defaultSuffix().isEmpty() && !sName.mid(1).contains('.'))
                sName += '.' + defaultSuffix();
            paths << QDir::cleanPath(directory().absoluteFilePath(sName));
        }
        return paths;
    }
};

std::optional<SFileChoice> AskFile(const SFileDialog& options, QFileDialog::AcceptMode mode)
{
    const bool bSave = mode == QFileDialog::AcceptSave;
    const QString sDefaultTitle = bSave ? IDS_SAVE_FILE : IDS_OPEN_FILE;
    CQtFileDialog dialog(options.pParent ? options.pParent : pDialogParent(),
                         options.sTitle.isEmpty() ? sDefaultTitle : options.sTitle);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.bConfirmOverwrite);
    // The data folder lies inside a hidden one, so there would be no way back to it.
    if (const QUrl data = QUrl::fromLocalFile(sFolder(Folder::Data)); !dialog.sidebarUrls().contains(data))
        dialog.setSidebarUrls(dialog.sidebarUrls() << data);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(bSave               ? QFileDialog::AnyFile
                       : options.bMultiple ? QFileDialog::ExistingFiles
                                           : QFileDialog::ExistingFile);

    QStringList names;
    for (const SFileFilter& filter : options.filters)
        names << sNameFilter(filter);
    const auto iSelected = [&] {
        return static_cast<int>(std::max<qsizetype>(names.indexOf(dialog.selectedNameFilter()), 0));
    };
    const auto followFilter = [&] {
        if (!names.isEmpty())
            dialog.setDefaultSuffix(options.filters[iSelected()].sExtension);
    };
    dialog.setNameFilters(names);
    dialog.selectNameFilter(names.value(options.iFilter));
    followFilter();
    QObject::connect(&dialog, &QFileDialog::filterSelected, followFilter);

    const bool bIsFolder = QFileInfo(options.sInitialPath).isDir();
    const QString sStart = bIsFolder ? options.sInitialPath : sFolderOf(options.sInitialPath);
    dialog.setDirectory(QFileInfo(sStart).isDir() ? sStart : sFolder(Folder::Data));
    if (const QString sName = sFileName(options.sInitialPath);
        !bIsFolder && !sName.startsWith('*') && !sName.startsWith('.'))
        dialog.selectFile(sName);

    vGiveRoom(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return SFileChoice{dialog.selectedFiles().front(), dialog.selectedFiles(), iSelected()};
}
} // namespace

SFileFilter AllFilesFilter()
{
    return {IDS_ALL_FILES, {}};
}

std::optional<SFileChoice> AskOpenFile(const SFileDialog& options)
{
    return AskFile(options, QFileDialog::AcceptOpen);
}

std::optional<SFileChoice> AskSaveFile(const SFileDialog& options)
{
    return AskFile(options, QFileDialog::AcceptSave);
}

std::optional<QString> AskFolder(const QString& sInitialFolder, const QString& sTitle, QWidget* pParent)
{
    CQtFileDialog dialog(pParent ? pParent : pDialogParent(), sTitle);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(sInitialFolder.isEmpty() ? sFolder(Folder::Data) : sInitialFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

QIcon CNameOnlyIconProvider::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

QString CNameOnlyIconProvider::type(const QFileInfo& info) const
{
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

void vFitPathField(QLineEdit& field)
{
    constexpr int kUsualPathChars = 56;
    field.setMinimumWidth(field.fontMetrics().averageCharWidth() * kUsualPathChars);
    field.setToolTip(sShortened(field.text(), kMostInTip));
    QObject::connect(&field, &QLineEdit::textChanged, &field,
                     [&field](const QString& sPath) { field.setToolTip(sShortened(sPath, kMostInTip)); });
}
