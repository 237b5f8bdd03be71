#pragma once

/// The unit of a wavelength axis.
enum class XMode
{
    Wavelength = 0, ///< nm
    Wavenumber = 1, ///< cm-1
    Energy = 2,     ///< eV
};

/// Converts nanometres into the unit of a mode, and also back: each conversion is its own inverse.
/// Zero, which marks a value that was never entered, stays zero.
constexpr double dCalcX(double dValue, XMode mode)
{
    constexpr double kNanometresPerCentimetre = 1e7;
    constexpr double kElectronVoltNanometres = 1239.841984332; // hc/e

    if (mode == XMode::Wavelength || dValue == 0)
        return dValue;
    return (mode == XMode::Wavenumber ? kNanometresPerCentimetre : kElectronVoltNanometres) / dValue;
}
