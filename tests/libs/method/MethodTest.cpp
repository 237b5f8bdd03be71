#include "framework/Profile.h"
#include "libs/method/CalcDataLoader.h"
#include "libs/method/FileDialogPath.h"
#include "libs/method/LegacyRun.h"
#include "libs/method/MethodOptions.h"
#include "libs/method/ProtectedMethods.h"
#include "libs/method/UVMethod.h"
#include "libs/processing/StepText.h"
#include "support/Analyst.h"
#include "support/files/NativeBytes.h"
#include "support/legacy/OlderFiles.h"

#include <gmock/gmock.h>

using testing::DoubleNear;
using testing::ElementsAre;

namespace
{

/// Every switch flipped and every real moved, in nested records too.
QCborMap Changed(QCborMap fields)
{
    for (auto [key, value] : fields)
    {
        if (value.isBool())
            value = !value.toBool();
        else if (value.isDouble())
            value = value.toDouble() + 0.1;
        else if (value.isMap())
            value = Changed(value.toMap());
    }
    return fields;
}

/// The records of this library are filled member by member, so that one missing from its list of fields shows.
CUVMethod EveryFieldChanged(Model iModel, const SMeasurementType& type)
{
    CUVMethod method(iModel, 1);
    vFromCbor(Changed(ToCbor(method.m_instr).toMap()), method.m_instr);
    method.m_instr.m_iMeasMode = type.iMeasMode;
    method.m_instr.m_iDataMode = YMode::Reflectance;
    method.m_instr.m_iReplicates = 4;
    method.m_instr.m_aMultiScan = {{600, 1, 2}};
    method.m_iOptionMode = type.iOptionMode;
    method.m_sOperator = "Zoë, \"lab\" 2";
    method.m_sAccessory = "123";
    method.m_bSolarPaintScan = method.m_bXYStageManual = true;
    method.m_sample = {"Tea", "hot\nand strong", "/data/tea", true, true, true, true, true, 2, 3, 4, 5};

    const SPeakSettings peak{IntegMethod::Romberg, 3, 0.2};
    method.m_quant = {QuantType::Ratio,
                      {260, 280.25, 320},
                      2.5,
                      301,
                      3,
                      peak,
                      302,
                      2,
                      4,
                      9,
                      CalibType::Third,
                      true,
                      true,
                      {1, 2, 3, 4},
                      {5, 6, 7},
                      RatioOperand::Minus,
                      "ppb",
                      1,
                      -1,
                      9,
                      true,
                      5,
                      2,
                      3,
                      {{"S1", "fresh", 0.1, true, 0.3}, {"S2"}}};
    method.m_process = {{{SMethodStep::Kind::Gaussian, 3, 2, 4, 3}, {SMethodStep::Kind::Derivative}}, peak, 5, 25, -3};
    method.m_monitor = {{-1, 3}, true, false, true, true, true};
    method.m_xyStage = {2, {{110, 120.5}, {130, 140}}};

    SSpecifiedValues wavelengths, times;
    wavelengths.m_entries.back() = {true, 20000};
    times.m_entries.front() = {true, 30};
    method.m_report = {true,
                       "QC",
                       true,
                       true,
                       {14, "Serif"},
                       {false, true, "top"},
                       {true, true, "bottom"},
                       false,
                       false,
                       false,
                       false,
                       false,
                       false,
                       false,
                       false,
                       true,
                       true,
                       DataListing::Specified,
                       XMode::Wavenumber,
                       {15000, 25000},
                       500,
                       wavelengths,
                       times,
                       false,
                       false,
                       false,
                       false,
                       true,
                       false,
                       true,
                       false,
                       true};

    method.m_color.m_viewing = {Illuminant::U2, Observer::TenDegrees};
    method.m_color.m_iHVCOption = HVCOption::Neutral;
    for (bool* pSwitch : {&method.m_color.m_bColorValues, &method.m_color.m_bDominantWL, &method.m_color.m_bHVC,
                          &method.m_color.m_bYellowIndex, &method.m_color.m_bWhiteness,
                          &method.m_color.m_bColorDifference, &method.m_color.m_bWhitePlate})
        *pSwitch = !*pSwitch;
    method.m_color.m_standard.m_values[{Illuminant::U4, Observer::TenDegrees}] = {1, 2, 3};
    method.m_color.m_correction = {true, 2, 3, 8};
    method.m_color.m_whitePlate.m_rows = {{400, 98.5}};
    method.m_dna = {DNAMethod::RNA,
                    1,
                    4,
                    {37,
                     261,
                     281,
                     true,
                     BackgroundMode::Value,
                     330,
                     0.1,
                     true,
                     2.1,
                     80,
                     120,
                     true,
                     {2, 3, 4},
                     true,
                     {5, 6, 7, 8},
                     {1, 2, 3, 4},
                     true,
                     "ACGU"},
                    {1, 2, 3, 550, 259, SDNAParam2::Unit::Nanomolar}};
    return method;
}

QByteArray Saved(const CUVMethod& method)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(method.bSaveMethodFile(buffer));
    return buffer.data();
}

