#include "framework/Fields.h"
#include "libs/device/Conditions.h"

#include <gmock/gmock.h>

#include <thread>

using namespace testing;

namespace
{

using Params = CUVInstrParameters;

QStringList Lines(const ConditionRowList& aRows)
{
    return sRowsAsText(aRows).replace(":\t", ": ").split('\n', Qt::SkipEmptyParts);
}

std::map<QString, QString> Items(const ConditionRowList& aRows)
{
    std::map<QString, QString> items;
    for (const SConditionRow& row : aRows)
        EXPECT_TRUE(items.emplace(row.sKey, row.sValue).second && !row.bIsHeading()) << qPrintable(row.sLabel);
    return items;
}

/// The codes of the models whose default run has that row.
std::vector<int> ModelsWith(const QString& sKey, const std::function<ConditionRowList(Params)>& rows)
{
    std::vector<int> aCodes;
    for (const SModel& model : Spectrophotometers())
    {
        if (std::ranges::count(rows(Params(model.iModel)), sKey, &SConditionRow::sKey) > 0)
            aCodes.push_back(static_cast<int>(model.iModel));
    }
    return aCodes;
}

} // namespace

TEST(Models, NamesLeadToCodesAndVariants)
{
    for (int iCode = 1; iCode <= 13; ++iCode)
        EXPECT_EQ(iModelFromName(ModelInfo(Model(iCode)).sName.toUpper()), Model(iCode));
    EXPECT_EQ(GetInstModelForSelectType(Model::Q4710, 3), "Q-7610 Spectrophotometer");
    EXPECT_EQ(GetInstModelForSelectType(Model::Q6300, 1), "Q-6300 Spectrophotometer");
    EXPECT_EQ(GetInstModelForSelectType("Q-6901 Spectrophotometer", 1), "Q-2301 Spectrophotometer");
    EXPECT_EQ(GetInstModelForSelectType("Q-4700/Q-7600", 1), "Q-4700/Q-7600");
    EXPECT_EQ(ModelInfo(Model(99)).iModel, Model::None);
    EXPECT_EQ(Params(Model::RT900), CQ4700InstrParameters());
}

TEST(Models, EachCapabilityBelongsToTheModelsThatHaveIt)
{
    const std::pair<Feature, std::vector<int>> cases[] = {
        {Feature::FoundOnSerialPort, {2, 3, 6, 7, 8, 9, 10, 12, 13}},
        {Feature::BlankCell, {3}},
        {Feature::XenonLamp, {3}},
        {Feature::NoGLPLog, {3}},
        {Feature::LampAgesInStatus, {8}},
        {Feature::SlitReduction, {9, 10, 12}},
        {Feature::SolarGlass, {9, 10, 12}},
        {Feature::SolarPaint, {10, 12}},
    };
    const auto Codes = [](const std::function<bool(const SModel&)>& bHas) {
        std::vector<int> aCodes;
        for (const SModel& model : Spectrophotometers())
            if (bHas(model))
                aCodes.push_back(static_cast<int>(model.iModel));
        return aCodes;
    };
    for (const auto& [iFeature, aCodes] : cases)
        EXPECT_EQ(Codes([=](const SModel& model) { return model.bHas(iFeature); }), aCodes)
            << static_cast<int>(iFeature);
    EXPECT_THAT(Codes([](const SModel& model) { return model.iBaudRate == 4800; }), ElementsAre(4, 7, 9));
    EXPECT_THAT(Codes([](const SModel& model) { return model.iSlitDecimals == 2; }), ElementsAre(9, 10, 11, 12, 13));
    EXPECT_THAT(Codes([](const SModel& model) { return model.iJapanOnlyTypes > 0; }), ElementsAre(7));
    EXPECT_EQ(ModelInfo(Model::Q4710).iJapanOnlyTypes, 2);

    const std::pair<Model, QString> families[] = {
        {Model::Q6300, "Q-6300"},      {Model::Q4710, "Q-4710/7610"}, {Model::Q8800, "Q-8800/8800H"},
        {Model::Q6901, "Q-6901/2301"}, {Model::QH3550, "QH3550"},     {Model::QH3550AD, "QH3550AD+"},
    };
    for (const auto& [iModel, sFamily] : families)
        EXPECT_EQ(ModelInfo(iModel).sFamily(), sFamily);
}

