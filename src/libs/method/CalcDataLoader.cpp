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

bool bLoadFolder(const QString& sMethodFolder)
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
    return std::ranges::all_of(QDir(sMethodFolder).entryInfoList({"*.UVM"}),
                               [](const QFileInfo& file) { return CUVMethod().bLoadMethodFile(file.filePath()); });
}

template <class Engine>
bool bLoadConstants(Engine& engine, const QString& sPath)
{
    try
    {
        if (!QFile::exists(sPath))
            vWriteFile(sPath, Engine::ShippedConstants());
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
    m_bSolarPaintError = !bLoadFolder(sSolarPaintMethodFolder());
    m_bGLPError = !bLoadFolder(sGLPMethodFolder());
}

void CCalcDataLoader::vLoadConstants(CColorCalcProc& color)
{
    m_bConstFileError |= !bLoadConstants(color, sColorConstantsPath());
}

void CCalcDataLoader::vLoadConstants(CAppliCalcProc& applied)
{
    m_bConstFileError |= !bLoadConstants(applied, sAppliConstantsPath());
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
