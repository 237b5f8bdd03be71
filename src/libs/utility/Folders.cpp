#include "libs/utility/Folders.h"

#include "framework/File.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"

#include <QRandomGenerator>

QString sGetDefName(const QString& sPrefix, const QString& sFolder)
{
    return sJoinPath(sFolder, sPrefix + QString::number(QRandomGenerator::system()->generate64(), 36) + ".tmp");
}

bool bBrowseFolder(QWidget* pParent, QString& sFolder)
{
    const std::optional<QString> sChosen = AskFolder(sFolder, {}, pParent);
    if (sChosen)
        sFolder = *sChosen;
    return sChosen.has_value();
}

bool bIsSavePathCheck(const QString& sFolder)
{
    if (bCanWriteInto(sFolder))
        return true;
    vWarn("Files cannot be saved in this folder:\n" + sFolder);
    return false;
}
