#pragma once

// What the status bar makes of an instrument's status. Nothing here knows of windows.

#include "libs/device/Status.h"

/// How the readings are shown.
struct SReadingFormat
{
    YMode eDataMode = YMode::Transmittance;
    QString sUnit = "Abs";
    int iPhotoDecimals = 4;
    int iSlitDecimals = 1;
    double dZeroAbsValue = 10; ///< The absorbance when no light arrives.

    /// A ratio of the beams in the data mode. A negative ratio has no absorbance.
    double dDisplayed(double dRatio) const;
};

/// The four main readings. All are empty while there is nothing to show.
struct SReadingTexts
{
    QString sValue;
    QString sWavelength;
    QString sSlit;
    QString sTemperature;

    bool operator==(const SReadingTexts&) const = default;
};

inline constexpr int kWavelengthDecimals = 2;

SReadingTexts ReadingTexts(Model iModel, const CInstrStatus& status, const SReadingFormat& format);
bool bShowsTemperature(Model iModel, const CInstrStatus& status);

/// The gravest hardware fault, if any.
QString sHardwareMessage(Model iModel, const CInstrStatus& status);
/// The lesser warnings that hold.
QStringList StatusWarnings(Model iModel, const CInstrStatus& status);

bool bIsBaselineValid(const CUVInstrParameters& params, const CInstrStatus& status);
/// Whether the instrument asks for the next measurement. With bRemoteStart its accessories may ask too.
bool bAsksToStart(Model iModel, const CInstrStatus& status, bool bRemoteStart);
