#include "libs/utility/Folders.h"

#include "framework/File.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"

#include <QRandomGenerator>

QString sGetDefName(const QString& sPrefix, const QString& sFolder, const QString& sExtension)
{
    for (;;)
    {
        // Added, not replaced: a prefix may have a dot of its own.
        const QString sPath =
            sJoinPath(sFolder, sPrefix + QString::number(QRandomGenerator::system()->generate64(), 36) +
                                   (sExtension.startsWith('.') ? "" : ".") + sExtension);
        try
        {
            if (bReserveName(sPath))
                return sPath;
        }
        catch (const CFileException&)
        {
            // The write says why the folder takes no file.
            return sPath;
        }
    }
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
