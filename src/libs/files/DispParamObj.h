#pragma once

#include "libs/utility/DoubleRange.h"
#include "libs/utility/LogFont.h"

#include <QString>
#include <QStringList>

class CFields;

/// How one stored scan is shown and evaluated. Modes and types are the numbers of the libraries that use them.
struct CDispParamObj
{
    void vFields(CFields& f);
    bool operator==(const CDispParamObj&) const = default;

    CLogFont m_font{0, {}}; ///< Size 0 keeps the reader's font.
    CDoubleRange m_xRange;  ///< Two equal ends leave the scale to the data.
    CDoubleRange m_yRange;
    int m_iLayout = 0;
    int m_iLabelType = 0;
    int m_iAnnotationMode = 0;
    int m_iXMode = 0;
    int m_iYMode = 0;
    double m_dXLabelInc = 0;
    double m_dYLabelInc = 0;
    QString m_sXUnits;
    QString m_sYUnits;

    QStringList m_stepTexts;
    QString m_sCalcStepName; ///< Of the step that made an averaged or summed spectrum.
    QStringList m_calcStepParams;

    int m_iIntegMethod = 0;
    int m_iSensitivity = 0;
    double m_dThreshold = 0.01;
    double m_dConc = 0;

    double m_dKineticStart = 0;
    double m_dKineticEnd = 0;
    double m_dKFactor = 1;
};