bool bLoad(CUVMethod& method, const QByteArray& bytes)
{
    return method.bLoadMethodFile(CUVMethodFile(*CMemoryFile(bytes)));
}

void vForEachModelAndType(const std::function<void(Model, const SMeasurementType&)>& visit)
{
    for (const SModel& model : Spectrophotometers())
        for (const SMeasurementType& type : MeasurementTypes(model.iModel))
        {
            SCOPED_TRACE((model.sName + ", " + type.sName).toStdString());
            visit(model.iModel, type);
        }
}

} // namespace

TEST(Method, SurvivesTheFileAndTheSettingsWithEveryFieldChanged)
{
    vForEachModelAndType([](Model iModel, const SMeasurementType& type) {
        CUVMethod method = EveryFieldChanged(iModel, type);

        CUVMethod fromFile(iModel == Model::Q6300 ? Model::Q8800 : Model::Q6300);
        ASSERT_TRUE(bLoad(fromFile, Saved(method)));
        EXPECT_TRUE(fromFile == method);

        method.m_sFileName = "tea.UVM";
        method.vWriteToRegistry("USB/Test");
        CUVMethod fromSettings(iModel);
        ASSERT_TRUE(fromSettings.bReadFromRegistry("USB/Test"));
        EXPECT_TRUE(fromSettings == method);
    });
}

TEST(Method, EveryDefaultCanBeMeasured)
{
    vForEachModelAndType([](Model iModel, const SMeasurementType& type) {
        CUVMethod method(iModel);
        method.vSetMeasurementType(type);
        EXPECT_EQ(method.Check().value_or(SMethodFault()).sMessage, "");
        EXPECT_EQ(method.sGetMeasModeName(), type.sName);
    });
}

TEST(Method, SettingsOfAnotherModelOrNoneChangeNothing)
{
    CUVMethod stored(Model::Q8800);
    stored.m_sample.m_sName = "Tea";
    stored.m_sOperator = "Ann";
    stored.vWriteToRegistry("COM1");

    CUVMethod other(Model::Q2600);
    EXPECT_FALSE(other.bReadFromRegistry("COM1"));
    EXPECT_FALSE(other.bReadFromRegistry("COM2"));
    EXPECT_TRUE(other == CUVMethod(Model::Q2600));

    CUVMethod same(Model::Q8800);
    EXPECT_TRUE(same.bSampleNameReadFromRegistry("COM1"));
    EXPECT_EQ(same.m_sample.m_sName, "Tea");
    EXPECT_EQ(same.m_sOperator, "");
}

