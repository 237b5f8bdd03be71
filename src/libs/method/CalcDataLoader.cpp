#include "libs/method/CalcDataLoader.h"

#include "framework/Fields.h"
#include "libs/method/MethodFileDialogs.h"
#include "libs/method/ProtectedMethods.h"
#include "libs/processing/ColorCalcProc.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

QString sMethodPath(const QString& sMethodFolder, const QString& sName, Model iModel)
{
    return sJoinPath(sMethodFolder, sName + '_' + ModelInfo(iModel).sSettingsKey + ".UVM");
}

/// A description names the models that it is for, and the fields that differ from their default methods.
void vInstall(const QFileInfo& description, const QString& sMethodFolder)
{
    const auto fields = QCborMap::fromJsonObject(QJsonDocument::fromJson(ReadFile(description.filePath())).object());
    std::vector<Model> models;
    vFromCbor(fields.value("Models"), models);
    for (const Model iModel : models)
    {
        const QString sPath = sMethodPath(sMethodFolder, description.baseName(), iModel);
        if (QFile::exists(sPath))
            continue;
        CUVMethod method(iModel);
        vFromCbor(fields.value("Instrument"), method.m_instr);
        vFromCbor(fields, method);
        method.m_instr.vCalculateNumberOfSamples();
        QDir().mkpath(sMethodFolder);
        vWriteFile(sPath, [&](QIODevice& file) { vStoreMethod(method, file, sPath); });
    }
}

/// False when a method could not be written.
bool bInstallFolder(const QString& sMethodFolder)
{
    try
    {
        for (const QFileInfo& description : QDir(":/method/" + sFileName(sMethodFolder)).entryInfoList({"*.json"}))
            vInstall(description, sMethodFolder);
    }
    catch (const CException&)
    {
        return false;
    }
    return true;
}

bool bLoadFolder(const QString& sMethodFolder)
{
    return std::ranges::all_of(QDir(sMethodFolder).entryInfoList({"*.UVM"}),
                               [](const QFileInfo& file) { return CUVMethod().bLoadMethodFile(file.filePath()); });
}

/// A file that cannot be written is no fault of its own: the engine keeps the shipped tables, and *pbUnwritable is set.
template <class Engine>
bool bLoadConstants(Engine& engine, const QString& sPath, bool* pbUnwritable)
{
    try
    {
        if (!QFile::exists(sPath))
        {
            *pbUnwritable = !bSucceeds([&] { vWriteFile(sPath, Engine::ShippedConstants()); });
            if (*pbUnwritable)
                return true;
        }
        return engine.bLoadConstants(ReadFile(sPath));
    }
    catch (const CException&)
    {
        return false;
    }
}

} // namespace

void CCalcDataLoader::vLoad()
{
    for (const auto& [sFolder, pbError] :
         {std::pair(sSolarPaintMethodFolder(), &m_bSolarPaintError), {sGLPMethodFolder(), &m_bGLPError}})
    {
        if (!bInstallFolder(sFolder))
            vNoteUnwritable(sFolder);
        *pbError = !bLoadFolder(sFolder);
    }
}

void CCalcDataLoader::vLoadConstants(CColorCalcProc& color)
{
    bool bUnwritable = false;
    m_bConstFileError |= !bLoadConstants(color, sColorConstantsPath(), &bUnwritable);
    if (bUnwritable)
        vNoteUnwritable(sFolderOf(sColorConstantsPath()));
}

void CCalcDataLoader::vLoadConstants(CAppliCalcProc& applied)
{
    bool bUnwritable = false;
    m_bConstFileError |= !bLoadConstants(applied, sAppliConstantsPath(), &bUnwritable);
    if (bUnwritable)
        vNoteUnwritable(sFolderOf(sAppliConstantsPath()));
}

void CCalcDataLoader::vNoteUnwritable(const QString& sFolder)
{
    // A folder within one that could not be written says nothing more.
    if (std::ranges::none_of(
            m_unwritable, [&](const QString& sNoted) { return sFolder == sNoted || sFolder.startsWith(sNoted + '/'); }))
        m_unwritable << sFolder;
}

QString CCalcDataLoader::sAppliConstantsPath()
{
    return sJoinPath(sFolder(Folder::Program), "AppliConstants.txt");
}

QString CCalcDataLoader::sColorConstantsPath()
{
    return sJoinPath(sFolder(Folder::Program), "ColorConstants.txt");
}

std::optional<CUVMethod> CCalcDataLoader::SolarPaintMethod(Model iModel, int iSetting)
{
    CUVMethod method;
    const QString sPath = sMethodPath(sSolarPaintMethodFolder(), QString("Paint%1").arg(iSetting + 1), iModel);
    return method.bLoadMethodFile(sPath) ? std::optional(method) : std::nullopt;
}
