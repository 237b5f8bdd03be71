#pragma once

#include "libs/method/UVMethod.h"

#include <optional>

class CAppliCalcProc;
class CColorCalcProc;

/// Puts the constants files and the built-in methods in place at start-up, and finds out whether they can be used.
class CCalcDataLoader
{
public:
    /// Writes each method of data/method/ that has no file yet, then reads all the files.
    void vLoad();

    /// Writes the constants file if there is none, then hands it to the engine, which keeps the shipped tables if
    /// the file has a fault.
    void vLoadConstants(CColorCalcProc& color);
    void vLoadConstants(CAppliCalcProc& applied);
    static QString sColorConstantsPath();
    static QString sAppliConstantsPath();

    bool bIsConstFileError() const { return m_bConstFileError; }
    bool bIsSolarPaintMethodError() const { return m_bSolarPaintError; }
    bool bIsGLPMethodError() const { return m_bGLPError; }
    /// The folders into which a file could not be written. Their built-in methods are missing then, but that is no
    /// fault of the files, and the constants are the shipped ones.
    const QStringList& UnwritableFolders() const { return m_unwritable; }

    static bool bHasSolarPaintMethods(Model iModel) { return bModelHas(iModel, Feature::SolarPaint); }
    /// The first (0) or second (1) solar-reflectance method of a model; nothing for a model that has none.
    static std::optional<CUVMethod> SolarPaintMethod(Model iModel, int iSetting);

private:
    void vNoteUnwritable(const QString& sFolder);

    bool m_bConstFileError = false;
    bool m_bSolarPaintError = false;
    bool m_bGLPError = false;
    QStringList m_unwritable;
};
