#pragma once

#include "tools/ScanPane.h"

class CUVTimeData;
class CUVTimeDoc;

/// The rate of each curve, below the fields with which the range and the K factor of the selected curves are set.
class CUVKineticsView : public CScanPane
{
public:
    CUVKineticsView();

    /// A lone curve's name stands above the table.
    std::vector<STextTable> Tables() const override;
    void OnUpdate(CView* pSender, int iHint) override;

protected:
    void vFill() override;
    void OnSelectionChanged() override { vShowSelectedSettings(); }

private:
    CUVTimeDoc& Document() const;
    std::vector<CUVTimeData*> SelectedCurves() const;
    /// What the first curve and the visible ones cover together.
    CDoubleRange TimeRange() const;

    CField& AddField(CForm& row, const QString& sLabel, int iMaxLength);
    CField& AddTimeField(CForm& row, const QString& sLabel);
    void vSetEdited(bool bEdited);
    void vShowRanges();
    void vShowSelectedSettings();
    void vApplySettings();
    bool bCheckAndApply();

    CField* m_pStartTime;
    CField* m_pEndTime;
    CField* m_pKFactor;
    bool m_bEdited = false;
};
