#include "simulator/CommandLine.h"

#include "framework/Numbers.h"

#include <QCommandLineParser>

namespace
{

/// Names are compared by their letters and digits alone: "q8800" is "Q-8800".
QString sKeyOf(const QString& sName)
{
    QString sKey;
    std::ranges::copy_if(sName.toLower(), std::back_inserter(sKey), [](QChar c) { return c.isLetterOrNumber(); });
    return sKey;
}

QString sShortName(const SModel& model)
{
    return model.sName.section(' ', 0, 0);
}

const SModel* pFindModel(const QString& sText)
{
    const auto& aModels = Spectrophotometers();
    const auto it = std::ranges::find_if(aModels, [&](const SModel& model) {
        return sText.toInt() == static_cast<int>(model.iModel) || sKeyOf(sText) == sKeyOf(sShortName(model));
    });
    return it == aModels.end() ? nullptr : &*it;
}

const SSampleKind* pFindSample(const QString& sText)
{
    const auto aKinds = SampleKinds();
    const auto it = std::ranges::find_if(
        aKinds, [&](const SSampleKind& kind) { return sKeyOf(kind.pName).contains(sKeyOf(sText)); });
    return it == aKinds.end() ? nullptr : &*it;
}

QList<QCommandLineOption> Options()
{
    QStringList aModels;
    for (const SModel& model : Spectrophotometers())
        aModels += sShortName(model);
    QStringList aSamples;
    for (const SSampleKind& kind : SampleKinds())
        aSamples += QString(kind.pName).toLower();

    return {
        {"model", "The model, by its code or name: " + aModels.join(", ") + '.', "model", "Q-8800"},
        {"serial", "Attach it to a serial port, even if it is a USB model."},
        {"usb", "Attach it to USB, even if it is a serial model."},
        {"sipper", "Fit a sipper."},
        {"six-cell", "Fit a 6-cell positioner."},
        {"twelve-cell", "Fit a 12-cell positioner."},
        {"thermostat", "The sipper or the 6-cell positioner controls its temperature."},
        {"autosampler", "Add an RT-900 autosampler."},
        {"xy-stage", "Add an XY stage."},
        {"sample", "What is in the beam, by a part of its name: " + aSamples.join(", ") + '.', "name", "holmium"},
        {"amount", "The sample's concentration, thickness or the like.", "number"},
        {"speed", "Work this many times faster than a real instrument.", "factor", "1"},
        {"seed", "The seed of the noise.", "number", "1"},
        {"damage", "Damage this share of the bytes on the instrument's line, either way.", "share", "0"},
        {"folder", "Make the ports in this folder.", "folder"},
        {"no-window", "Run without the bench window."},
    };
}

/// Fits the accessories; or says which one does not fit.
QString sFitAccessories(const QCommandLineParser& parser, SBenchSetup& setup)
{
    const std::pair<const char*, Feature> aNeeds[] = {{"sipper", Feature::Sipper},
                                                      {"six-cell", Feature::SixCell},
                                                      {"twelve-cell", Feature::TwelveCell},
                                                      {"autosampler", Feature::AutoSampler},
                                                      {"xy-stage", Feature::XYStage}};
    for (const auto& [pOption, iFeature] : aNeeds)
    {
        if (parser.isSet(pOption) && !bModelHas(setup.iModel, iFeature))
            return QString("The %1 does not take --%2.").arg(sShortName(ModelInfo(setup.iModel)), pOption);
    }
    if (parser.isSet("sipper") + parser.isSet("six-cell") + parser.isSet("twelve-cell") > 1)
        return "The sample compartment has room for one sipper or positioner.";

    const bool bThermostat = parser.isSet("thermostat");
    if (parser.isSet("sipper"))
        setup.iAccessory = bThermostat ? Accessory::ThermostattedSipper : Accessory::Sipper;
    else if (parser.isSet("six-cell"))
        setup.iAccessory = bThermostat ? Accessory::ThermostattedSixCell : Accessory::SixCell;
    else if (bThermostat)
        return "--thermostat needs --sipper or --six-cell.";
    else if (parser.isSet("twelve-cell"))
        setup.iAccessory = Accessory::TwelveCell;
    setup.bAutoSampler = parser.isSet("autosampler");
    setup.bXYStage = parser.isSet("xy-stage");
    return {};
}

} // namespace

std::variant<SSimulatorOptions, SUsage> ParseSimulatorArguments(const QStringList& aArguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Simulates a spectrophotometer and its accessories. Prints the environment by "
                                     "which Vantrel finds them, and then the line \"ready\".");
    const QCommandLineOption help({"h", "help"}, "Show this text.");
    parser.addOption(help);
    parser.addOptions(Options());
    if (!parser.parse(aArguments))
        return SUsage{parser.errorText()};
    if (parser.isSet(help))
        return SUsage{parser.helpText(), false};
    if (!parser.positionalArguments().isEmpty())
        return SUsage{"Unexpected argument: " + parser.positionalArguments().first()};

    const SModel* pModel = pFindModel(parser.value("model"));
    if (!pModel)
        return SUsage{"There is no model " + parser.value("model") + '.'};
    const SSampleKind* pKind = pFindSample(parser.value("sample"));
    if (!pKind)
        return SUsage{"There is no sample " + parser.value("sample") + '.'};
    const double dAmount =
        parser.isSet("amount") ? ParseNumber(parser.value("amount")).value_or(-1) : pKind->dUsualAmount;
    const double dSpeed = ParseNumber(parser.value("speed")).value_or(0);
    bool bSeedRead = false;
    const unsigned iSeed = parser.value("seed").toUInt(&bSeedRead);
    if (dAmount < 0 || dSpeed <= 0 || !bSeedRead)
        return SUsage{"--amount, --speed and --seed take positive numbers."};
    const double dDamage = ParseNumber(parser.value("damage")).value_or(-1);
    if (dDamage < 0 || dDamage > 1)
        return SUsage{"--damage takes a share between 0 and 1."};

    SSimulatorOptions options{{.iModel = pModel->iModel, .iSeed = iSeed},
                              {pKind->iKind, dAmount},
                              dSpeed,
                              parser.value("folder"),
                              !parser.isSet("no-window"),
                              {.dDamaged = dDamage}};
    if (parser.isSet("usb") || parser.isSet("serial"))
        options.setup.bUsb = parser.isSet("usb");
    if (const QString sProblem = sFitAccessories(parser, options.setup); !sProblem.isEmpty())
        return SUsage{sProblem};
    return options;
}
