#pragma once

#include "framework/Form.h"
#include "libs/method/MethodQuantParam.h"
#include "libs/utility/DoubleRange.h"

/// A number field that accepts the values of a range.
CField& Ranged(CForm& form, const QString& sLabel, auto& value, CDoubleRange range, int iDecimals)
{
    return form.Ranged(sLabel, value, range.dLow, range.dHigh, iDecimals);
}

/// A coefficient of a typed-in calibration, in the range that the method and its run share, and wide enough to show a
/// small one written out to six significant digits.
inline CField& CoefficientField(CForm& form, const QString& sLabel, double& dCoefficient)
{
    constexpr qsizetype kWidestText = sizeof("-0.000000412345") - 1;
    CField& field = Ranged(form, sLabel, dCoefficient, CMethodQuantParam::kCoefficients, CNumberEdit::kFreeDecimals);
    field.pWidget<CNumberEdit>()->vSetShownChars(kWidestText);
    return field.Step(0);
}
