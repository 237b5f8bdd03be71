#pragma once

#include "libs/method/UVMethod.h"

#include <optional>

/// Puts the built-in methods in place at start-up, and finds out whether they can be used.
class CCalcDataLoader
{
public:
    /// Writes each method of data/method/ that has no file yet, then reads all the files.
    void vLoad();

    bool bIsSolarPaintMethodError() const { return m_bSolarPaintError; }
    bool bIsGLPMethodError() const { return m_bGLPError; }

    /// The first (0) or second (1) solar-reflectance method of a model; nothing for a model that has none.
    static std::optional<CUVMethod> SolarPaintMethod(Model iModel, int iSetting);

private:
    bool m_bSolarPaintError = false;
    bool m_bGLPError = false;
};
