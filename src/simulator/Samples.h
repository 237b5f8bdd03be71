#pragma once

// What can stand in the simulated beam.

#include <QString>
#include <array>
#include <span>

enum class SampleKind
{
    Empty,
    Shutter,
    Holmium,        ///< The amount scales its absorbance.
    Dichromate,     ///< In mg/l. At 100 mg/l: 1.245, 1.445, 0.486 and 1.073 Abs at 235, 257, 313 and 350 nm.
    Reaction,       ///< A = amount * (1 - exp(-kReactionRate * t)) at 500 nm, from the start of each time scan.
    NeutralFilter,  ///< The amount is its absorbance at every wavelength.
    CutOffFilter,   ///< Half its light passes at the amount, in nm; from 15 nm below that it is opaque.
    ColouredFilter, ///< Green; the amount scales its absorbance.
    WindowGlass,    ///< In mm.
    Paint,          ///< A dark paint that reflects the near infrared.
    ThinFilm,       ///< In micrometres, with the refractive index kFilmIndex.
    Dna,            ///< In micrograms per ml: 50 give 1 Abs at 260 nm, and 1.8 times less at 280 nm.
    Chloroform,     ///< Opaque at 1690 and 2365 nm.
    Water,          ///< Opaque at 1420 nm.
    MercuryLamp,    ///< Shines in place of the instrument's own lamps.
};

inline constexpr double kReactionRate = 0.01; ///< Per second.
inline constexpr double kFilmIndex = 1.5;
inline constexpr std::array kHolmiumBands{241.1, 278.1, 287.2, 333.4, 361.3, 416.3, 451.3, 485.3, 536.6, 640.5};

struct SSampleKind
{
    SampleKind iKind;
    const char* pName;
    const char* pAmountName; ///< Null when it has no amount.
    const char* pUnit;
    double dUsualAmount;
};

/// In the order of SampleKind.
std::span<const SSampleKind> SampleKinds();

struct SSample
{
    /// With the usual amount of its kind.
    SSample(SampleKind iSampleKind = SampleKind::Empty);
    SSample(SampleKind iSampleKind, double dSampleAmount) : iKind(iSampleKind), dAmount(dSampleAmount) {}

    SampleKind iKind;
    double dAmount;

    /// The true absorbance in a 10 mm cell; of paint, that which corresponds to its reflectance.
    double dAbsorbance(double dWL, double dSeconds = 0) const;

    bool operator==(const SSample&) const = default;
};
