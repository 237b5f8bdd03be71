#pragma once

#include "simulator/Simulator.h"

#include <variant>

/// What vantrel-simulator is started with.
struct SSimulatorOptions
{
    SBenchSetup setup;
    SSample sample = SampleKind::Holmium;
    double dSpeed = 1;
    QString sFolder; ///< Empty for a temporary one.
    bool bWindow = true;
    SLineFault line; ///< Of the spectrophotometer.
};

/// A text to print in place of starting: the help, or what is wrong with the arguments.
struct SUsage
{
    QString sText;
    bool bIsError = true;
};

/// The first argument is the program's name.
std::variant<SSimulatorOptions, SUsage> ParseSimulatorArguments(const QStringList& aArguments);
