#pragma once

#include "libs/processing/FactorTable.h"

#include <QByteArray>

#include <array>

enum class PaintRegion
{
    Whole,
    UVVis,
    NIR
};

inline constexpr std::array kPaintRegions{PaintRegion::Whole, PaintRegion::UVVis, PaintRegion::NIR};

/// The weights of the applied calculations.
class CAppliCalcProc
{
public:
    /// Where the near infrared begins, in nm.
    static constexpr double kNirStart = 780;

    /// With the tables that come with the program.
    CAppliCalcProc();

    /// The text of the constants file as it comes with the program.
    static QByteArray ShippedConstants();
    /// Takes the tables from the text of a constants file. False, with nothing changed, if it has a fault.
    bool bLoadConstants(const QByteArray& text);

    const CFactorTable& DaylightWeights() const { return m_daylight; }
    /// A weight at the border of the two regions is shared between them.
    CFactorTable SolarWeights(PaintRegion iRegion = PaintRegion::Whole) const;

private:
    CFactorTable m_daylight;
    CFactorTable m_solar;
};
