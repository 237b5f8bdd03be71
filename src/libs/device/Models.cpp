#include "libs/device/Models.h"

#include "libs/device/Strings.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <limits>
#include <mutex>

namespace
{

using enum Feature;
using Speeds = std::vector<double>;

constexpr int kFast = 38400;
constexpr int kSlow = 4800;

std::vector<SModel> MakeSpectrophotometers()
{
    const CDoubleRange routine{190, 1100};
    const CDoubleRange research{190, 900};
    const CDoubleRange wide{185, 3300};
    const CDoubleRange variableSlit{0.01, 8};
    const std::vector<double> slits{0.1, 0.5, 1, 2, 4, 5};
    const Speeds routineSpeeds{10, 100, 200, 400, 800, 1200, 2400, 3600};
    const Speeds researchSpeeds{3, 15, 30, 60, 120, 300, 600, 1200, 2400};
    const Speeds speedsWithAuto{0, 3, 15, 30, 60, 120, 300, 600, 1200, 2400};

    return {
        {.iModel = Model::Q6300,
         .sName = IDS_MODEL_Q6300,
         .sSettingsKey = "Q6300",
         .sStartupFileKey = "Startup Q63 File",
         .iBaudRate = kFast,
         .wavelengths = routine,
         .slitWidths = {4, 4},
         .aScanSpeeds = routineSpeeds,
         .aFeatures = {Sipper, SixCell, XYStage, AttenuatorScan, FixedSignalLevel}},
        {.iModel = Model::Q6400,
         .sName = IDS_MODEL_Q6400,
         .sNewMethodEntry = IDS_NEW_Q6400_METHOD,
         .iNewMethodPlace = 1,
         .sSettingsKey = "Q6400",
         .sStartupFileKey = "Startup Q64 File",
         .iBaudRate = kFast,
         .wavelengths = routine,
         .slitWidths = {4, 4},
         .aScanSpeeds = routineSpeeds,
         .aFeatures = {OwnZero, Sipper, SixCell, XYStage, FoundOnSerialPort, FixedSignalLevel}},
        {.iModel = Model::Q2600,
         .sName = IDS_MODEL_Q2600,
         .sNewMethodEntry = IDS_NEW_Q2600_METHOD,
         .iNewMethodPlace = 9,
         .sSettingsKey = "Q2600",
         .sStartupFileKey = "Startup Q26 File",
         .iBaudRate = kFast,
         .wavelengths = routine,
         .slitWidths = {1, 1},
         .aScanSpeeds = {10, 40, 100, 200, 400, 800, 1200, 2400, 4800, 6000},
         .aFeatures = {Usb, XenonLamp, OwnZero, OwnSerialNumber, Sipper, SixCell, CellMove, MonitorMeasurement,
                       FoundOnSerialPort, BlankCell, NoGLPLog}},
        {.iModel = Model::Q5210,
         .sName = IDS_MODEL_Q5210,
         .sSettingsKey = "Q5200",
         .sStartupFileKey = "Startup Qb File",
         .iBaudRate = kSlow,
         .wavelengths = routine,
         .slitWidths = {2, 2},
         .aSlitWidths = {2},
         .aScanSpeeds = routineSpeeds,
         .aFeatures = {SlitList, UserBaselines, Sipper, SixCell, XYStage, AttenuatorScan, FixedSignalLevel}},
        {.iModel = Model::Q8500,
         .sName = IDS_MODEL_Q8500,
         .aTypeNames = {IDS_MODEL_Q8500, IDS_MODEL_Q8510},
         .sSettingsKey = "Q8500",
         .sStartupFileKey = "Startup Q85 File",
         .iBaudRate = kFast,
         .wavelengths = routine,
         .slitWidths = {1.5, 1.5},
         .aScanSpeeds = routineSpeeds,
         .aFeatures = {UserBaselines, Sipper, SixCell, XYStage, AttenuatorScan, FixedSignalLevel}},
        {.iModel = Model::Q9100,
         .sName = IDS_MODEL_Q9100,
         .aTypeNames = {IDS_MODEL_Q9100, IDS_MODEL_Q9110},
         .sNewMethodEntry = IDS_NEW_Q9100_METHOD,
         .iNewMethodPlace = 2,
         .sSettingsKey = "Q9100",
         .sStartupFileKey = "Startup Q91 File",
         .iBaudRate = kFast,
         .wavelengths = routine,
         .slitWidths = {1.5, 1.5},
         .aScanSpeeds = routineSpeeds,
         .aFeatures = {UserBaselines, OwnZero, AutoSampler, Sipper, SixCell, XYStage, FoundOnSerialPort, JPChecks,
                       FixedSignalLevel}},
        {.iModel = Model::Q4710,
         .sName = IDS_MODEL_Q4710,
         .aTypeNames = {IDS_MODEL_Q4710_TYPE_0, IDS_MODEL_Q4710_TYPE_1, IDS_MODEL_Q4710_TYPE_2, IDS_MODEL_Q4710_TYPE_3},
         .iJapanOnlyTypes = 2,
         .sFamilyName = "Q-4710/7610",
         .sNewMethodEntry = IDS_NEW_Q4710_METHOD,
         .iNewMethodPlace = 3,
         .sSettingsKey = "Q4700",
         .sStartupFileKey = "Startup Qc File",
         .iBaudRate = kSlow,
         .wavelengths = research,
         .iWavelengthDecimals = 2,
         .slitWidths = {0.1, 5},
         .aSlitWidths = slits,
         .aScanSpeeds = speedsWithAuto,
         .aFeatures = {SlitList, Photomultiplier, UserBaselines, AutoSpeed, AutoSampler, Sipper, SixCell, TwelveCell,
                       XYStage, FoundOnSerialPort, JPChecks}},
        {.iModel = Model::Q8800,
         .sName = IDS_MODEL_Q8800,
         .aTypeNames = {IDS_MODEL_Q8800, IDS_MODEL_Q8800H},
         .sFamilyName = "Q-8800/8800H",
         .sNewMethodEntry = IDS_NEW_Q8800_METHOD,
         .iNewMethodPlace = 5,
         .sSettingsKey = "Q8800",
         .sStartupFileKey = "Startup Q88 File",
         .iBaudRate = kFast,
         .wavelengths = research,
         .iWavelengthDecimals = 2,
         .slitWidths = {0.1, 5},
         .aSlitWidths = slits,
         .aScanSpeeds = {1.5, 3, 15, 30, 60, 120, 300, 600, 1200, 1800, 2400, 3000},
         .aFeatures = {Usb, SlitList, Photomultiplier, Reversible, UserBaselines, OwnZero, LampMinutes, OwnSerialNumber,
                       Sipper, SixCell, XYStage, FoundOnSerialPort, LampAgesInStatus, JPChecks}},
        {.iModel = Model::Q6901,
         .sName = IDS_MODEL_Q6901,
         .aTypeNames = {IDS_MODEL_Q6901_TYPE_0, IDS_MODEL_Q6901_TYPE_1},
         .sFamilyName = "Q-6901/2301",
         .sNewMethodEntry = IDS_NEW_Q6901_METHOD,
         .iNewMethodPlace = 4,
         .sSettingsKey = "Q6900",
         .sStartupFileKey = "Startup Qd File",
         .iBaudRate = kSlow,
         .wavelengths = {185, 3200},
         .iWavelengthDecimals = 2,
         .slitWidths = variableSlit,
         .iSlitDecimals = 2,
         .aScanSpeeds = speedsWithAuto,
         .aFeatures = {Photomultiplier, NearInfrared, UserBaselines, AutoSpeed, AutoSampler, Sipper, SixCell, XYStage,
                       FoundOnSerialPort, JPChecks, SlitReduction, SolarGlass}},
        {.iModel = Model::Q3500,
         .sName = IDS_MODEL_Q3500,
         .sNewMethodEntry = IDS_NEW_Q3500_METHOD,
         .iNewMethodPlace = 6,
         .sSettingsKey = "Q3500",
         .sStartupFileKey = "Startup Q35 File",
         .iBaudRate = kFast,
         .wavelengths = wide,
         .iWavelengthDecimals = 2,
         .slitWidths = variableSlit,
         .iSlitDecimals = 2,
         .aScanSpeeds = researchSpeeds,
         .aFeatures = {Photomultiplier, NearInfrared, Attenuator, LightControl, Reversible, UserBaselines, XYStage,
                       AttenuatorScan, FoundOnSerialPort, JPChecks, SlitReduction, SolarGlass, SolarPaint}},
        {.iModel = Model::Q3800,
         .sName = "Q-3800 Spectrophotometer",
         .sSettingsKey = "Q1700",
         .sStartupFileKey = "Startup Q38 File",
         .iBaudRate = kFast,
         .wavelengths = {120, 380},
         .iWavelengthDecimals = 2,
         .slitWidths = {0.1, 5},
         .iSlitDecimals = 2,
         .aScanSpeeds = {3, 15, 30, 60, 120, 300, 600, 1200},
         .aFeatures = {Photomultiplier, Vacuum, Reversible, UserBaselines, XYStage, AttenuatorScan}},
        {.iModel = Model::QH3550,
         .sName = IDS_MODEL_QH3550,
         .aTypeNames = {IDS_MODEL_QH3550, IDS_MODEL_QH3550_ADVANCED},
         .sNewMethodEntry = IDS_NEW_QH3550_METHOD,
         .iNewMethodPlace = 7,
         .sSettingsKey = "Q3550",
         .sStartupFileKey = "Startup Q3550 File",
         .iBaudRate = kFast,
         .wavelengths = wide,
         .iWavelengthDecimals = 2,
         .slitWidths = variableSlit,
         .iSlitDecimals = 2,
         .aScanSpeeds = researchSpeeds,
         .iPbsZeroRevision = 3,
         .aFeatures = {Usb, Photomultiplier, NearInfrared, Attenuator, LightControl, Reversible, UserBaselines,
                       LampMinutes, XYStage, AttenuatorScan, FoundOnSerialPort, JPChecks, SlitReduction, SolarGlass,
                       SolarPaint}},
        {.iModel = Model::QH3550AD,
         .sName = "QH3550AD+ Spectrophotometer",
         .sNewMethodEntry = IDS_NEW_QH3550AD_METHOD,
         .iNewMethodPlace = 8,
         .sSettingsKey = "QH3550AD+",
         .sStartupFileKey = "Startup QH3550AD+ File",
         .iBaudRate = kFast,
         .wavelengths = wide,
         .iWavelengthDecimals = 2,
         .slitWidths = variableSlit,
         .iSlitDecimals = 2,
         .aScanSpeeds = researchSpeeds,
         .iPbsZeroRevision = 0,
         .aFeatures = {Usb, Photomultiplier, NearInfrared, Attenuator, Reversible, UserBaselines, LampMinutes, XYStage,
                       FoundOnSerialPort, JPChecks}},
    };
}

/// The rows of the spectrophotometers. Any thread reads them without a lock while a test adds or removes a row: a
/// change publishes a new state of the table and keeps every earlier one, so a row once looked up stays as it was.
class CModelTable
{
public:
    std::span<const SModel> Rows() const { return *m_pCurrent.load(std::memory_order_acquire); }