TEST(Models, TheCodeAboveTheHighestIsFreeWhateverTheOrderOfAddedRows)
{
    const auto iCode = [](int iAbove) { return static_cast<Model>(static_cast<int>(iHighestModelCode()) + iAbove); };
    for (const SModel& model : Spectrophotometers())
        EXPECT_LT(model.iModel, iCode(1));
    EXPECT_GE(iHighestModelCode(), Model::RT900);

    // The higher row is added first, so the last row is not the highest.
    const Model iHigher = iCode(2);
    SModel model = ModelInfo(Model::Q6400);
    model.iModel = iHigher;
    const CAddedModel higher(model);
    model.iModel = iCode(-1);
    const CAddedModel lower(model);
    EXPECT_EQ(iHighestModelCode(), iHigher);
    EXPECT_EQ(ModelInfo(iCode(1)).iModel, Model::None);
}

// A simulated instrument, a link or a worker goes on reading the table while a test adds and removes a row, and may
// hold a row that it looked up before the row was gone.
TEST(Models, EveryReaderSeesTheTableWholeWhileARowComesAndGoesOnAnotherThread)
{
    const Model iHighest = iHighestModelCode();
    const Model iFree = static_cast<Model>(static_cast<int>(iHighest) + 2);
    const qsizetype iBuiltIn = std::ssize(Spectrophotometers());
    const Model iLastBuiltIn = Spectrophotometers().back().iModel;
    SModel model = ModelInfo(Model::Q6400);
    model.iModel = static_cast<Model>(static_cast<int>(iHighest) + 1);
    model.sName = "Q-1500 Spectrophotometer";
    model.aTypeNames.clear();
    model.aFeatures = {Feature::SixCell};
    const Model iAdded = model.iModel;
    // Each answers true when what it reads is the table with the row or the table without it.
    const std::pair<const char*, std::function<bool()>> readers[] = {
        {"Spectrophotometers",
         [&] {
             const auto rows = Spectrophotometers();
             return std::ssize(rows) == iBuiltIn ? rows.back().iModel == iLastBuiltIn
                                                 : std::ssize(rows) == iBuiltIn + 1 && rows.back().sName == model.sName;
         }},
        {"ModelInfo",
         [&] {
             const SModel& row = ModelInfo(iAdded);
             return (row.iModel == Model::None ? row.sName.isEmpty() : row.sName == model.sName) &&
                    ModelInfo(Model::Q6400).iModel == Model::Q6400;
         }},
        {"bIsSpectrophotometer", [&] { return bIsSpectrophotometer(Model::QH3550AD) && !bIsSpectrophotometer(iFree); }},
        {"bModelHas",
         [&] { return !bModelHas(iAdded, Feature::BlankCell) && bModelHas(Model::QH3550AD, Feature::Usb); }},
        {"iHighestModelCode",
         [&] {
             return bIsOneOf(iHighestModelCode(), {iHighest, iAdded});
         }},
        {"iModelFromName",
         [&] {
             return bIsOneOf(iModelFromName("q-1500 spectrophotometer"), {Model::None, iAdded});
         }},
        {"GetInstModelForSelectType",
         [&] {
             return QStringList{"other", model.sName}.contains(GetInstModelForSelectType(iAdded, 0, "other"));
         }},
    };
    std::map<std::string, int> torn;
    std::atomic<int> iRounds = 0;
    {
        const std::jthread reader([&](std::stop_token stop) {
            for (; !stop.stop_requested(); ++iRounds)
                for (const auto& [pName, bWhole] : readers)
                    torn[pName] += !bWhole();
        });
        const SModel* pHeld = nullptr;
        for (int i = 0; i < 300 || iRounds < 100; ++i)
        {
            const CAddedModel added(model);
            pHeld = &ModelInfo(iAdded);
        }
        EXPECT_EQ(pHeld->sName, model.sName) << "a row looked up stays as it was once it is gone";
    }
    for (const auto& [pName, bWhole] : readers)
        EXPECT_EQ(torn[pName], 0) << pName;
    EXPECT_FALSE(bIsSpectrophotometer(iAdded));
    EXPECT_EQ(iHighestModelCode(), iHighest);
}

TEST(Parameters, EveryModelsDefaultsCanBeMeasuredAndStored)
{
    for (const SModel& model : Spectrophotometers())
    {
        for (const MeasMode iMode : {MeasMode::WavelengthScan, MeasMode::TimeScan, MeasMode::Photometry})
        {
            Params params(model.iModel);
            params.m_iMeasMode = iMode;
            EXPECT_EQ(params.Check().value_or(SSettingFault{}).sMessage, "");
            Params loaded(Model::Q3800);
            vFromCbor(ToCbor(params), loaded);
            EXPECT_EQ(loaded, params);
        }
    }
}

