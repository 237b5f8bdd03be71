#pragma once

#include "libs/files/MasterDirObj.h"
#include "libs/files/PhotParamsObj.h"
#include "libs/files/ScanDataObj.h"
#include "libs/quantitation/UVStandardData.h"
#include "libs/quantitation/UVUnknownData.h"

#include <memory>

class CLegacyQuantFile;
class CPhotCheckResult;
class QIODevice;
struct CUVMethod;

/// The two series of a run.
enum class PhotSubject
{
    Standards,
    Samples
};

/// One photometric run: its settings, its standards with their curve, and its samples with their results. It knows
/// nothing of windows; the monitor fills one, and a photometry document shows one.
///
///     CPhotometryRun run(method, conditions, table);
///     run.m_standards.vSetReadings(iStandard, iRep, readings);    // again, to remeasure
///     const int iSample = run.m_unknowns.iAddSample(run.m_unknowns.iNextSampleNo());
///     run.m_unknowns.vSetReadings(iSample, 0, readings);
///     run.vRecalculate();
///     vWriteFile(sPath, [&](QIODevice& file) { run.vWrite(file); });
class CPhotometryRun
{
public:
    /// A run that is yet to be measured, with the method's standards and, if the conditions say that a sample table
    /// is used, the table's samples. It takes the calibration's direction and the unit from the saved options.
    CPhotometryRun(const CUVMethod& method, const CRunConditions& conditions, const CUVSampleTable& table = {});
    /// Throws the format error when the record contradicts itself.
    explicit CPhotometryRun(CPhotParamsObj record);
    explicit CPhotometryRun(const CLegacyQuantFile& file);

    /// Replaces the samples by the table's, unmeasured. The standards stay, for another series on the same curve.
    void vStartSamples(const CUVSampleTable& table);

    /// Brings the curve and all results up to date with the readings and the settings.
    void vRecalculate();

    CUVPhotometryData& Series(PhotSubject subject);
    const CUVPhotometryData& Series(PhotSubject subject) const;
    bool bHasStandards() const { return m_standards.iGetNumSamp() > 0; }
    bool bHasManualCalib() const { return !bHasStandards() && m_settings.m_iResultType == ResultType::Calibration; }
    /// The curve of the standards, or of the typed-in coefficients.
    CCalibCurve Curve() const;
    /// Of the first standard, or else of the first sample.
    QString GetDateTime() const;
    /// A date as reports and pages show it: an older instrument's file that holds none says so.
    QString sShownDate(const QString& sDateTime) const;
    QString sShownDate() const { return sShownDate(GetDateTime()); }

    /// For a method that measures the same again: the parameters, with the standards as they have been edited.
    CMethodQuantParam MethodParameters() const;
    /// The spectrum behind one measurement of a series, as it is shown.
    CScanDataObj ScanOf(const CUVPhotometryData& series, int iSample, int iIndex) const;

    CPhotParamsObj ToRecord() const;
    /// Writes a .UDQ file. Throws CFileException.
    void vWrite(QIODevice& file) const;

    SPhotSettings m_settings;
    CUVStandardData m_standards;
    CUVUnknownData m_unknowns;
    std::optional<SCalibGraphObj> m_graph;
    /// Set for a validation check, whose tables then stand in for the results.
    std::shared_ptr<CPhotCheckResult> m_pCheck;
};
