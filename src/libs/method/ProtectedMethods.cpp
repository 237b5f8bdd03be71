#include "libs/method/ProtectedMethods.h"

#include "framework/File.h"
#include "framework/MessageBox.h"
#include "framework/ResourceString.h"

#include <QDir>
#include <QFileInfo>

namespace
{

/// With links and ".." resolved as far as the path exists.
QString sResolved(const QString& sPath)
{
    const QFileInfo file(QDir::cleanPath(QFileInfo(sPath).absoluteFilePath()));
    if (file.exists())
        return file.canonicalFilePath();
    return sJoinPath(sResolved(file.absolutePath()), file.fileName());
}

bool bIsIn(const QString& sMethodFolder, const QString& sPath, bool bSayWhy, const char* szPurpose)
{
    if (sPath.isEmpty() || !sResolved(sPath).startsWith(sResolved(sMethodFolder) + '/'))
        return false;
    if (bSayWhy)
        vWarn(sFormat("%s is a method file for %s and cannot be written.", sFileName(sPath), szPurpose));
    return true;
}

} // namespace

QString sGLPMethodFolder()
{
    return sJoinPath(sFolder(Folder::Program), "Methods/GLP");
}

QString sSolarPaintMethodFolder()
{
    return sJoinPath(sFolder(Folder::Program), "Methods/SolarPaint");
}

bool bIsGLPMethodFile(const QString& sPath, bool bSayWhy)
{
    return bIsIn(sGLPMethodFolder(), sPath, bSayWhy, "the GLP/GMP checks");
}

bool bIsASolarPaintMethodFile(const QString& sPath, bool bSayWhy)
{
    return bIsIn(sSolarPaintMethodFolder(), sPath, bSayWhy, "solar radiation reflectance (paint)");
}

bool bIsProtectedMethodFile(const QString& sPath, bool bSayWhy)
{
    return bIsGLPMethodFile(sPath, bSayWhy) || bIsASolarPaintMethodFile(sPath, bSayWhy);
}
