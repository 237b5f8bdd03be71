#pragma once

// The records of the colour calculations, and the formulas that lead from tristimulus values to all the others.
// docs/guide/colour.md has the formulas.

#include "libs/utility/NumberText.h"

#include <array>

class CFields;

/// Files hold these numbers, and lists show the illuminants in this order. U1 to U4 are the user's own.
enum class Illuminant
{
    A,
    B,
    C,
    D65,
    U1,
    U2,
    U3,
    U4
};

enum class Observer
{
    TwoDegrees,
    TenDegrees
};

inline constexpr std::array kIlluminants{Illuminant::A,  Illuminant::B,  Illuminant::C,  Illuminant::D65,
                                         Illuminant::U1, Illuminant::U2, Illuminant::U3, Illuminant::U4};
inline constexpr std::array kObservers{Observer::TwoDegrees, Observer::TenDegrees};

/// The light that a colour is seen in, and who sees it.
struct SViewing
{
    Illuminant iIlluminant = Illuminant::D65;
    Observer iObserver = Observer::TwoDegrees;

    bool operator==(const SViewing&) const = default;
};

/// One value for each illuminant and observer.
template <class T>
struct SByViewing
{
    std::array<T, kIlluminants.size() * kObservers.size()> values{};

    T& operator[](SViewing viewing) { return values[uIndex(viewing)]; }
    const T& operator[](SViewing viewing) const { return values[uIndex(viewing)]; }
    bool operator==(const SByViewing&) const = default;

private:
    static size_t uIndex(SViewing v) { return size_t(v.iIlluminant) * kObservers.size() + size_t(v.iObserver); }
};

/// Y is 100 for a sample that passes or reflects all the light.
struct STristimulus
{
    double X = kNotComputed;
    double Y = kNotComputed;
    double Z = kNotComputed;

    bool bIsKnown() const { return bIsComputed(X) && bIsComputed(Y) && bIsComputed(Z); }

    void vFields(CFields& f);
    bool operator==(const STristimulus&) const = default;
};

/// A colour under one illuminant for one observer.
struct cresult_rec
{
    STristimulus xyz;
    double dLStar = kNotComputed, dAStar = kNotComputed, dBStar = kNotComputed;
    double dUStar = kNotComputed, dVStar = kNotComputed;
    double dHunterL = kNotComputed, dHunterA = kNotComputed, dHunterB = kNotComputed;
    double x = kNotComputed, y = kNotComputed;
    /// In nm; for a purple, the complementary wavelength with a minus sign. A neutral colour has none.
    double dDominantWL = kNotComputed;
    double dPurity = kNotComputed; ///< Excitation purity, in percent.
};

struct SWhiteness
{
    double W = kNotComputed;
    double TW = kNotComputed;
};

/// All the colour values of one spectrum. A new record holds nothing computed.
struct colorresult_rec
{
    SByViewing<cresult_rec> blocks;
    double dYellowIndex = kNotComputed;                    ///< Under C, for the 2 degree observer.
    std::array<SWhiteness, kObservers.size()> whiteness{}; ///< Under D65.

    const SWhiteness& Whiteness(Observer iObserver) const { return whiteness[size_t(iObserver)]; }
};

/// Sample minus standard.
struct colordiffresult_rec
{
    double dEStarAB = kNotComputed, dEStarUV = kNotComputed, dEHunter = kNotComputed;
    double dLStar = kNotComputed, dAStar = kNotComputed, dBStar = kNotComputed;
    double dHunterL = kNotComputed, dHunterA = kNotComputed, dHunterB = kNotComputed;
    double dUStar = kNotComputed, dVStar = kNotComputed;
};

/// Everything but the dominant wavelength and the purity. Black has no chromaticity, and no Hunter a and b.
cresult_rec ColorValues(const STristimulus& color, const STristimulus& white);

colordiffresult_rec ColorDifference(const cresult_rec& sample, const cresult_rec& standard);

/// ASTM E313, for values under C and 2 degrees.
double dYellowIndex(const STristimulus& color);

/// CIE whiteness and tint, for values under D65.
SWhiteness Whiteness(const cresult_rec& color, const cresult_rec& white, Observer iObserver);
