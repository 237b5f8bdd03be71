#pragma once

#include "libs/processing/NucleicAcid.h"

#include <QStringList>

enum class DNAMethod
{
    DoubleStranded = 0,
    SingleStranded = 1,
    RNA = 2,
    Labelled = 3, ///< An oligonucleotide with a dye; it goes by SDNAParam2, the others by SDNAParam1.
};

/// How a spectrum of a nucleic acid is evaluated. A method has one, and so has every nucleic-acid document.
struct CUVDNACalcParam
{
    static constexpr int kMostDecimals = 5;

    /// The choices, by the values of their fields. The units of mass concentration are all of one size.
    static QStringList CalcModeNames();
    static QStringList BkgModeNames();
    static QStringList ConcUnitNames();
    static QStringList LConcUnitNames();

    bool bIsLabelled() const { return m_iCalcMode == DNAMethod::Labelled; }
    /// Takes the factor and the expected ratio that are usual for the chosen kind of nucleic acid.
    void vSetUsualFactors();

    QString GetCalcModeTxt() const { return CalcModeNames().at(int(m_iCalcMode)); }
    QString GetBkgModeTxt() const;
    QString GetConcUnitTxt() const { return ConcUnitNames().at(m_iConcUnit); }
    QString GetLConcUnitTxt() const { return LConcUnitNames().at(int(m_param2.m_iUnit)); }
    /// "High" or "Low" for a purity that is outside the limits as it is shown, to one decimal; else empty.
    QString GetPureFlag(double dPurity) const;

    void vFields(CFields& f);
    bool operator==(const CUVDNACalcParam&) const = default;

    DNAMethod m_iCalcMode = DNAMethod::DoubleStranded;
    int m_iConcUnit = 0;
    int m_iConcPrec = 3; ///< The decimals of the concentrations and of the ratio.
    SDNAParam1 m_param1;
    SDNAParam2 m_param2;
};
