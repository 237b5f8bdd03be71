#include "instrument/VacuumMonitorBar.h"

#include "framework/MessageBox.h"
#include "instrument/Strings.h"
#include "libs/device/Conditions.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace
{
using enum VacuumOperation;

bool bIsAmong(int iState, std::initializer_list<int> states)
{
    return std::ranges::count(states, iState) > 0;
}

bool bAllows(int iState, VacuumOperation operation)
{
    switch (operation)
    {
    case OpenInstrument: return bIsAmong(iState, {2, 12});
    case SwitchSample: return bIsAmong(iState, {4, 5, 6, 15});
    case SwitchPumps: return bIsAmong(iState, {2, 4, 5, 6, 12, 14, 15, 16});
    }
    return false;
}

QLabel* pCreateIndicator(const QString& sText)
{
    auto* pIndicator = new QLabel(sText);
    pIndicator->setAlignment(Qt::AlignCenter);
    pIndicator->setStyleSheet("QLabel { border: 1px solid palette(mid); border-radius: 3px; padding: 3px 8px }"
                              "QLabel:enabled { background: #00ff00; color: black }");
    pIndicator->setEnabled(false);
    return pIndicator;
}
} // namespace

CVacuumMonitorBar::CVacuumMonitorBar(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->addWidget(pCreateCompartment("Instrument", m_instrument, pCreateButton(OpenInstrument, IDS_VACUUM_OPEN)));
    QWidget* pSample =
        pCreateCompartment("Sample compartment", m_sample, pCreateButton(SwitchSample, IDS_VACUUM_EVACUATE));
    pLayout->addWidget(pSample);

    // The pumps' button stands on the line of the compartments' buttons, which their frames lift.
    auto* pPumps = new QVBoxLayout;
    pPumps->setContentsMargins(0, 0, 0,
                               pSample->contentsMargins().bottom() + pSample->layout()->contentsMargins().bottom());
    pPumps->addStretch();
    pPumps->addWidget(pCreateButton(SwitchPumps, IDS_START_PUMPS));
    pLayout->addLayout(pPumps);
    pLayout->addStretch();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    vShowStatus({});
    hide();
}

QWidget* CVacuumMonitorBar::pCreateCompartment(const QString& sTitle, SCompartment& compartment, QPushButton* pButton)
{
    compartment = {new QLabel, pCreateIndicator("Atmosphere"), pCreateIndicator("Vacuum")};
    compartment.pPressure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    compartment.pPressure->setStyleSheet("font: bold 15pt");

    auto* pGroup = new QGroupBox(sTitle);
    auto* pGrid = new QGridLayout(pGroup);
    pGrid->addWidget(compartment.pPressure, 0, 0, 1, 2);
    pGrid->addWidget(new QLabel("Pa"), 0, 2);
    pGrid->addWidget(compartment.pAtAir, 1, 0);
    pGrid->addWidget(compartment.pEvacuated, 1, 1);
    pGrid->addWidget(pButton, 1, 2);
    return pGroup;
}

QPushButton* CVacuumMonitorBar::pCreateButton(VacuumOperation operation, const QString& sText)
{
    auto* pButton = m_buttons[static_cast<int>(operation)] = new QPushButton(sText);
    connect(pButton, &QPushButton::clicked, this, [this, operation] { OnOperation(operation); });
    return pButton;
}

void CVacuumMonitorBar::vShowStatus(const CInstrStatus& status)
{
    if (std::exchange(m_iState, status.m_iVacuumState) != status.m_iVacuumState)
        m_bMonitoring = false;
    if (!m_bOnline)
        return vShowOffline();
    m_instrument.pPressure->setText(sPressureText(status.m_dInstrumentPressure));
    m_sample.pPressure->setText(sPressureText(status.m_dSamplePressure));
    vEnableButtons();

    // In the states between these, the panel stays as it was.
    const bool bUnknown = bIsAmong(m_iState, {0, 1, 10, 11, 20, 21});
    const bool bInstrumentAtAir = bIsAmong(m_iState, {2, 12, 22, 23});
    const bool bInstrumentEvacuated = bIsAmong(m_iState, {4, 5, 6, 14, 15, 16, 24, 25, 26});
    if (!bUnknown && !bInstrumentAtAir && !bInstrumentEvacuated)
        return;
    const bool bSampleEvacuated = bIsAmong(m_iState, {5, 15, 25});
    m_instrument.pAtAir->setEnabled(bInstrumentAtAir);
    m_instrument.pEvacuated->setEnabled(bInstrumentEvacuated);
    m_sample.pAtAir->setEnabled(!bUnknown && !bSampleEvacuated);
    m_sample.pEvacuated->setEnabled(bSampleEvacuated);
    Button(SwitchSample).setText(bSampleEvacuated ? IDS_VACUUM_OPEN : IDS_VACUUM_EVACUATE);
    Button(SwitchPumps)
        .setText(bInstrumentEvacuated || bIsAmong(m_iState, {20, 21}) ? IDS_STOP_PUMPS : IDS_START_PUMPS);
}

void CVacuumMonitorBar::vSetOnline(bool bOnline)
{
    // Back on line, the next status shows everything again.
    m_bOnline = bOnline;
    if (!bOnline)
        vShowOffline();
}

void CVacuumMonitorBar::vShowOffline()
{
    for (const SCompartment* pCompartment : {&m_instrument, &m_sample})
    {
        pCompartment->pPressure->clear();
        pCompartment->pAtAir->setEnabled(false);
        pCompartment->pEvacuated->setEnabled(false);
    }
    vEnableButtons();
}

void CVacuumMonitorBar::vStopMonitor()
{
    m_bMonitoring = false;
    vEnableButtons();
}

void CVacuumMonitorBar::vEnableButtons()
{
    for (const VacuumOperation operation : {OpenInstrument, SwitchSample, SwitchPumps})
        Button(operation).setEnabled(m_bOnline && !m_bMonitoring && bAllows(m_iState, operation));
}

void CVacuumMonitorBar::OnOperation(VacuumOperation operation)
{
    const int iStateAsked = m_iState;
    const auto pQuestion = pCreateMessageBox(IDS_ASK_VACUUM_OPERATION.Format(Button(operation).text()),
                                             MessageIcon::Warning, Buttons::YesNo, {});
    dynamic_cast<QMessageBox&>(*pQuestion).setDefaultButton(QMessageBox::No);
    pQuestion->exec();

    // In another state the same button may mean the opposite of what was confirmed.
    if (AnswerOf(*pQuestion) != Answer::Yes || m_iState != iStateAsked)
        return;
    m_bMonitoring = true;
    vEnableButtons();
    emit OperationRequested(operation);
}
