#pragma once

#include "modes/appli/ResultFrame.h"

class CPropertySheet;
class CUVAppliDoc;
struct CUVAppliCalcParam;
struct SAppliEditing;

/// The window of an applied document, and the two sheets that edit its parameters.
class CUVAppliFrame : public CResultFrame
{
public:
    CUVAppliFrame();

protected:
    void vMapCommands() override;

private:
    CUVAppliDoc& AppliDoc() const;
    SAppliEditing Editing(CUVAppliCalcParam& param) const;
    void OnDataAppliParam();
    void OnDataSpectrumCorrect();
    /// OK and Apply of the sheet give the document the parameters that its pages edit.
    void vApplyWith(CPropertySheet& sheet, const CUVAppliCalcParam& param);
    void vApply(const CUVAppliCalcParam& param);
};