TEST(Method, AMutatedFileIsLoadedWholeOrNotAtAll)
{
    const CUVMethod before(Model::Q2600);
    int iLoaded = 0;
    const QByteArray bytes = Saved(EveryFieldChanged(Model::QH3550AD, MeasurementTypes(Model::QH3550AD).front()));
    vForEachMutation(bytes, 3000, [&](const QByteArray& mutant) {
        CUVMethod method = before;
        if (!bLoad(method, Resealed(mutant)))
        {
            ASSERT_TRUE(method == before);
            return;
        }
        ++iLoaded;
        method.Check();
        method.m_process.ProcessList();
        method.m_quant.Check(method.m_instr);
        ConditionRows(method.RunConditions().m_instr);
        ASSERT_TRUE(bLoad(method, Saved(method)));
    });
    EXPECT_GT(iLoaded, 100);
}

TEST(Method, AnImpossibleMethodNamesItsField)
{
    using enum MethodField;
    using Spoil = std::function<void(CUVMethod&, CMethodQuantParam&)>;
    const auto line = [](CMethodQuantParam& quant, std::vector<double> concentrations) {
        quant.m_iCalibType = CalibType::First;
        for (const double dConc : concentrations)
            quant.m_standards.push_back({.m_dConc = dConc});
    };
    const MeasMode wave = MeasMode::WavelengthScan, time = MeasMode::TimeScan, phot = MeasMode::Photometry;
    const std::tuple<MeasMode, std::optional<std::variant<Setting, MethodField>>, Spoil> cases[] = {
        {wave, Setting::EndWL, [](auto& m, auto&) { m.m_instr.m_dEndWL = 700; }},
        {phot, {}, [](auto& m, auto&) { m.m_instr.m_dEndWL = 700; }},
        {phot, Setting::EndWL,
         [](auto& m, auto& q) { m.m_instr.m_dEndWL = 700, q.m_iQuantType = QuantType::PeakArea; }},
        {phot, PeakApex, [](auto&, auto& q) { q.m_iQuantType = QuantType::PeakHeight, q.m_dPeakApex = 701; }},
        {phot, DerivativeWL, [](auto&, auto& q) { q.m_iQuantType = QuantType::Derivative, q.m_dDerivWL = 199; }},
        {phot, DerivativePoints, [](auto&, auto& q) { q.m_iQuantType = QuantType::Derivative, q.m_iDerivOrder = 4; }},
        {phot, Wavelengths, [](auto&, auto& q) { q.m_wavelengths = {5000}; }},
        {phot, Wavelengths,
         [](auto&, auto& q) {
             q.m_wavelengths = {300, 300};
         }},
        {phot, Wavelengths, [](auto&, auto& q) { q.m_iQuantType = QuantType::Ratio; }},
        {phot, Wavelengths,
         [&](auto&, auto& q) {
             line(q, {1, 2}), q.m_wavelengths = {300, 500, 400};
         }},
        {phot,
         {},
         [&](auto&, auto& q) {
             line(q, {1, 2}), q.m_wavelengths = {500, 400, 300};
         }},
        {phot, KFactors,
         [](auto&, auto& q) {
             q.m_iQuantType = QuantType::Ratio, q.m_wavelengths = {260, 280}, q.m_kFactors[1] = 0;
         }},
        {phot, Standards,
         [&](auto&, auto& q) {
             line(q, {1, 1});
         }},
        {phot, Standards, [&](auto&, auto& q) { line(q, {0}), q.m_bForceZero = true; }},
        {phot, {}, [&](auto&, auto& q) { line(q, {1}), q.m_bForceZero = true; }},
        {phot, Coefficients,
         [&](auto&, auto& q) {
             line(q, {}), q.m_bManualCalib = true, q.m_coefficients = {1, 0, 1};
         }},
        {phot, Coefficients,
         [&](auto&, auto& q) {
             line(q, {}), q.m_bManualCalib = true, q.m_coefficients = {0, 200000};
         }},
        {phot,
         {},
         [&](auto&, auto& q) {
             line(q, {}), q.m_bManualCalib = true, q.m_coefficients = {-100000, 100000, 0, 200000};
         }},
        {phot, ConcLimits,
         [&](auto&, auto& q) {
             line(q, {1, 2}), q.m_dLoLimit = 1001;
         }},
        {phot, StatisticsNum,
         [&](auto&, auto& q) {
             line(q, {1, 2}), q.m_bStatistics = true, q.m_iStatisticsNum = 1;
         }},
        {time, Steps, [](auto& m, auto&) { m.m_instr.m_iScanTime = 1, m.m_process.m_steps = {{.m_iPoints = 13}}; }},
        {time, Kinetics, [](auto& m, auto&) { m.m_process.m_iKineticStart = 60, m.m_process.m_iKineticEnd = 90; }},
        {wave, YRange,
         [](auto& m, auto&) {
             m.m_monitor.m_yRange = {1, 1};
         }},
        {wave, FilePath, [](auto& m, auto&) { m.m_sample.m_bAutoFile = true, m.m_sample.m_sFilePath = "/data/"; }},
        {wave, ReportTemplate, [](auto& m, auto&) { m.m_report.m_bReportTemplate = true; }},
    };
    for (int i = 0; const auto& [iMode, expected, spoil] : cases)
    {
        CUVMethod method(Model::Q8800);
        method.m_instr.m_iMeasMode = iMode;
        spoil(method, method.m_quant);
        const CMethodCheck fault = method.Check();
        EXPECT_EQ(fault ? std::optional(fault->field) : std::nullopt, expected) << "case " << i;
        ++i;
    }
}

