#pragma once

// Nucleic acids from an absorbance spectrum over nm. docs/guide/nucleic-acids.md has the formulas.

#include "libs/processing/Curve.h"

#include <QString>

#include <array>

class CFields;

/// What a nucleic-acid result holds when it could not be computed.
inline constexpr double kDNANotComputed = std::numeric_limits<float>::max();

/// A, C, G, and T or U.
inline constexpr int kBases = 4;
using CBaseCounts = std::array<int, kBases>;

enum class BackgroundMode
{
    Wavelength = 0, ///< The spectrum's own absorbance where nothing absorbs.
    Value = 1,
};

/// The settings for DNA or RNA on its own.
struct SDNAParam1
{
    static constexpr int kMostBases = 9999;
    static constexpr int kLongestSequence = 1000;

    bool bMeasuresBackground() const { return m_bBackground && m_iBkgMode == BackgroundMode::Wavelength; }
    /// Those of the sequence if that is to be used, else the ones entered.
    CBaseCounts BaseCounts() const;

    void vFields(CFields& f);
    bool operator==(const SDNAParam1&) const = default;

    double m_dConcFactor = 50;
    double m_dWL1 = 260;
    double m_dWL2 = 280;

    bool m_bBackground = false;
    BackgroundMode m_iBkgMode = BackgroundMode::Wavelength;
    double m_dBkgWL = 320;
    double m_dBkgValue = 0;

    bool m_bPurity = false;
    double m_dExpectedRatio = 1.8;
    double m_dLowerLimit = 90; ///< Both in percent of the expected ratio.
    double m_dUpperLimit = 110;

    bool m_bProtein = false;
    /// The protein in mg/ml is K0 (K1 A280 - K2 A260).
    std::array<double, 3> m_proteinK{1, 1.55, 0.76};

    bool m_bMolar = false;
    /// The absorptivities of the bases at 260 nm, in l/(mmol cm).
    std::array<double, kBases> m_molarK{15.4, 7.4, 11.5, 8.7};
    CBaseCounts m_baseCounts{};
    bool m_bUseSequence = false;
    QString m_sSequence;
};

/// The settings for an oligonucleotide that carries a dye. Absorptivities are in l/(mol cm).
struct SDNAParam2
{
    enum class Unit
    {
        Millimolar,
        Micromolar,
        Nanomolar
    };

    void vFields(CFields& f);
    bool operator==(const SDNAParam2&) const = default;

    double m_dE1 = 200000; ///< Of the oligonucleotide at m_dCalcWL.
    double m_dE2 = 21000;  ///< Of the dye at m_dCalcWL.
    double m_dE3 = 75000;  ///< Of the dye at m_dFcp.
    double m_dFcp = 495;   ///< A wavelength at which only the dye absorbs.
    double m_dCalcWL = 260;
    Unit m_iUnit = Unit::Micromolar;
};

/// The absorbances are less the background.
struct SDNARes1
{
    double dConc = kDNANotComputed;
    double dProtein = kDNANotComputed;
    double dMolar = kDNANotComputed; ///< In micromoles per litre.
    double dPurity = kDNANotComputed;
    double dRatio = kDNANotComputed;
    double dAbs230 = kDNANotComputed;
    double dAbsWL1 = kDNANotComputed;
    double dAbsWL2 = kDNANotComputed;
    double dBackground = kDNANotComputed;
};

struct SDNARes2
{
    double dOligoConc = kDNANotComputed;
    double dLabelConc = kDNANotComputed;
    double dAbsCalcWL = kDNANotComputed;
    double dAbsFcp = kDNANotComputed;
};

/// The wavelengths without which nothing is computed.
std::vector<double> NeededWavelengths(const SDNAParam1& param);
std::vector<double> NeededWavelengths(const SDNAParam2& param);

/// Whatever depends on a wavelength that the curve does not have is not computed.
SDNARes1 DNACalc(SCurve absorbance, const SDNAParam1& param);
SDNARes2 DNACalc(SCurve absorbance, const SDNAParam2& param);

/// The text in capitals and without white space; nothing if it has a character that is no base.
std::optional<QString> AsSequence(const QString& sText);
