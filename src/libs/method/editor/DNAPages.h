#pragma once

// The pages of the nucleic-acid parameters, for the method editor and for a nucleic-acid document. Each changes the
// parameters that it is given as the user types.

#include "libs/method/UVDNACalcParam.h"
#include "libs/method/editor/EditorPage.h"

/// "Nucleic Acid": the method, and all that the concentration, the ratio and the purity depend on.
class CDNAParamProp : public CEditorPage
{
public:
    explicit CDNAParamProp(CUVDNACalcParam& param);

private:
    void vAddPlain(CForm& columns);
    void vAddLabelled(CForm& form);

    CUVDNACalcParam& m_param;
};

/// "Protein and Molarity", which a labelled oligonucleotide has no use for.
class CDNAConcProp : public CEditorPage
{
public:
    explicit CDNAConcProp(CUVDNACalcParam& param);
    bool bApplies() const override { return !m_param.bIsLabelled(); }

private:
    void vAddMolar(CForm& form);

    CUVDNACalcParam& m_param;
    QString m_sSequence; ///< As it is typed.
};