TEST(Method, ItsStepsAreThoseOfTheProcessingLibrary)
{
    using enum SMethodStep::Kind;
    const CMethodProcessParam process{{{SavitzkyGolay, 9, 3, 2}, {Median, 5, 2, 4}, {Derivative, 11, 4, 1, 2}}};
    EXPECT_THAT(StoreSteps(process.ProcessList()).texts,
                ElementsAre("Savitsky-Golay Smoothed, 3, 9, 2", "Median Smoothed, 5, 4", "Derivative, 2, 4, 11"));
}

TEST(Method, TheConditionsOfARunComeBackButTheAttachedDeviceStays)
{
    CUVMethod measured(Model::Q4710);
    measured.m_instr.m_dStartWL = 650;
    measured.m_sOperator = "Ann";
    measured.m_report.m_bLandscape = true;
    measured.vSetSamplingDevice(SamplingDevice::Sipper);
    CDataDisplayOptions options;
    options.m_iAbsUnit = CDataDisplayOptions::AbsUnit::OpticalDensity;
    options.vSave();

    const CRunConditions run(measured.RunConditions().ToRunObj());
    EXPECT_TRUE(run == measured.RunConditions());
    EXPECT_EQ(run.m_instr.m_sAbsUnit, "O.D.");

    CUVMethod monitor(Model::Q4710, 1);
    monitor.m_sOperator = "Ben";
    monitor.vSetSamplingDevice(SamplingDevice::AutoSampler);
    monitor.vSetRunConditions(run);
    EXPECT_EQ(monitor.m_instr.m_dStartWL, 650);
    EXPECT_TRUE(monitor.m_report.m_bLandscape);
    EXPECT_EQ(monitor.m_sOperator, "Ben");
    EXPECT_EQ(monitor.m_instr.m_iInstType, 1);
    EXPECT_EQ(monitor.m_instr.m_iSamplingDevice, SamplingDevice::AutoSampler);
    EXPECT_TRUE(monitor.m_instr.m_bUseSampleTable);
}

TEST(Method, AnOlderScanKeepsItsLineAndConditions)
{
    const SOlderScan older{.dSpeedOrWavelength = 340, .pairs{0, 1, 30, 2, 60, 3}};
    const QByteArray bytes = OlderFile(LegacyLine::Q6900, LegacyKind::Time, older);
    const CScanDataObj scan = ToScanObj({*CMemoryFile(bytes), LegacyLine::Q6900, LegacyKind::Time});
    const CRunConditions run(scan.m_run);

    EXPECT_THAT(scan.m_y, ElementsAre(1, 2, 3));
    EXPECT_EQ(run.GetInstModelForSelectType(), "Q-6900/Q-2300");
    EXPECT_EQ(run.m_instr.m_iModel, Model::Q6901);
    EXPECT_EQ(run.m_instr.m_dTimeWL, 340);
    EXPECT_EQ(run.m_instr.m_iScanTime, 60);
    EXPECT_EQ(run.m_instr.dGetSampleInt(), 30);
}

