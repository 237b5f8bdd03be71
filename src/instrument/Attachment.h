#pragma once

// Joining an accessory to a spectrophotometer. The search at start-up is CVantrel::vConnectInstruments.

#include <QString>

class CAutoSamplerInstrument;
class CUVInstrument;
class CXYStageInstrument;

/// Pairs the two, or with null parts the autosampler from its partner. The monitors' methods follow.
void vPairAutoSampler(CAutoSamplerInstrument& sampler, CUVInstrument* pInstrument);

/// False, after telling the user why, if the stage cannot be bound; it is then bound to nothing.
bool bBindXYStage(CXYStageInstrument& stage, CUVInstrument& instrument);