    void vChange(const auto& change)
    {
        const std::lock_guard lock(m_changing);
        const std::span<const SModel> current = Rows();
        std::vector<SModel> rows(current.begin(), current.end());
        change(rows);
        m_pCurrent.store(&m_states.emplace_back(std::move(rows)), std::memory_order_release);
    }

private:
    std::mutex m_changing;
    std::deque<std::vector<SModel>> m_states{MakeSpectrophotometers()};
    std::atomic<const std::vector<SModel>*> m_pCurrent = &m_states.front();
};

CModelTable& Table()
{
    static CModelTable table;
    return table;
}

const SModel* pFindRow(std::span<const SModel> rows, Model iModel)
{
    const auto found = std::ranges::find(rows, iModel, &SModel::iModel);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

bool SModel::bHas(Feature iFeature) const
{
    return std::ranges::find(aFeatures, iFeature) != aFeatures.end();
}

QString SModel::sFamily() const
{
    return sFamilyName.isEmpty() ? sName.section(' ', 0, 0) : sFamilyName;
}

std::span<const SModel> Spectrophotometers()
{
    return Table().Rows();
}

const SModel& ModelInfo(Model iModel)
{
    static const SModel none;
    static const SModel autoSampler{.iModel = Model::RT900, .sName = "RT-900", .iBaudRate = kFast};
    if (iModel == Model::RT900)
        return autoSampler;
    const SModel* pRow = pFindRow(Spectrophotometers(), iModel);
    return pRow ? *pRow : none;
}

bool bIsSpectrophotometer(Model iModel)
{
    return pFindRow(Spectrophotometers(), iModel) != nullptr;
}

Model iHighestModelCode()
{
    return std::max(Model::RT900, std::ranges::max_element(Spectrophotometers(), {}, &SModel::iModel)->iModel);
}

CAddedModel::CAddedModel(SModel model) : m_iModel(model.iModel)
{
    Q_ASSERT(!bIsSpectrophotometer(model.iModel) && model.iModel != Model::RT900);
    Table().vChange([&](std::vector<SModel>& rows) { rows.push_back(std::move(model)); });
}

CAddedModel::~CAddedModel()
{
    Table().vChange([this](std::vector<SModel>& rows) {
        std::erase_if(rows, [this](const SModel& row) { return row.iModel == m_iModel; });
    });
}

int iNearestChoice(const std::vector<double>& aChoices, double dWanted, bool bAutoToo)
{
    const auto distance = [&](double dValue) {
        return bAutoToo || dValue > 0 ? std::abs(dValue - dWanted) : std::numeric_limits<double>::infinity();
    };
    return int(std::ranges::min_element(aChoices, {}, distance) - aChoices.begin());
}

Model iModelFromName(const QString& sName)
{
    for (const SModel& model : Spectrophotometers())
    {
        if (model.sName.compare(sName, Qt::CaseInsensitive) == 0 ||
            model.aTypeNames.contains(sName, Qt::CaseInsensitive))
            return model.iModel;
    }
    return Model::None;
}

QString GetInstModelForSelectType(Model iModel, int iInstType, const QString& sOtherName)
{
    const SModel* pModel = pFindRow(Spectrophotometers(), iModel);
    return pModel ? pModel->aTypeNames.value(iInstType, pModel->sName) : sOtherName;
}

QString GetInstModelForSelectType(const QString& sName, int iInstType)
{
    return GetInstModelForSelectType(iModelFromName(sName), iInstType, sName);
}