TEST(Method, AnOlderRunStatesOnlyWhatItsFileRecords)
{
    using enum LegacyKind;
    const QStringList waveLabels{"Data Mode",         "Start Wavelength", "End Wavelength",  "Scan Speed",
                                 "Sampling Interval", "Slit Width",       "Other Parameters"};
    const QStringList timeLabels{"Data Mode",         "Scan Time",  "Wavelength",
                                 "Sampling Interval", "Slit Width", "Other Parameters"};
    const QStringList quantLabels{"Measurement Type", "Data Mode",  "Number of Wavelengths",
                                  "Wavelength 1",     "Slit Width", "Other Parameters"};
    // A width that no successor offers in its list.
    const SOlderHeader header{.dSlitWidth = 1.7};
    const auto Labels = [](const ConditionRowList& rows) {
        QStringList labels;
        for (const SConditionRow& row : rows)
            labels << row.sLabel;
        return labels;
    };

    for (const LegacyLine line : {LegacyLine::Q4700, LegacyLine::Q6900, LegacyLine::Q86X, LegacyLine::Q91})
    {
        const CMethodQuantParam quant;
        const auto rowsOf = [&](const CRunConditions& run, LegacyKind kind, ConditionsFor iReader) {
            return kind == Quantitation ? quant.ConditionRows(run.m_instr, iReader)
                                        : ConditionRows(run.m_instr, iReader);
        };
        std::vector<std::tuple<LegacyKind, CRunConditions, QStringList>> runs;
        for (const LegacyKind kind : {Wavelength, Time})
        {
            CMemoryFile file(OlderFile(line, kind, {.header = header}));
            // As a native file keeps it, too.
            const CRunConditions run(ToScanObj({*file, line, kind}).m_run);
            runs.emplace_back(kind, run, kind == Time ? timeLabels : waveLabels);
        }
        if (line != LegacyLine::Q91)
        {
            CMemoryFile file(OlderFile(line, SOlderQuant{.header = header}));
            runs.emplace_back(Quantitation, ToConditions(CLegacyQuantFile(*file, line)), quantLabels);
        }

        for (const auto& [kind, run, labels] : runs)
        {
            SCOPED_TRACE(QString("%1 %2").arg(int(line)).arg(int(kind)).toStdString());
            const ConditionRowList rows = rowsOf(run, kind, ConditionsFor::Report);
            EXPECT_EQ(Labels(rows), labels);
            EXPECT_EQ(rows[labels.indexOf("Slit Width")].sValue, "1.70 nm");
            EXPECT_EQ(rows.back().sValue, "Not recorded");
            EXPECT_EQ(Labels(rowsOf(run, kind, ConditionsFor::FilePage)), labels);
            EXPECT_TRUE(AccessoryRows(run.m_instr).empty());

            // A data system asks for its items by name: it is told of each that the file does not record it.
            QStringList recorded;
            for (const SConditionRow& row : rows)
                recorded << row.sKey;
            const ConditionRowList record = rowsOf(run, kind, ConditionsFor::Record);
            EXPECT_GT(record.size(), rows.size());
            for (const SConditionRow& row : record)
                EXPECT_EQ(row.sValue == "Not recorded", !recorded.contains(row.sKey)) << row.sKey.toStdString();
            EXPECT_FALSE(recorded.contains("PMTVoltage") || recorded.contains("D2Lamp"));
        }
    }
}

