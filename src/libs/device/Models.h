#pragma once

// The instrument family: everything that depends on the model code is looked up here.

#include "libs/utility/DoubleRange.h"

#include <QStringList>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

/// The model code, as instruments report it and files store it.
enum class Model
{
    None = 0,
    Q6300 = 1,
    Q6400 = 2,
    Q2600 = 3,
    Q5210 = 4,
    Q8500 = 5,
    Q9100 = 6,
    Q4710 = 7,
    Q8800 = 8,
    Q6901 = 9,
    Q3500 = 10,
    Q3800 = 11,
    QH3550 = 12,
    QH3550AD = 13,
    RT900 = 14, ///< The autosampler.
};

/// What some models have and others lack.
enum class Feature
{
    Usb,                ///< Usually attached through USB.
    XenonLamp,          ///< One flash lamp in place of the D2 and WI lamps.
    SlitList,           ///< The slit is chosen from a list, not entered as a width.
    Photomultiplier,    ///< Has a PMT voltage.
    NearInfrared,       ///< Has the second detector and its settings.
    Attenuator,         ///< Attenuator, NIR scan speed and measurement system can be set.
    LightControl,       ///< The NIR lamp's brightness can be set.
    Vacuum,             ///< Works under vacuum, with a MIP lamp in place of the WI lamp.
    Reversible,         ///< Reports whether the reference and sample beams are swapped.
    UserBaselines,      ///< Stores baselines beside the system's.
    OwnZero,            ///< No baseline applies at fixed wavelengths.
    LampMinutes,        ///< Counts lamp ages in minutes, not hours.
    OwnSerialNumber,    ///< Keeps its serial number and type itself; changing them is a service function.
    AutoSpeed,          ///< Its first scan speed is "Auto".
    AutoSampler,        ///< Takes the RT-900.
    AttenuatorScan,     ///< Its attenuator's steps can be measured from the instrument toolbar.
    CellMove,           ///< Its cell positioner can be moved from the instrument toolbar.
    MonitorMeasurement, ///< Can show the measurement in progress on the instrument itself.
    FoundOnSerialPort,  ///< The Connected Instruments dialog looks for it on the serial ports, at its baud rate.
    BlankCell,          ///< Its cell positioner has cell A, for the blank, before the numbered cells.
    LampAgesInStatus,   ///< Reports its lamp ages with every status, so that they need no request of their own.
    NoGLPLog,           ///< The GLP/GMP log is not offered while it is the current monitor's instrument.
    JPChecks,           ///< Offers the GLP/GMP checks of the Japanese Pharmacopoeia.
    SlitReduction,      ///< Its resolution check narrows the slit until the line is sharp enough.
    FixedSignalLevel,   ///< Its line checks take the signal as it comes, with no search for a level that suits it.
    SolarGlass,         ///< Its applied calculation offers the solar values of glass.
    SolarPaint,         ///< Has built-in solar-reflectance paint methods.
    Sipper,
    SixCell,
    TwelveCell,
    XYStage,
};

/// One row of the model table.
struct SModel
{
    Model iModel = Model::None;
    QString sName;           ///< "Q-8800 Spectrophotometer": the name that a method carries.
    QStringList aTypeNames;  ///< The names of its variants, by instrument type; empty when there is only one.
    int iJapanOnlyTypes = 0; ///< How many of the first variants are sold in Japan only.
    QString sFamilyName;     ///< "Q-8800/8800H": the models that share its methods; empty for sName's first word.
    QString sNewMethodEntry; ///< "Q-8800/8800H Method": the text of its entry in the New dialog.
    int iNewMethodPlace = 0; ///< The place of that entry in the dialog's list, from 1; 0 when it has none.
    QString sSettingsKey;    ///< "Q8800": the last part of the settings section of its method.
    QString sStartupFileKey; ///< "Startup Q88 File": the setting that names its start-up method.
    int iBaudRate = 0;
    CDoubleRange wavelengths; ///< In nm.
    int iWavelengthDecimals = 1;
    CDoubleRange slitWidths;         ///< In nm; both ends are equal for a fixed slit.
    int iSlitDecimals = 1;           ///< Of the slit width that the status bar shows.
    std::vector<double> aSlitWidths; ///< With Feature::SlitList.
    std::vector<double> aScanSpeeds; ///< In nm/min; 0 stands for "Auto".
    /// The first revision whose PbS detector has the zero correction: 0 for every revision; nothing when none has.
    std::optional<int> iPbsZeroRevision;
    std::vector<Feature> aFeatures;

    bool bHas(Feature iFeature) const;
    /// sFamilyName, or the first word of sName without one.
    QString sFamily() const;
};

/// The spectrophotometers: the built-in ones, in the order of their codes, then any added ones. The rows of one answer,
/// and every row that ModelInfo gives, stay valid and unchanged for as long as the program runs, whatever rows are
/// added or removed meanwhile on another thread.
std::span<const SModel> Spectrophotometers();

/// The row of a code. A code that names no instrument gives a row with Model::None and no features.
const SModel& ModelInfo(Model iModel);

/// Whether the code has a row among the spectrophotometers.
bool bIsSpectrophotometer(Model iModel);

/// The highest code that names an instrument: of the spectrophotometers, added ones too, or the autosampler's. The
/// code above it is free for a row that a test adds.
Model iHighestModelCode();

/// A row beside the built-in ones for as long as this object lives, so that a new model can be tried before its
/// row is written into the table. Threads that still run once it is gone, such as a simulated instrument's, keep what
/// they have looked up.
class CAddedModel
{
public:
    explicit CAddedModel(SModel model);
    ~CAddedModel();
    CAddedModel(const CAddedModel&) = delete;
    CAddedModel& operator=(const CAddedModel&) = delete;

private:
    Model m_iModel;
};

constexpr bool bIsOneOf(Model iModel, std::initializer_list<Model> aModels)
{
    return std::ranges::find(aModels, iModel) != aModels.end();
}

inline bool bModelHas(Model iModel, Feature iFeature)
{
    return ModelInfo(iModel).bHas(iFeature);
}

/// The index of the slit width or scan speed nearest to dWanted, the first of two as near; 0 for an empty list.
/// The "Auto" speed is a choice only when bAutoToo.
int iNearestChoice(const std::vector<double>& aChoices, double dWanted, bool bAutoToo = true);

/// The model that has this name or a variant of this name, in any case; Model::None when there is none.
Model iModelFromName(const QString& sName);

/// The name of a model's variant. For a code that names no spectrophotometer the answer is sOtherName.
QString GetInstModelForSelectType(Model iModel, int iInstType = 0, const QString& sOtherName = {});

/// The same for a model that is known by its name; an unknown name is returned as it is.
QString GetInstModelForSelectType(const QString& sName, int iInstType);
