#pragma once

#include "libs/method/SampleTablePropertyPage.h"

class CUVPhotometryDoc;

/// Edits the names, comments and correction factors of the measured samples, but not of the blanks. Applying it
/// computes the concentrations anew.
class CPhotSampTblProp : public CSampleTablePropertyPage
{
public:
    explicit CPhotSampTblProp(CUVPhotometryDoc& document);

protected:
    bool OnApply() override;

private:
    CUVPhotometryDoc& m_document;
};