// The successors offer other speeds (no 400 on the Q-6901, no 500 on the Q-8500), and data may run either way and
// start at any time.
TEST(Method, AnOlderRunReportsItsFiguresAsItsFileRecordsThem)
{
    using enum LegacyKind;
    const struct
    {
        LegacyLine line;
        double dSpeed;
    } lines[] = {{LegacyLine::Q4700, 475}, {LegacyLine::Q6900, 400}, {LegacyLine::Q86X, 500}, {LegacyLine::Q91, 475}};
    const struct
    {
        LegacyKind kind;
        std::vector<double> pairs;
        std::vector<std::pair<QString, double>> figures; // by key
    } scans[] = {
        {Wavelength,
         {400, 0.1, 450, 0.2, 500, 0.3},
         {{"StartWavelength", 400}, {"EndWavelength", 500}, {"WaveScanSamplingIntervals", 50}}},
        {Wavelength,
         {500, 0.3, 450, 0.2, 400, 0.1},
         {{"StartWavelength", 500}, {"EndWavelength", 400}, {"WaveScanSamplingIntervals", 50}}},
        {Time, {30, 0.1, 60, 0.2, 90, 0.3}, {{"MeasurementTime", 60}, {"TimeScanSamplingIntervals", 30}}},
        {Time, {90, 0.3, 60, 0.2, 30, 0.1}, {{"MeasurementTime", 60}, {"TimeScanSamplingIntervals", 30}}},
    };
    const auto Figure = [](const ConditionRowList& rows, const QString& sKey) {
        const auto row = std::ranges::find(rows, sKey, &SConditionRow::sKey);
        return row == rows.end() ? QString("missing") : row->sValue;
    };

    for (const auto& [line, dSpeed] : lines)
        for (const auto& [kind, pairs, figures] : scans)
        {
            SCOPED_TRACE(QString("%1 %2 from %3").arg(int(line)).arg(int(kind)).arg(pairs[0]).toStdString());
            CMemoryFile file(OlderFile(line, kind, {.dSpeedOrWavelength = dSpeed, .pairs = pairs}));
            // As a native file keeps it.
            const CRunConditions run(ToScanObj({*file, line, kind}).m_run);
            for (const ConditionsFor iReader : {ConditionsFor::Report, ConditionsFor::FilePage, ConditionsFor::Record})
            {
                const ConditionRowList rows = ConditionRows(run.m_instr, iReader);
                for (const auto& [sKey, dFigure] : figures)
                    EXPECT_EQ(Figure(rows, sKey).section(' ', 0, 0).toDouble(), dFigure) << sKey.toStdString();
                const QString sSpeed = QString::number(dSpeed);
                if (kind == Wavelength)
                {
                    EXPECT_EQ(Figure(rows, "ScanSpeed"),
                              iReader == ConditionsFor::Record ? sSpeed : sSpeed + " nm/min");
                }
                else
                {
                    EXPECT_EQ(Figure(rows, "Wavelength").section(' ', 0, 0).toDouble(), dSpeed);
                }
            }
        }
}

TEST(ReportParam, ListsTheChosenPointsInTheScansDirection)
{
    const std::vector<double> falling{500.3, 500.2, 500.1, 500}, rising{0, 10, 20, 30};
    CMethodReportParam report;
    EXPECT_EQ(report.ListedValues(falling, false), falling);

    report.m_iDataListing = DataListing::Interval;
    report.m_listRange = {500.1, 600};
    report.m_dListInterval = 0.1;
    EXPECT_THAT(report.ListedValues(falling, false), testing::Pointwise(DoubleNear(1e-9), {500.3, 500.2, 500.1}));
    EXPECT_THAT(report.ListedValues(rising, true), testing::IsEmpty());

    report.m_iDataListing = DataListing::Specified;
    report.m_times.m_entries = {{{true, 25}, {false, 15}, {true, 31}, {true, 5}}};
    EXPECT_THAT(report.ListedValues(rising, true), ElementsAre(5, 25));
}

