#pragma once

#include "libs/device/InstrParameters.h"
#include "libs/files/RunObj.h"
#include "libs/method/MethodReportParam.h"

/// Instrument parameters as files store them, and back. Settings that a block lacks keep the model's defaults;
/// malformed ones throw the format error.
CInstrParamsObj ToInstrParamsObj(const CUVInstrParameters& instr);
CUVInstrParameters ToInstrParameters(const CInstrParamsObj& block);

/// Everything that a measured data set remembers of how it came about.
struct CRunConditions : SRunHeader
{
    CRunConditions() = default;
    /// Throws the format error for malformed settings.
    explicit CRunConditions(const CRunObj& stored);
    CRunObj ToRunObj() const;

    /// The name of the model's variant, or of the older line that a file came from.
    QString GetInstModelForSelectType() const;

    bool operator==(const CRunConditions&) const = default;

    CUVInstrParameters m_instr;
    CMethodReportParam m_report;
    QString m_sOlderModel; ///< Empty for an instrument of the present family.
    bool m_bSolarPaintScan = false;
};
