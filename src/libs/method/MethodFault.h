#pragma once

#include "libs/device/InstrParameters.h"

#include <QString>
#include <optional>
#include <variant>

/// The fields of a method, beside the instrument's settings, that can contradict the rest.
enum class MethodField
{
    MeasurementType,
    Wavelengths,
    PeakApex,
    DerivativeWL,
    DerivativePoints,
    Coefficients,
    KFactors,
    ConcLimits,
    StatisticsNum,
    Standards,
    Steps,
    Kinetics,
    YRange,
    FilePath,
    ListRange,
    ReportTemplate,
    GLPFolder,
    GLPStandard,
    GLPStandardJP,
    GLPFilterItems,
    GLPBlocks,
};

/// Why a method cannot be measured, in words for the analyst.
struct SMethodFault
{
    std::variant<Setting, MethodField> field;
    QString sMessage;
};

using CMethodCheck = std::optional<SMethodFault>;
