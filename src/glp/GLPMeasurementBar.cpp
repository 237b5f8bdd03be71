#include "glp/GLPMeasurementBar.h"

#include "framework/FrameWnd.h"
#include "framework/HelpTopic.h"
#include "glp/GLPCheckRun.h"
#include "glp/GLPSaving.h"
#include "monitor/UVMonitorView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace
{
constexpr int kMargin = 6;

void vShowJudgement(QLabel& label, GLPJudgement iJudgement)
{
    label.setText(sGetGLPResultText(iJudgement));
    QPalette colours;
    if (iJudgement != GLPJudgement::None)
        colours.setColor(QPalette::WindowText,
                         iJudgement == GLPJudgement::Ok ? QColor(0, 120, 50) : QColor(190, 30, 30));
    label.setPalette(colours);
}
} // namespace

CGLPMeasurementBar::CGLPMeasurementBar(CUVMonitorView& view)
    : m_view(view), m_pStandard(new QRadioButton("Standard")), m_pJP(new QRadioButton("Japanese Pharmacopoeia")),
      m_pList(new QWidget), m_pSummary(new QPushButton("Summary Report"))
{
    vSetHelpTopic(*this, HelpTopic::GLPMeasurement);
    auto* pGrid = new QGridLayout(m_pList);
    pGrid->setContentsMargins({});
    pGrid->setVerticalSpacing(1);
    pGrid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(sGetGLPResultText(GLPJudgement::NotMeasurable)));
    for (int iRow = 0; const SGLPCheck& check : GLPChecks())
    {
        const SRow& row = m_rows.emplace_back(SRow{check, new QCheckBox, new QPushButton, new QLabel});
        row.pAutomatic->setEnabled(false);
        row.pAutomatic->setToolTip("Ticked checks run with Start Series. The method's GLP/GMP page sets them.");
        connect(row.pButton, &QPushButton::clicked, this, [this, &check] { OnGLPCheckButton(check.iType); });
        pGrid->addWidget(row.pAutomatic, iRow, 0);
        pGrid->addWidget(row.pButton, iRow, 1);
        pGrid->addWidget(row.pResult, iRow++, 2);
    }
    // One empty row below the last check that is shown, as high as a check's; hidden rows take no room.
    auto* pGap = new QPushButton;
    QSizePolicy keepsItsRoom = pGap->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    pGap->setSizePolicy(keepsItsRoom);
    pGap->hide();
    pGrid->addWidget(pGap, kGLPTypes, 1);
    pGrid->addWidget(m_pSummary, kGLPTypes + 1, 1);
    pGrid->setRowStretch(kGLPTypes + 2, 1);

    auto* pScroll = new QScrollArea;
    pScroll->setFrameShape(QFrame::NoFrame);
    pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pScroll->setWidgetResizable(true);
    pScroll->setWidget(m_pList);

    auto* pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    pLayout->addWidget(m_pStandard, 0, 0);
    pLayout->addWidget(m_pJP, 0, 1);
    pLayout->addWidget(pScroll, 1, 0, 1, 2);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);

    for (QRadioButton* pSet : {m_pStandard, m_pJP})
        connect(pSet, &QRadioButton::clicked, this, &CGLPMeasurementBar::vRefresh);
    connect(m_pSummary, &QPushButton::clicked, this, &CGLPMeasurementBar::OnGLPSummaryReport);
    hide();
}

QSize CGLPMeasurementBar::sizeHint() const
{
    const int iWidth = m_pList->sizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * kMargin;
    return CCheckPanel::sizeHint().expandedTo({iWidth, 0});
}

