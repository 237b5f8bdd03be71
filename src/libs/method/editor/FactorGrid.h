#pragma once

#include "libs/processing/FactorTable.h"

#include <QString>

class CField;
class CForm;

/// What the factors of a table are.
struct SFactorColumn
{
    QString sTitle = "Factor";
    CDoubleRange range = SFactor::kFactors;
    int iDecimals = 4;
    double dUsual = 1;                  ///< The factor of a new row.
    CDoubleRange wavelengths{380, 780}; ///< Those proposed for a new table.
};

/// Adds a grid of wavelengths and factors, with the buttons that add, delete and fill its rows. The field that is
/// returned refuses a table that is not sound.
CField& AddFactorGrid(CForm& form, CFactorTable& table, const SFactorColumn& column = {});
