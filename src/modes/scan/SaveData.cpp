#include "modes/scan/SaveData.h"

#include "framework/Document.h"
#include "framework/File.h"
#include "framework/MessageBox.h"
#include "framework/WinApp.h"
#include "libs/method/FileDialogPath.h"
#include "libs/method/Strings.h"

SFileFilter NativeFilter(DataType type)
{
    const SDocTypeRow& row = *std::ranges::find(DocTypeRows(), TemplateOf(type), &SDocTypeRow::id);
    return {row.pFilterName, row.pExtension};
}

std::optional<SFileChoice> AskDataFile(std::vector<SFileFilter> filters, const QString& sProposal)
{
    return AskSaveFile(
        {.filters = std::move(filters), .sInitialPath = CFileDialogPath().sGetPath(DialogKind::Data, sProposal)});
}

bool bCheckPathLength(const QString& sPath)
{
    constexpr int kLongestPath = 255;
    constexpr int kLastDot = kLongestPath - 4;
    // A name that ends in its dot has an extension, though an empty one: the kind of file is refused later.
    const qsizetype iDot = sPath.lastIndexOf('.');
    if (iDot > sPath.lastIndexOf('/') && iDot <= kLastDot)
        return true;
    vWarn(IDS_FILE_PATH_TOO_LONG.Format(sPath, kLongestPath));
    return false;
}
