#pragma once

#include "modes/appli/ResultFrame.h"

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
    void vApplyColorParam(const CUVColorCalcParam& param);
};
