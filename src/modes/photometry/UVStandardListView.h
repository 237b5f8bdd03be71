#pragma once

#include "libs/quantitation/PhotLists.h"

/// The pane with the standards of a photometry document.
class CUVStandardListView : public CUVStandardList
{
public:
    CUVStandardListView();

    void OnUpdate(CView* pSender, int iHint) override;
    void vEditStandardsConc();
};
