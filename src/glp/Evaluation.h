#pragma once

#include "libs/method/UVMethod.h"
#include "libs/method/validation/GLPResult.h"
#include "libs/spectrum/UVScanData.h"

/// The readings of a photometric check: a row for each filter or repetition, with a value for each wavelength.
using CReadingRows = std::vector<std::vector<double>>;

/// Turns what a check has measured into its result. A figure is judged as it is shown, so that a report never
/// contradicts itself; one that is equal to its limit passes.
class CGLPEvaluation
{
public:
    /// The method is the check's, and must outlive this.
    CGLPEvaluation(GLPType iType, const CUVMethod& method);

    CGLPResult WLAccuracy(const CUVScanData& scan) const;
    CGLPResult WLReproducibility(const CScanDataList& scans) const;
    CGLPResult Resolution(const CUVScanData& scan) const;
    /// From the levels behind the shutter and behind the solution, in %T.
    CGLPResult StrayLight(double dShutter, double dSolution, bool bAttenuated) const;
    CGLPResult Flatness(const CUVScanData& scan) const;
    CGLPResult Stability(const CUVScanData& scan) const;
    CGLPResult Noise(const CUVScanData& scan) const;
    /// Of an emission line, or of one band of the filter.
    CGLPResult JPWavelength(const CScanDataList& scans, int iFilterItem = 0) const;

    // These three also take an unfinished set of readings.
    CGLPResult PhotAccuracy(const CReadingRows& rows) const;
    CGLPResult PhotReproducibility(const CReadingRows& rows) const;
    CGLPResult JPPhotAccuracy(const CReadingRows& rows) const;

    /// The line that the resolution is measured on.
    std::optional<CDoublePt> ResolutionPeak(const CUVScanData& scan) const;

    /// With the name, and the judgement that the items and the sets give.
    CGLPResult Result(std::vector<SGLPItem> items, std::vector<SGLPDataSet> sets = {}) const;

private:
    /// What is written before a figure.
    enum class Mark
    {
        None,
        Sign,
        PlusMinus,
    };

    struct SLimit
    {
        double dValue;
        SGLPLimitFormat format;
    };

    SLimit Limit() const;
    SGLPItem Judged(const QString& sName, std::optional<double> figure, int iDecimals, Mark mark, const SLimit& limit,
                    const QString& sDetail = {}) const;
    CGLPResult Single(std::optional<double> figure, int iDecimals, Mark mark, const QString& sDetail = {}) const;
    SGLPItem HalfSpread(const QString& sName, std::optional<CDoubleRange> spread, const SLimit& limit) const;
    std::optional<int> ResolutionApex(const CUVScanData& scan) const;
    SGLPReading Compared(double dValue, double dRated, double dDifference, double dTolerance) const;
    SGLPDataSet AgainstCertificate(const std::vector<double>& values, int iFilter) const;

    const GLPType m_iType;
    const CUVInstrParameters& m_instr;
    const CUVGLPCalcParam& m_param;
    const Model m_iModel;
    const QString m_sName;
};
