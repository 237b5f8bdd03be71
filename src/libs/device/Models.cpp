#include "libs/device/Models.h"

#include "libs/device/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace
{

using enum Feature;
using Speeds = std::vector<double>;

constexpr int kFast = 38400;
constexpr int kSlow = 4800;

std::array<SModel, 13> MakeSpectrophotometers()
{
    const CDoubleRange routine{190, 1100};
    const CDoubleRange research{190, 900};
    const CDoubleRange wide{185, 3300};
    const CDoubleRange variableSlit{0.01, 8};
    const std::vector<double> slits{0.1, 0.5, 1, 2, 4, 5};
    const Speeds routineSpeeds{10, 100, 200, 400, 800, 1200, 2400, 3600};
    const Speeds researchSpeeds{3, 15, 30, 60, 120, 300, 600, 1200, 2400};
    const Speeds speedsWithAuto{0, 3, 15, 30, 60, 120, 300, 600, 1200, 2400};

    // clang-format off
    return {{
        {Model::Q6300, IDS_MODEL_Q6300, {}, "Q6300", "Startup Q63 File",
         kFast, routine, 1, {4, 4}, {}, routineSpeeds,
         {Sipper, SixCell, XYStage}},
        {Model::Q6400, IDS_MODEL_Q6400, {}, "Q6400", "Startup Q64 File",
         kFast, routine, 1, {4, 4}, {}, routineSpeeds,
         {OwnZero, Sipper, SixCell, XYStage}},
        {Model::Q2600, IDS_MODEL_Q2600, {}, "Q2600", "Startup Q26 File",
         kFast, routine, 1, {1, 1}, {}, {10, 40, 100, 200, 400, 800, 1200, 2400, 4800, 6000},
         {Usb, XenonLamp, OwnZero, OwnSerialNumber, Sipper, SixCell}},
        {Model::Q5210, IDS_MODEL_Q5210, {}, "Q5200", "Startup Qb File",
         kSlow, routine, 1, {2, 2}, {2}, routineSpeeds,
         {SlitList, UserBaselines, Sipper, SixCell, XYStage}},
        {Model::Q8500, IDS_MODEL_Q8500, {IDS_MODEL_Q8500, IDS_MODEL_Q8510}, "Q8500", "Startup Q85 File",
         kFast, routine, 1, {1.5, 1.5}, {}, routineSpeeds,
         {UserBaselines, Sipper, SixCell, XYStage}},
        {Model::Q9100, IDS_MODEL_Q9100, {IDS_MODEL_Q9100, IDS_MODEL_Q9110}, "Q9100", "Startup Q91 File",
         kFast, routine, 1, {1.5, 1.5}, {}, routineSpeeds,
         {UserBaselines, OwnZero, AutoSampler, Sipper, SixCell, XYStage}},
        {Model::Q4710, IDS_MODEL_Q4710,
         {IDS_MODEL_Q4710_TYPE_0, IDS_MODEL_Q4710_TYPE_1, IDS_MODEL_Q4710_TYPE_2, IDS_MODEL_Q4710_TYPE_3},
         "Q4700", "Startup Qc File",
         kSlow, research, 2, {0.1, 5}, slits, speedsWithAuto,
         {SlitList, Photomultiplier, UserBaselines, AutoSpeed, AutoSampler, Sipper, SixCell, TwelveCell, XYStage}},
        {Model::Q8800, IDS_MODEL_Q8800, {IDS_MODEL_Q8800, IDS_MODEL_Q8800H}, "Q8800", "Startup Q88 File",
         kFast, research, 2, {0.1, 5}, slits, {1.5, 3, 15, 30, 60, 120, 300, 600, 1200, 1800, 2400, 3000},
         {Usb, SlitList, Photomultiplier, Reversible, UserBaselines, OwnZero, LampMinutes, OwnSerialNumber, Sipper,
          SixCell, XYStage}},
        {Model::Q6901, IDS_MODEL_Q6901, {IDS_MODEL_Q6901_TYPE_0, IDS_MODEL_Q6901_TYPE_1}, "Q6900", "Startup Qd File",
         kSlow, {185, 3200}, 2, variableSlit, {}, speedsWithAuto,
         {Photomultiplier, NearInfrared, UserBaselines, AutoSpeed, AutoSampler, Sipper, SixCell, XYStage}},
        {Model::Q3500, IDS_MODEL_Q3500, {}, "Q3500", "Startup Q35 File",
         kFast, wide, 2, variableSlit, {}, researchSpeeds,
         {Photomultiplier, NearInfrared, Attenuator, LightControl, Reversible, UserBaselines, XYStage}},
        {Model::Q3800, "Q-3800 Spectrophotometer", {}, "Q1700", "Startup Q38 File",
         kFast, {120, 380}, 2, {0.1, 5}, {}, {3, 15, 30, 60, 120, 300, 600, 1200},
         {Photomultiplier, Vacuum, Reversible, UserBaselines, XYStage}},
        {Model::QH3550, IDS_MODEL_QH3550, {IDS_MODEL_QH3550, IDS_MODEL_QH3550_ADVANCED}, "Q3550", "Startup Q3550 File",
         kFast, wide, 2, variableSlit, {}, researchSpeeds,
         {Usb, Photomultiplier, NearInfrared, Attenuator, LightControl, Reversible, UserBaselines, LampMinutes,
          XYStage}},
        {Model::QH3550AD, "QH3550AD+ Spectrophotometer", {}, "QH3550AD+", "Startup QH3550AD+ File",
         kFast, wide, 2, variableSlit, {}, researchSpeeds,
         {Usb, Photomultiplier, NearInfrared, Attenuator, Reversible, UserBaselines, LampMinutes, XYStage}},
    }};
    // clang-format on
}

} // namespace

bool SModel::bHas(Feature iFeature) const
{
    return std::ranges::find(aFeatures, iFeature) != aFeatures.end();
}

std::span<const SModel> Spectrophotometers()
{
    static const std::array aModels = MakeSpectrophotometers();
    return aModels;
}

const SModel& ModelInfo(Model iModel)
{
    static const SModel none;
    static const SModel autoSampler{.iModel = Model::RT900, .sName = "RT-900", .iBaudRate = kFast};
    if (bIsSpectrophotometer(iModel))
        return Spectrophotometers()[static_cast<std::size_t>(iModel) - 1];
    return iModel == Model::RT900 ? autoSampler : none;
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
    const SModel& model = ModelInfo(iModel);
    return bIsSpectrophotometer(iModel) ? model.aTypeNames.value(iInstType, model.sName) : sOtherName;
}

QString GetInstModelForSelectType(const QString& sName, int iInstType)
{
    return GetInstModelForSelectType(iModelFromName(sName), iInstType, sName);
}
