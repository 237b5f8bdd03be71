#include "app/BatchFileList.h"
#include "framework/TextFit.h"

#include "app/DataFiles.h"
#include "framework/File.h"
#include "libs/method/FileDialogPath.h"

#include <algorithm>

namespace
{
constexpr int kMaxFiles = 100;
} // namespace

CBatchFileList::CBatchFileList()
{
    setSelectionMode(NoSelection);
    setMinimumSize(440, 220);
}

void CBatchFileList::vSetFiles(const QStringList& paths, const std::function<void()>& tellFull)
{
    QStringList taken;
    for (const QString& sPath : paths)
    {
        if (!bCheckNotEmpty(sPath))
            continue;
        if (taken.size() == kMaxFiles)
        {
            tellFull();
            break;
        }
        taken << sPath;
    }
    std::ranges::stable_sort(taken, {}, [](const QString& sPath) { return sFileName(sPath).toCaseFolded(); });

    clear();
    for (const QString& sPath : taken)
        (new QListWidgetItem(sShortened(sFileName(sPath)), this))->setToolTip(sShortened(sPath, kMostInTip));
    if (!taken.isEmpty())
        CFileDialogPath::vRemember(DialogKind::Data, taken.front());
}

QString CBatchFileList::sPathAt(int iRow) const
{
    return item(iRow)->toolTip();
}

QStringList CBatchFileList::Paths() const
{
    QStringList paths;
    for (int iRow = 0; iRow < count(); ++iRow)
        paths << sPathAt(iRow);
    return paths;
}
