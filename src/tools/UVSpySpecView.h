#pragma once

#include "tools/ScanPane.h"

/// The wavelength data table: the SpecifiedValuesTable of a wavelength document.
class CUVSpySpecView : public CScanPane
{
public:
    /// Has no tab after the headings, and no line feed after the last row.
    QString sGetText() const override;

protected:
    void vFill() override;
};