TEST(Parameters, CheckNamesTheSettingAtFault)
{
    const auto cellByCell = [](Params& p) {
        p.m_iMeasMode = MeasMode::TimeScan;
        p.m_iSamplingDevice = SamplingDevice::SixCell;
        p.m_multiCell.m_bTimeScan = true;
    };
    const std::tuple<Model, std::function<void(Params&)>, std::optional<Setting>> aCases[] = {
        {Model::Q8800, [](Params& p) { p.m_dStartWL = 900.01; }, Setting::StartWL},
        {Model::Q9100, [](Params& p) { p.m_dStartWL = 1100; }, std::nullopt},
        {Model::Q8800, [](Params& p) { p.m_dEndWL = 700; }, Setting::EndWL},
        {Model::Q8800, [](Params& p) { p.m_dEndWL = std::nan(""); }, Setting::EndWL},
        {Model::Q8800, [](Params& p) { p.m_dEndWL = 699.6; }, Setting::SampleInt},
        {Model::Q8800, [](Params& p) { p.m_dSampleInt = 0.01; }, Setting::SampleInt},
        {Model::Q8800, [](Params& p) { p.m_iSlit = 6; }, Setting::Slit},
        {Model::Q8800, [](Params& p) { p.m_dZeroWL = p.m_dNirSlitWidth = p.m_dTimeWL = -1; }, std::nullopt},
        {Model::Q8800, [](Params& p) { p.m_bZeroInst = true, p.m_dZeroWL = 0; }, Setting::ZeroWL},
        {Model::Q6300, [](Params& p) { p.m_iBaseline = 1; }, Setting::Baseline},
        {Model::QH3550, [](Params& p) { p.m_iBaseline = 4; }, std::nullopt},
        {Model::QH3550, [](Params& p) { p.m_iBaseline = 4, p.m_iPbsZero = 1; }, Setting::Baseline},
        {Model::Q8800, [](Params& p) { p.m_iSamplingDevice = SamplingDevice::AutoSampler; }, Setting::SamplingDevice},
        {Model::Q9100, [](Params& p) { p.m_iSamplingDevice = SamplingDevice::AutoSampler, p.m_rt900.m_dVolume = 2501; },
         Setting::SamplingDevice},
        {Model::Q8800, cellByCell, Setting::TimeInterval},
        {Model::Q8800, [&](Params& p) { cellByCell(p), p.vCalculateNumberOfSamples(); }, std::nullopt},
        {Model::QH3550AD,
         [](Params& p) {
             p.m_bMultiScan = true, p.m_aMultiScan = {{400}, {500}};
         },
         Setting::MultiScan},
    };
    for (int iCase = 0; const auto& [iModel, change, iExpected] : aCases)
    {
        Params params(iModel);
        change(params);
        const std::optional<SSettingFault> fault = params.Check();
        EXPECT_EQ(fault ? std::optional(fault->iSetting) : std::nullopt, iExpected) << "case " << iCase++;
    }
}

TEST(Parameters, TheAutomaticIntervalNeverGivesTooManyPoints)
{
    for (const SModel& model : Spectrophotometers())
    {
        Params params(model.iModel);
        params.m_dStartWL = params.dGetMaxWL();
        params.m_dEndWL = params.dGetMinWL();
        for (params.m_iScanSpeed = 0; params.m_iScanSpeed < std::ssize(model.aScanSpeeds); ++params.m_iScanSpeed)
        {
            params.vCalculateNumberOfSamples();
            EXPECT_FALSE(params.Check());
        }
    }

    CQ8800InstrParameters params;
    params.m_bAutoInterval = false;
    params.m_dStartWL = 200.7;
    params.m_dSampleInt = 0.1;
    params.vCalculateNumberOfSamples();
    EXPECT_EQ(params.iGetNumberOfSamples(), 8) << "0.7 / 0.1 falls just short of 7";
}

