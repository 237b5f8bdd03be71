#pragma once

#include "libs/method/validation/GLPChecks.h"
#include "monitor/CheckPanel.h"

class CUVMonitorView;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

/// The checks that the attached instrument offers, each with its automatic tick, its button and its latest result.
class CGLPMeasurementBar : public CCheckPanel
{
public:
    explicit CGLPMeasurementBar(CUVMonitorView& view);

    void vRefresh() override;
    QString sCheckSequence() const override;
    void vStartSequence() override;
    QSize sizeHint() const override;

private:
    struct SRow
    {
        const SGLPCheck& check;
        QCheckBox* pAutomatic;
        QPushButton* pButton;
        QLabel* pResult;
    };

    void OnGLPCheckButton(GLPType iType);
    void OnGLPSummaryReport();
    void vWidenWindow();
    QString sCheckMethod() const;
    /// Whether a check can start now; a fault is shown to the analyst.
    bool bMayStart(const QString& sFault) const;

    CUVMonitorView& m_view;
    QRadioButton* m_pStandard;
    QRadioButton* m_pJP;
    QWidget* m_pList;
    std::vector<SRow> m_rows;
    QPushButton* m_pSummary;
};
