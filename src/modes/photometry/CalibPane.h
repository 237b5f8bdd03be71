#pragma once

#include "libs/graph/TablePane.h"
#include "libs/method/MethodQuantParam.h"
#include "libs/quantitation/PhotDataProps.h"

/// What the three panes with calibration settings share: a form on a copy of the run's quantitation parameters,
/// which takes effect whenever a field is left, stepped or chosen from, and the figures as text and as a printout.
class CCalibPane : public CTablePane
{
public:
    QString sGetText() const override;
    void OnUpdate(CView* pSender, int iHint) override;

protected:
    /// The Properties sheet names these.
    explicit CCalibPane(PhotSubject subject);

    CPhotometryRun& Run() const;

    /// Makes a field take effect.
    CField& Applied(CField& field);
    void vAddConcFields(CForm& form);
    void vAddLimitFields(CForm& form);
    void vAddStatisticsFields(CForm& form);

    /// Puts back, with a message, a change of the copy that the run cannot take.
    virtual void vCheckChange() {}
    /// Shows what follows from the settings, beside the live values of the form.
    virtual void vShowResults() {}

    void vPrint(CStrip& strip) const override;
    CLogFont PrintFont() const override { return CDefaultLogFont(); }

    CMethodQuantParam m_quant;

private:
    void vApplySettings();
    void vApplyConcUnit();
    void vOnFieldLeft(const QWidget& field);

    QWidget* m_pStatistics = nullptr;
    QWidget* m_pStatisticsNum = nullptr;
    bool m_bApplying = false;
};
