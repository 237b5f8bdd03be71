#pragma once

#include "libs/processing/ColorValues.h"
#include "libs/processing/Curve.h"

#include <QStringList>

inline constexpr double kColorFirstWL = 380;
inline constexpr double kColorLastWL = 780;
inline constexpr double kColorStep = 5;
inline constexpr int kColorPoints = 81;

/// A value for each of the wavelengths 380, 385 ... 780 nm.
using CColorSpectrum = std::array<double, kColorPoints>;

constexpr double dColorWavelength(int iPoint)
{
    return kColorFirstWL + kColorStep * iPoint;
}

/// A curve over nm, read at those wavelengths. Nothing if it does not cover them all, or has a gap at one.
std::optional<CColorSpectrum> ColorSpectrum(SCurve curve);

/// "2  deg." or "10 deg."
QString sObserverName(Observer iObserver);
QStringList ObserverNames();

/// The tables of the constants file.
struct colorval_rec
{
    struct SObserver
    {
        CColorSpectrum x{}, y{}, z{};
    };
    struct SIlluminant
    {
        QString sName;
        std::optional<CColorSpectrum> power; ///< Nothing while it is not defined.
    };

    std::array<SObserver, kObservers.size()> observers;
    std::array<SIlluminant, kIlluminants.size()> illuminants;
};

/// The colour engine: it holds the observers and illuminants, and turns spectra into colour values by CIE 15.
class CColorCalcProc
{
public:
    /// With the tables that come with the program, in which the user's illuminants are not defined.
    CColorCalcProc();

    /// The text of the constants file as it comes with the program.
    static QByteArray ShippedConstants();
    /// Takes the tables from the text of a constants file. False, with nothing changed, if it has a fault.
    bool bLoadConstants(const QByteArray& text);

    bool bIsDefined(Illuminant iIlluminant) const { return Table(iIlluminant).power.has_value(); }
    QString GetIllumiName(Illuminant iIlluminant) const { return Table(iIlluminant).sName; }
    /// All eight, defined or not.
    QStringList IllumiNames() const;

    /// The values of a spectrum in %T or %R, for every defined illuminant and both observers.
    colorresult_rec Calculate(const CColorSpectrum& percent) const;
    cresult_rec Calculate(const CColorSpectrum& percent, SViewing viewing) const;

    colordiffresult_rec ExecColorDiffCalc(const STristimulus& sample, const STristimulus& standard,
                                          SViewing viewing) const;

    /// The colour of the illuminant itself.
    STristimulus White(SViewing viewing) const;

private:
    const colorval_rec::SIlluminant& Table(Illuminant i) const { return m_constants.illuminants[size_t(i)]; }
    STristimulus Tristimulus(const CColorSpectrum& percent, SViewing viewing) const;

    colorval_rec m_constants;
};
