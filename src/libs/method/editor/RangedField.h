#pragma once

#include "framework/Form.h"
#include "libs/utility/DoubleRange.h"

/// A number field that accepts the values of a range.
CField& Ranged(CForm& form, const QString& sLabel, auto& value, CDoubleRange range, int iDecimals)
{
    return form.Ranged(sLabel, value, range.dLow, range.dHigh, iDecimals);
}
