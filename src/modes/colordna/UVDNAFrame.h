#pragma once

#include "modes/appli/ResultFrame.h"

/// The window of a nucleic-acid document, and its parameter sheet.
class CUVDNAFrame : public CResultFrame
{
public:
    CUVDNAFrame();

protected:
    void vMapCommands() override;

private:
    void OnDataNucleicAcidParam();
};