TEST(Parameters, SpeedsFollowTheWavelength)
{
    CQ3550XInstrParameters params;
    EXPECT_EQ(params.dGetScanSpeedAt(850), 2400);
    EXPECT_EQ(params.dGetScanSpeedAt(851), 3000);
    params.m_bMultiScan = true;
    params.m_aMultiScan = {{600, 0, 1}, {400, 1, 2}};
    EXPECT_THAT((std::array{params.dGetScanSpeedAt(601), params.dGetScanSpeedAt(600), params.dGetScanSpeedAt(300)}),
                ElementsAre(2400, 3, 15));
    EXPECT_THAT(MultiScanTable(params),
                ElementsAre(_, ElementsAre("600.00", "3", "1/10"), ElementsAre("400.00", "15", "1/100")));
}

TEST(Parameters, RatiosBecomeValuesOfTheDataMode)
{
    CQ8800InstrParameters params;
    EXPECT_DOUBLE_EQ(params.dToDataMode(0.01), 2);
    EXPECT_EQ(params.dToDataMode(-1e-6), 10);
    params.m_dPathLength = 5;
    EXPECT_DOUBLE_EQ(params.dToDataMode(0.01), 2);
    params.m_bPathCorrect = true;
    EXPECT_DOUBLE_EQ(params.dToDataMode(0.01), 4);
    params.m_iDataMode = YMode::Transmittance;
    EXPECT_DOUBLE_EQ(params.dToDataMode(0.01), 1);
}

TEST(Conditions, EachModelHasItsOwnRows)
{
    const auto scan = [](Params p) { return ConditionRows(p, ConditionsFor::Record); };
    const auto fixed = [](Params p) { return ConditionRows(p, SPhotometryConditions{.aWavelengths = {500}}); };
    EXPECT_THAT(ModelsWith("PMTVoltage", scan), ElementsAre(7, 8, 9, 10, 11, 12, 13));
    EXPECT_THAT(ModelsWith("SlitMode", scan), ElementsAre(9, 10, 12, 13));
    EXPECT_THAT(ModelsWith("Pbs", scan), ElementsAre(9, 10, 12, 13));
    EXPECT_THAT(ModelsWith("Attenuate", scan), ElementsAre(10, 12, 13));
    EXPECT_THAT(ModelsWith("NirScanSpeed", scan), ElementsAre(10, 12, 13));
    EXPECT_THAT(ModelsWith("NirLampMode", scan), ElementsAre(10, 12));
    EXPECT_THAT(ModelsWith("DataInterval", scan), ElementsAre(3));
    EXPECT_THAT(ModelsWith("WaveScanSamplingMode", scan), ElementsAre(11));
    EXPECT_THAT(ModelsWith("SwitchWavelength", scan), AllOf(SizeIs(Spectrophotometers().size() - 1), Not(Contains(3))));
    EXPECT_THAT(ModelsWith("WaveScanSmoothing", scan),
                AllOf(SizeIs(Spectrophotometers().size() - 1), Not(Contains(1))));
    EXPECT_THAT(ModelsWith("PathLength", scan), AllOf(SizeIs(Spectrophotometers().size() - 1), Not(Contains(11))));
    EXPECT_THAT(ModelsWith("BaselineMode", fixed), ElementsAre(1, 4, 5, 7, 9, 10, 11, 12, 13));
    EXPECT_THAT(ModelsWith("AutoZeroBeforeEachRun", fixed), ElementsAre(7, 9, 10, 12, 13));
    EXPECT_THAT(ModelsWith("IntegrationTime", fixed), ElementsAre(8));
    EXPECT_THAT(ModelsWith("WaveScanSmoothing", fixed), IsEmpty());
}

TEST(Conditions, APrintedPhotometryByScanning)
{
    CQ3550InstrParameters params;
    params.m_bZeroInst = true;
    params.m_bAutoPMT = false;
    EXPECT_THAT(Lines(ConditionRows(params, SPhotometryConditions{.bScans = true})),
                ElementsAre("Data Mode: Abs", "Start Wavelength: 700.00 nm", "End Wavelength: 200.00 nm",
                            "Scan Speed: 2400 nm/min", "Sampling Interval: 0.5000 nm", "Delay: 0 s",
                            "Auto Zero before each run: On", "Wavelength of Auto Zero before each run: 500.00 nm",
                            "Slit Width: 2.00 nm", "PMT Voltage: 400 V", "Lamp Change Mode: Auto",
                            "Lamp Change Wavelength: 340.00 nm", "Baseline Correction: System", "High Resolution: Off",
                            "D2 Lamp: On", "WI Lamp: On", "R/S Reverse: Off", "Attenuator: None",
                            "Detector Zero Correction: Off", "--- NIR ---", "Scan Speed: 3000 nm/min",
                            "Slit: Auto change", "PbS Gain: 2", "Detector change correct: Off",
                            "Detector change Wavelength: 850.0 nm", "Light control: Fixed", "--------------",
                            "Path Length: 10.0 mm"));
    params.m_iRevision = 2;
    EXPECT_THAT(Lines(ConditionRows(params)), Not(Contains("Detector Zero Correction: Off")));
}

