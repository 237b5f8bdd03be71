#pragma once

#include "libs/method/MethodFault.h"
#include "libs/method/validation/GLPChecks.h"

#include <array>
#include <vector>

class CFields;

/// What the certificates of a photometric standard say at one wavelength, for each of its filters or solutions.
struct SGLPCertifiedPoint
{
    static constexpr int kMaxFilters = 3;

    void vFields(CFields& f);
    bool operator==(const SGLPCertifiedPoint&) const = default;

    double m_dWavelength = 546.1;
    std::array<double, kMaxFilters> m_values{};
    std::array<double, kMaxFilters> m_tolerances{};
};

/// A set of filters or solutions with certified absorbances or transmittances.
struct SGLPPhotStandard
{
    static constexpr int kMaxWavelengths = 5;

    std::vector<double> Wavelengths() const;
    /// Of its certified values and tolerances.
    int iDecimals() const { return m_iDataMode == YMode::Absorbance ? 3 : 2; }

    void vFields(CFields& f);
    bool operator==(const SGLPPhotStandard&) const = default;

    QString m_sName;
    YMode m_iDataMode = YMode::Absorbance;
    int m_iFilters = 1;
    std::array<QString, SGLPCertifiedPoint::kMaxFilters> m_filterNames;
    std::vector<SGLPCertifiedPoint> m_points;
};

/// A certified band of a wavelength filter.
struct SGLPFilterItem
{
    static constexpr int kMaxItems = 10;
    static constexpr double kHalfRange = 4; ///< The band is scanned this many nm to either side.

    void vFields(CFields& f);
    bool operator==(const SGLPFilterItem&) const = default;

    QString m_sName = "Holmium oxide";
    double m_dWavelength = 536.6;
};

/// A stretch of the baseline with a limit of its own.
struct SGLPFlatnessBlock
{
    void vFields(CFields& f);
    bool operator==(const SGLPFlatnessBlock&) const = default;

    bool m_bEnabled = true;
    double m_dStart = 0; ///< In nm; the longer wavelength.
    double m_dEnd = 0;
    double m_dLimit = 0;
};

/// How the one limit of a check is written.
struct SGLPLimitFormat
{
    QString sUnit;
    int iDecimals = 0;
    bool bSymmetric = true; ///< It bounds a deviation to either side, and not a size.
};

/// Everything that the outcome of a check depends on.
struct SGLPCriteria
{
    static constexpr int kRepetitions = 10;  ///< Of the photometric reproducibility.
    static constexpr int kJPRepetitions = 3; ///< Of every check of the Japanese Pharmacopoeia.

    bool operator==(const SGLPCriteria&) const = default;

    std::array<double, kGLPTypes> m_limits{}; ///< By check type.
    double m_dJPRepeatability = 0.2;          ///< In nm, about the mean.
    double m_dJPPhotRepeatability = 0.002;    ///< In Abs, about the mean; twice as much above 0.5 Abs.
    std::array<SGLPFlatnessBlock, 5> m_blocks;
    std::vector<SGLPFilterItem> m_filterItems;

    std::array<SGLPPhotStandard, 2> m_standards;
    int m_iStandard = 0;
    SGLPPhotStandard m_jpStandard; ///< One filter, in Abs.
    bool m_bScanPhotometric = false;

    double m_dStabilityWL = 500;
    double m_dNoiseWL = 500;
    double m_dNoiseNirWL = 1500;

    /// The checks on emission lines keep the signal level that they found last: those that scan once, and those that
    /// repeat the scan.
    bool m_bFixedConditions = false;
    bool m_bFixedRepeatConditions = false;
};

/// The validation settings of a method: which checks run by themselves, what they are judged against, and where
/// their files go. The defaults are customary values, which a laboratory replaces by its own.
struct CUVGLPCalcParam : SGLPCriteria
{
    explicit CUVGLPCalcParam(const CUVInstrParameters& instr = CUVInstrParameters());

    /// Takes the default limits of an instrument. Certified values stay.
    void vResetLimits(const CUVInstrParameters& instr);

    bool bIsAutoCheck(GLPType iType) const { return m_autoChecks.at(static_cast<int>(iType)); }
    /// The ticked checks that the instrument offers, in the order in which they run.
    std::vector<GLPType> AutoChecks(const CUVInstrParameters& instr) const;

    double dGetLimit(GLPType iType) const { return m_limits.at(static_cast<int>(iType)); }
    /// Nothing for a check whose limits stand with its certified values or its blocks, or that has none.
    std::optional<SGLPLimitFormat> LimitFormat(GLPType iType, Model iModel) const;

    /// Where a check measures; for a check at several wavelengths, the first.
    double dGetWavelength(GLPType iType, int iFilterItem = 0) const;
    const SGLPPhotStandard& Standard(GLPType iType) const;
    /// The enabled blocks that a flatness check covers on an instrument that has blocks.
    std::vector<SGLPFlatnessBlock> FlatnessBlocks(GLPType iType, const CUVInstrParameters& instr) const;
    /// Whether the check reads its values off spectra.
    bool bScansPhotometric(GLPType iType) const;

    QString sGetGLPFolder() const;

    CMethodCheck Check(const CUVInstrParameters& instr) const;

    void vFields(CFields& f);
    bool operator==(const CUVGLPCalcParam&) const = default;

    std::array<bool, kGLPTypes> m_autoChecks{}; ///< By check type.
    QString m_sFolder;                          ///< Empty for the folder GLP in the data folder.
    QString m_sTitle;                           ///< Of the summary report; empty for the usual one.
    bool m_bAutoReport = false;                 ///< Each result is printed at once.
};
