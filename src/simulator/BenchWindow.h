#pragma once

#include "framework/Form.h"
#include "simulator/Simulator.h"

#include <QTimer>

/// The analyst's hands at the simulated bench: the sample, the keys and the cable.
class CBenchWindow : public QWidget
{
public:
    explicit CBenchWindow(CSimulator& simulator);

private:
    void vFollowBench();
    void vInsert();
    const SSampleKind& Kind() const;
    QString sDisplay() const;

    CSimulator& m_simulator;
    CForm* m_pForm;
    SSample m_sample;
    CInstrStatus m_status;
    double m_dReferenceAbsorbance = 0;
    bool m_bPlugged = true;
    QTimer m_timer;
};