void CGLPMeasurementBar::vRefresh()
{
    CUVMonitorDoc& doc = m_view.Doc();
    const CUVMethod& method = *doc.pGetMethod();
    const bool bOffersJP = bIsValidJP(method.iGetModel());
    const bool bWasHidden = isHidden();
    if (bWasHidden || !bOffersJP)
        m_pStandard->setChecked(true);
    setVisible(m_view.bIsGLPMode());
    if (isHidden())
        return;

    m_pStandard->setVisible(bOffersJP);
    m_pJP->setVisible(bOffersJP);
    // The buttons of both sets decide the width, so that the graph keeps its size when the set changes.
    int iButtonWidth = 0;
    for (const auto& [check, pAutomatic, pButton, pResult] : m_rows)
    {
        const bool bOffered = bIsValidGlpType(check.iType, method.m_instr);
        const bool bShown = check.bIsJP() == m_pJP->isChecked() && bOffered;
        for (QWidget* pWidget : std::initializer_list<QWidget*>{pAutomatic, pButton, pResult})
            pWidget->setVisible(bShown);
        pAutomatic->setChecked(method.m_glp.bIsAutoCheck(check.iType));
        pButton->setText(GetGLPTypeText(check.iType, method.iGetModel()));
        if (bOffered)
            iButtonWidth = std::max(iButtonWidth, pButton->sizeHint().width());
        pButton->setEnabled(check.iType == GLPType::Hardware ? m_view.bIsIdle() : m_view.bCanExecute());
        const auto found = doc.m_glpResults.find(check.iType);
        vShowJudgement(*pResult, found == doc.m_glpResults.end() ? GLPJudgement::None : found->second.m_iJudgement);
        pResult->setAccessibleName("Result of " + pButton->text());
    }
    static_cast<QGridLayout*>(m_pList->layout())->setColumnMinimumWidth(1, iButtonWidth);
    m_pSummary->setEnabled(m_view.bCanExecute() && !doc.m_glpResults.empty());
    updateGeometry();
    // Once the events already queued have been handled: at start-up the workspace has not taken its size yet.
    if (bWasHidden)
        QTimer::singleShot(0, this, &CGLPMeasurementBar::vWidenWindow);
}

/// The panel's room is not to be taken from the graph, as long as the workspace has some to spare.
void CGLPMeasurementBar::vWidenWindow()
{
    auto* pWindow = dynamic_cast<QWidget*>(m_view.GetParentFrame());
    if (!pWindow || pWindow->isMaximized() || !pWindow->parentWidget())
        return;
    const int iRoom = pWindow->parentWidget()->width() - pWindow->geometry().right() - 1;
    pWindow->resize(pWindow->width() + std::clamp(iRoom, 0, sizeHint().width()), pWindow->height());
}

QString CGLPMeasurementBar::sCheckMethod() const
{
    const CUVMethod& method = m_view.Doc().Method();
    const CMethodCheck fault = method.m_glp.Check(method.m_instr);
    return fault ? fault->sMessage : QString();
}

QString CGLPMeasurementBar::sCheckSequence() const
{
    const CUVMethod& method = m_view.Doc().Method();
    if (const QString sFault = sCheckMethod(); !sFault.isEmpty())
        return sFault;
    return method.m_glp.AutoChecks(method.m_instr).empty() ? "Automatic test selection is not specified." : QString();
}

bool CGLPMeasurementBar::bMayStart(const QString& sFault) const
{
    if (!m_view.bCanExecute())
        return false;
    if (!sFault.isEmpty())
        vWarn(sFault);
    return sFault.isEmpty();
}

void CGLPMeasurementBar::vStartSequence()
{
    if (bMayStart(sCheckSequence()))
        m_view.bStartJob(bRunGLPAutoSequence);
}

void CGLPMeasurementBar::OnGLPCheckButton(GLPType iType)
{
    if (bMayStart(sCheckMethod()))
        m_view.bStartJob([iType](CMonitorJob& job) { bRunGLPCheck(job, iType); });
}

void CGLPMeasurementBar::OnGLPSummaryReport()
{
    if (bMayStart(sCheckMethod()))
        m_view.bStartJob([results = m_view.Doc().m_glpResults](CMonitorJob& job) { bSaveGLPSummary(job, results); });
}
