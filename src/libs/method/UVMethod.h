#pragma once

#include "libs/device/InstrParameters.h"
#include "libs/files/UVMethodFile.h"
#include "libs/files/UVSampleTable.h"
#include "libs/method/MethodMonitorParam.h"
#include "libs/method/MethodProcessParam.h"
#include "libs/method/MethodQuantParam.h"
#include "libs/method/RunConditions.h"
#include "libs/method/UVAppliCalcParam.h"
#include "libs/method/UVColorCalcParam.h"
#include "libs/method/UVDNACalcParam.h"
#include "libs/method/XYStageParam.h"
#include "libs/method/validation/UVGLPCalcParam.h"

#include <optional>
#include <vector>

/// What is made of a wavelength scan.
enum class OptionMode
{
    None = 0,
    Color = 3,
    Appli = 4,
    DNA = 5,
    GLP = 6,
};

/// A kind of measurement that a method can ask for.
struct SMeasurementType
{
    QString sName;
    MeasMode iMeasMode = MeasMode::WavelengthScan;
    OptionMode iOptionMode = OptionMode::None;

    bool operator==(const SMeasurementType&) const = default;
};

/// Those that a model offers, in the order of the editor's list.
std::vector<SMeasurementType> MeasurementTypes(Model iModel);

/// Everything that decides a measurement. It is a plain value; the parts that the measurement mode does not use
/// are kept but ignored.
struct CUVMethod
{
    /// The model's default method: an absorbance spectrum over the usual range.
    explicit CUVMethod(Model iModel = Model::Q4710, int iInstType = 0);

    Model iGetModel() const { return m_instr.m_iModel; }
    MeasMode iGetMeasMode() const { return m_instr.m_iMeasMode; }
    bool bIsPhotometry() const;
    /// Whether wavelengths are scanned: in a wavelength scan, and in photometry by peak or derivative.
    bool bScansWavelengths() const;
    /// Whether each sample is measured at the points on the XY stage.
    bool bVisitsPoints() const;
    /// Nothing if the model does not offer it.
    std::optional<SMeasurementType> MeasurementType() const;
    QString sGetMeasModeName() const { return MeasurementType().value_or(SMeasurementType()).sName; }

    /// These two keep each other, and the use of a sample table, in step: photometry on the stage is a mode of its own.
    void vSetMeasurementType(const SMeasurementType& type);
    void vSetSamplingDevice(SamplingDevice iDevice);
    /// Changes the data mode and the range of the scan, if the calculation of the option mode cannot use them.
    void vSetUsualScan();
    /// The autosampler and the stage always work through a sample table.
    bool bNeedsSampleTable() const;
    /// After a load: takes over the variant, revision and sampling device of the instrument that is to measure.
    void vFitToInstrument(const CUVInstrParameters& attached);
    /// Also tells the instrument parameters the holder.
    void vSetXYStageParam(CXYStageParam stage);

    /// What the instrument is to be told: photometry by scanning is a wavelength scan to it. The automatic sampling
    /// intervals are up to date.
    CUVInstrParameters ScanParameters() const;
    /// What a run takes with it, all but the instrument's serial number and ROM version.
    CRunConditions RunConditions() const;
    /// Takes over the conditions of a run, so that it can be measured again. The sampling device stays.
    void vSetRunConditions(const CRunConditions& run);

    /// The first thing that makes the measurement impossible, if any.
    CMethodCheck Check() const;

    /// Whether files of this instrument can be used.
    static bool bValidInstrument(const CInstrParamsObj& instrument);
    static std::optional<MeasMode> iGetValidMeasModeFromName(const QString& sName, Model iModel);

    /// A load that fails leaves the method as it was. One that succeeds replaces all of it, the model too.
    [[nodiscard]] bool bLoadMethodFile(const CUVMethodFile& file);
    [[nodiscard]] bool bLoadMethodFile(const QString& sPath);
    [[nodiscard]] bool bSaveMethodFile(QIODevice& file) const;

    /// The settings keep a method in a section of its own. Reading gives false, and changes nothing else, when the
    /// section holds no sound method of this model. A method that has no points on the XY stage then takes those
    /// that were edited last.
    bool bReadFromRegistry(const QString& sSection);
    bool bSampleNameReadFromRegistry(const QString& sSection);
    void vWriteToRegistry(const QString& sSection) const;

    /// Lists all but the instrument parameters and the file's name.
    void vFields(CFields& f);
    bool operator==(const CUVMethod&) const = default;

    QString m_sFileName; ///< Of the file that it was loaded from, without the folder.
    QString m_sOperator;
    QString m_sAccessory;
    OptionMode m_iOptionMode = OptionMode::None;
    bool m_bSolarPaintScan = false;

    CUVInstrParameters m_instr;
    CUVSampleEntry m_sample; ///< The next sample, and how results are saved.
    CMethodQuantParam m_quant;
    CMethodProcessParam m_process;
    CMethodMonitorParam m_monitor;
    CMethodReportParam m_report;
    CUVAppliCalcParam m_appli;
    CUVColorCalcParam m_color;
    CUVDNACalcParam m_dna;
    CUVGLPCalcParam m_glp;
    CXYStageParam m_xyStage;
    bool m_bXYStageManual = false; ///< The analyst moves the stage, not the series.
};
