#pragma once

#include "libs/data/DataY.h"
#include "libs/method/RunConditions.h"
#include "libs/processing/ResultSteps.h"
#include "libs/spectrum/ScanReport.h"

class CAutomationObject;
class CLegacyScanFile;
struct CDispParamObj;
struct CScanDataObj;

/// One measured spectrum or time course, with the conditions of its run and its peaks.
///
/// A new one takes its decimals, absorbance unit and peak settings from the saved options.
class CUVScanData : public CDataY
{
public:
    /// A full copy of the same class, steps included.
    virtual std::unique_ptr<CUVScanData> pClone() const = 0;

    bool bIsTimeScan() const { return eGetXQuantity() == XQuantity::Time; }
    bool bIsSolarPaintScan() const { return m_run.m_bSolarPaintScan; }
    CUVInstrParameters& InstParam() { return m_run.m_instr; }
    const CUVInstrParameters& InstParam() const { return m_run.m_instr; }
    CMethodReportParam& ReportParam() { return m_run.m_report; }
    const CMethodReportParam& ReportParam() const { return m_run.m_report; }
    /// True when the sampling device has settings to show.
    bool bHasOptionParam() const;
    /// 10 mm when the instrument has corrected the absorbances to that.
    double dGetPathLength() const override;

    // Files

    /// Takes the points, names and conditions of a stored scan. An empty unit keeps that of the options.
    /// Throws CArchiveException for an unknown Y mode, and for X values that neither rise nor fall.
    void vInitScanData(const CScanDataObj& scan, const QString& sAbsUnit = {});
    void vInitFromFile(const CLegacyScanFile& file);
    /// The record of the values as they are shown, or else of those before the processing.
    CScanDataObj CreateScanObj(bool bProcessed) const;

    /// Takes the concentration, the peak settings and the range of the kinetics from a display record. Its modes
    /// and steps are the reader's to apply.
    virtual void vInitEvaluation(const CDispParamObj& display);
    /// Puts the modes, the steps and all of the above into a display record.
    virtual void vStoreEvaluation(CDispParamObj& display) const;
    /// The steps of a display record, in the units and decimals of these data.
    CProcessList StoredSteps(const CDispParamObj& display, bool bJapaneseNames = true) const;
    /// True once there is a step or a processed value that a file of raw data would lose.
    bool bIsProcessed() const;

    // Peaks

    /// The threshold is in the current Y unit: 0.01 Abs and 1 % stand for each other when the mode changes.
    SPeakSettings PeakSettings() const;
    /// Takes the settings and answers the number of peaks.
    int iIntegrate(const SPeakSettings& settings);
    /// The peaks of the present values; they are found again whenever those have changed. A derivative has none
    /// until it is saved.
    const CPeakList& PeakList() const;

    // Calculations, all in the current modes

    /// By the integration method of the saved options.
    std::optional<SAreaResult> AreaCalculation(double dStart, double dEnd) const;

    struct SNoise
    {
        CDoubleRange range; ///< of the points that were used
        double dRms = 0;
    };
    std::optional<SNoise> NoiseCalculation(CDoubleRange range) const;

    /// Multiplies the values by the step's factor, or combines them with the second spectrum as the step says;
    /// records the step and fixes the Y mode. False when the two X ranges differ.
    bool bSpectralCalc(const std::shared_ptr<const CSpectralArithmeticStep>& pStep,
                       const CUVScanData* pSecond = nullptr);
    /// Scales the values to read `dValue` at `dX`, beyond the reach of a reset. False where they are zero.
    bool bStandardization(double dX, double dValue);

    // Output

    /// The blocks that the report parameters ask for. `results` are those of a derived mode, and stand before the
    /// data list; `sMeasurementType` is its name for the measurement, if it has one.
    CScanReport Report(const CScanReport& results = {}, bool bWithDataList = true,
                       const QString& sMeasurementType = {}) const;

    /// The object through which other programs read these data. It lives as long as they do.
    CAutomationObject* pGetAutomationObject();

    CRunConditions m_run;
    QString m_sComment;
    QString m_sDateTime;
    int m_iCell = 0;          ///< from 1 in a cell-by-cell time scan, else 0
    int m_iVial = 0;          ///< the autosampler's vial that the sample came from, from 1; 0 for none
    bool m_bSaveProc = false; ///< the values were read as processed ones
    /// The judgement of the validation check that these data were measured for; it ends their report.
    std::optional<SReportBlock> m_glpResult;

protected:
    explicit CUVScanData(XQuantity eXQuantity);

    /// Adds the results that only this kind of scan has.
    virtual void vAddResults(CScanReport& /*report*/) const {}

private:
    struct SFoundPeaks
    {
        std::uint64_t uRevision;
        int iPoints;
        CPeakList peaks;
    };

    /// Clients hold the object of one data set, so a copy starts without any.
    struct SAutomationSlot
    {
        SAutomationSlot() = default;
        SAutomationSlot(const SAutomationSlot&) {}
        SAutomationSlot& operator=(const SAutomationSlot&) { return *this; }

        std::shared_ptr<CAutomationObject> pObject;
    };

    SPeakSettings m_peakSettings;
    YMode m_eThresholdMode = YMode::Absorbance;
    mutable std::optional<SFoundPeaks> m_found;
    SAutomationSlot m_automation;
};

using CScanDataList = std::vector<const CUVScanData*>;

/// The vial of what is made of these: theirs if they all came from the same one, else none.
int iSharedVial(const CScanDataList& sources);

/// Smooths or differentiates all the data sets, side by side on the processor's cores. False when it failed for
/// one of them; the others are processed all the same.
bool bApplyToAll(const std::vector<CUVScanData*>& dataSets, const std::shared_ptr<const CFilterStep>& pStep);

/// Finds the peaks of all the data sets in the same way.
void vIntegrateAll(const std::vector<CUVScanData*>& dataSets, const SPeakSettings& settings);
