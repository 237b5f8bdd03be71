#include "libs/processing/ProcessStep.h"

#include <QStringList>

QString CSpectrumProcessStep::GetSaveFullParamString() const
{
    QStringList values;
    for (const SStepParam& param : Params())
        values << param.sValue;
    return values.join(", ");
}

QString CSpectrumProcessStep::GetSaveText() const
{
    const QString sParams = GetSaveFullParamString();
    return sParams.isEmpty() ? GetProcName() : GetProcName() + ", " + sParams;
}
