#pragma once

// What the panes of a photometry window have in common.

#include "libs/quantitation/PhotDataProps.h"

class CPhotList;
class CUVPhotometryDoc;
class CView;

CUVPhotometryDoc& PhotometryDocOf(const CView& pane);

/// Gives a pane Report, Properties and Edit Sample/Comment. The two sheets name the standards or the samples.
void vMapPaneCommands(CView& pane, PhotSubject properties, PhotSubject sampleComment);

/// Gives a list Load Spectrum from Quant Data, and the context menu with it. `name` says what the new window calls
/// the selected measurement.
void vMapSpectrumCommand(CPhotList& list, PhotSubject subject, std::function<QString(int iSample, int iRep)> name);
