#pragma once

#include "libs/device/UVInstrument.h"

#include <QWidget>

class QLabel;
class QPushButton;

/// The panel below the graph of the vacuum model: the pressure and state of its two compartments, and the three vacuum
/// buttons. It is hidden until the status bar shows it. It enables the buttons and asks for confirmation by itself.
class CVacuumMonitorBar : public QWidget
{
    Q_OBJECT

public:
    explicit CVacuumMonitorBar(QWidget* pParent = nullptr);

    void vShowStatus(const CInstrStatus& status);
    /// Off line the pressures are left blank and the buttons disabled, as the last status no longer holds.
    void vSetOnline(bool bOnline);

    /// For an operation that was refused, failed or was stopped.
    void vStopMonitor();

signals:
    /// The user has pressed a button and confirmed it.
    void OperationRequested(VacuumOperation operation);

private:
    struct SCompartment
    {
        QLabel* pPressure;
        QLabel* pAtAir;
        QLabel* pEvacuated;
    };

    QWidget* pCreateCompartment(const QString& sTitle, SCompartment& compartment, QPushButton* pButton);
    QPushButton* pCreateButton(VacuumOperation operation, const QString& sText);
    QPushButton& Button(VacuumOperation operation) const { return *m_buttons[static_cast<int>(operation)]; }
    void OnOperation(VacuumOperation operation);
    void vEnableButtons();
    void vShowOffline();

    SCompartment m_instrument{};
    SCompartment m_sample{};
    std::array<QPushButton*, 3> m_buttons{};
    int m_iState = 0;
    bool m_bMonitoring = false;
    bool m_bOnline = true;
};