TEST(Conditions, TheFilePageOfATimeScan)
{
    CQ4700InstrParameters params;
    params.m_iScanSpeed = 0;
    EXPECT_THAT(Lines(ConditionRows(params)), Contains("Scan Speed: Auto"));

    params.m_iMeasMode = MeasMode::TimeScan;
    params.m_bZeroInst = true;
    params.m_iLampChange = Params::kD2LampOnly;
    EXPECT_THAT(Lines(ConditionRows(params, ConditionsFor::FilePage)),
                ElementsAre("Data Mode: Abs", "Scan Time: 60 s", "Wavelength: 500.00 nm", "Sampling Interval: 0.1 s",
                            "Delay: 0 s", "Auto Zero before each run: On", "Slit Width: 2.0 nm", "PMT Voltage: Auto",
                            "Lamp Change Mode: D2 lamp only", "Baseline Correction: System", "High Resolution: Off",
                            "D2 Lamp: On", "WI Lamp: On"));
}

TEST(Conditions, RecordsHaveBareValuesUnderItemNames)
{
    CQ3800InstrParameters vacuum;
    vacuum.m_bAutoPMT = false;
    vacuum.m_bSeparatePMT = true;
    vacuum.m_iPMTVoltageR = 350;
    vacuum.m_dInstrumentPressure = 0.0025;
    EXPECT_THAT(
        Items(ConditionRows(vacuum, ConditionsFor::Record)),
        AllOf(IsSupersetOf({Pair("PMTVoltageS", "400"), Pair("PMTVoltageR", "350"),
                            Pair("SwitchWavelength", "160.00-170.00"), Pair("WaveScanSamplingIntervals", "0.50"),
                            Pair("VacuumInstrumentCompartment", "2.5e-003"), Pair("VacuumSampleCompartment", "*****")}),
              Not(Contains(Key("PMTVoltage")))));

    CQ3550XInstrParameters wide;
    wide.m_iAttenuator = 1;
    EXPECT_EQ(Items(ConditionRows(wide, ConditionsFor::Record))["Attenuate"], "'1/10");
    wide.m_bMultiScan = true;
    EXPECT_THAT(
        Items(ConditionRows(wide, ConditionsFor::Record)),
        IsSupersetOf({Pair("MultiScan", "On"), Pair("Attenuate", "Multi-scan"), Pair("ScanSpeed", "Multi-scan")}));
}

TEST(Conditions, Accessories)
{
    CQ2600InstrParameters params;
    EXPECT_THAT(AccessoryRows(params), IsEmpty());
    EXPECT_EQ(params.sOptionText("Holder"), "Holder");

    params.m_iSamplingDevice = SamplingDevice::SixCell;
    EXPECT_EQ(params.sOptionText("Holder"), "6 Cell Holder (Auto)");
    params.m_multiCell.m_iCellType = CMultiCellParam::CellType::Thermostatted;
    EXPECT_THAT(Lines(AccessoryRows(params)), ElementsAre("Cell", "Temperature: 25.0 C"));

    params.m_iSamplingDevice = SamplingDevice::Sipper;
    EXPECT_THAT(Lines(AccessoryRows(params)),
                ElementsAre("Sipper", "Sipping time: 2.0 s", "Wait time: 1.0 s", "Air purge time: 0.0 s"));
    params.m_sipper.m_iTemperature = 3;
    EXPECT_THAT(Lines(AccessoryRows(params)), Contains("Temperature: 37.0 C"));
    EXPECT_EQ(Items(AccessoryRows(params, ConditionsFor::Record))["Temperature"], "37");

    params.m_iSamplingDevice = SamplingDevice::AutoSampler;
    params.m_rt900.m_bStandardSyringe = false;
    EXPECT_THAT(Lines(AccessoryRows(params)),
                ElementsAre("RT-900", "Syringe capacity: 500 ul", "Syringe speed: Medium", "First vial: 1",
                            "Volume: 1000 ul", "Cycle time: 0 min", "Number of needle washings: 1",
                            "Number of injection port washings: 1"));
}
