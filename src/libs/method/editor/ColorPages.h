#pragma once

// The pages of the colour parameters, for the method editor and for a colour document. Each changes the parameters
// that it is given as the user types.

#include "libs/method/UVColorCalcParam.h"
#include "libs/method/editor/EditorPage.h"

/// "Color": the viewing conditions, the values that are wanted, and the standard.
class CColorParamProp : public CEditorPage
{
public:
    CColorParamProp(CUVColorCalcParam& param, const QStringList& illuminantNames);

private:
    void vAddValues(CForm& form);
    void vAddStandard(CForm& form);
    void OnBrowse();

    CUVColorCalcParam& m_param;
    STristimulus m_standard; ///< That of the chosen illuminant and observer.
};

/// "Thickness".
class CColorThicknessProp : public CEditorPage
{
public:
    explicit CColorThicknessProp(SThicknessCorrection& correction);
};

/// "White Plate".
class CColorWplateProp : public CEditorPage
{
public:
    explicit CColorWplateProp(CUVColorCalcParam& param);
};
