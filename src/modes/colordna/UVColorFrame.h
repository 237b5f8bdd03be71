#pragma once

#include "modes/appli/ResultFrame.h"

class CPropertySheet;
class CUVColorDoc;
struct CUVColorCalcParam;

/// The window of a colour document, and its two parameter sheets.
class CUVColorFrame : public CResultFrame
{
public:
    CUVColorFrame();

protected:
    void vMapCommands() override;

private:
    CUVColorDoc& ColorDoc() const;
    void OnColorParameters();
    void OnCorrectThickness();
    /// OK and Apply of the sheet give the document the parameters that its pages edit.
    void vApplyWith(CPropertySheet& sheet, const CUVColorCalcParam& param);
    void vApplyColorParam(const CUVColorCalcParam& param);
};