TEST(ReportParam, FollowsTheUnitOfTheAxis)
{
    CMethodReportParam report;
    report.m_listRange = {400, 500};
    report.m_wavelengths.m_entries[0] = {true, 656.28};

    report.vXAxisModeChange(XMode::Wavenumber, 0, {9091, 52632}, {14286, 50000}, 1);
    EXPECT_EQ(report.m_listRange, (CDoubleRange{20000, 25000}));
    EXPECT_EQ(report.m_dListInterval, 500);
    EXPECT_NEAR(report.m_wavelengths.m_entries[0].dValue, 15237.40, 0.01);

    report.vXAxisModeChange(XMode::Energy, 3, {1.1, 6.5}, {1.8, 6.2}, 0.001);
    report.vXAxisModeChange(XMode::Wavelength, 0, {190, 1100}, {200, 700}, 1);
    EXPECT_EQ(report.m_listRange, (CDoubleRange{400, 500}));
    EXPECT_EQ(report.m_wavelengths.m_entries[0].dValue, 656.28);
}

TEST(FileDialogPath, RemembersOneFolderOfEachKindWhileItExists)
{
    const QString sMethods = TempPath("methods");
    QDir().mkpath(sMethods);
    CFileDialogPath::vRemember(DialogKind::Method, sMethods + "/a.UVM");

    EXPECT_EQ(CFileDialogPath().sGetPath(DialogKind::Method, "/elsewhere/b.UVM"), sMethods + "/b.UVM");
    EXPECT_EQ(CFileDialogPath().sGetPath(DialogKind::Method, ".UVM"), sMethods + "/");
    EXPECT_EQ(CFileDialogPath().sGetPath(DialogKind::Data, "c"), sFolder(Folder::Data) + "/c");
    QDir().rmdir(sMethods);
    EXPECT_EQ(CFileDialogPath().sGetPath(DialogKind::Method, "c"), sFolder(Folder::Data) + "/c");
}

TEST(XYStage, KeepsSamplePositionsAndPoints)
{
    CXYStageParam::vSaveInifile(1, {12.5, 280});
    EXPECT_EQ(CXYStageParam::GetSamplefolder(1).samplePosition, (CDoublePt{12.5, 280}));
    EXPECT_EQ(CXYStageParam::GetSamplefolder(0).samplePosition, (CDoublePt{150, 150}));

    const CXYStageParam points{2, {{110, 120}}};
    points.vSaveCoordfile();
    CUVMethod method(Model::QH3550);
    method.vWriteToRegistry("COM1");
    ASSERT_TRUE(method.bReadFromRegistry("COM1"));
    EXPECT_TRUE(method.m_xyStage == points);
    EXPECT_EQ(method.m_instr.m_iSampleHolder, 2);
}

TEST(BuiltInMethods, AreInstalledProtectedAndWatched)
{
    CCalcDataLoader loader;
    loader.vLoad();
    EXPECT_FALSE(loader.bIsSolarPaintMethodError() || loader.bIsGLPMethodError());
    EXPECT_FALSE(CCalcDataLoader::SolarPaintMethod(Model::Q3800, 0));
    for (const Model iModel : {Model::Q3500, Model::QH3550})
        for (const int iSetting : {0, 1})
        {
            const CUVMethod method = CCalcDataLoader::SolarPaintMethod(iModel, iSetting).value();
            EXPECT_EQ(method.iGetModel(), iModel);
            EXPECT_TRUE(method.m_bSolarPaintScan);
            EXPECT_EQ(method.Check().value_or(SMethodFault()).sMessage, "");
        }

    const QString sFile = QDir(sSolarPaintMethodFolder()).entryInfoList({"*.UVM"}).first().filePath();
    QFile::link(sSolarPaintMethodFolder(), TempPath("link"));
    EXPECT_TRUE(bIsASolarPaintMethodFile(sFile));
    EXPECT_TRUE(bIsASolarPaintMethodFile(TempPath("link/new.UVM")));
    EXPECT_TRUE(bIsGLPMethodFile(sSolarPaintMethodFolder() + "/../GLP/new.UVM"));
    EXPECT_FALSE(bIsProtectedMethodFile(sSolarPaintMethodFolder() + "2/new.UVM"));

    vWriteFile(sFile, Bytes(sFile).chopped(1));
    loader.vLoad();
    EXPECT_TRUE(loader.bIsSolarPaintMethodError());
    EXPECT_FALSE(loader.bIsGLPMethodError());
}
