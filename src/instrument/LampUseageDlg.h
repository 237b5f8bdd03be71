#pragma once

#include "framework/Dialog.h"
#include "libs/device/UVInstrument.h"

/// Shows how long the lamps have burnt, and resets the count of one that has been replaced.
class CLampUseageDlg : public CDialog
{
public:
    explicit CLampUseageDlg(CUVInstrument& instrument, QWidget* pParent = nullptr);

    /// Which lamps may be reset; both unless this is called.
    void vSetLimits(bool bResetWI, bool bResetD2);
    /// Asks the instrument for the ages and shows the dialog, unless the instrument refuses to be asked.
    void vRun();

private:
    struct SLamp
    {
        std::optional<int> hours; ///< Empty until it has been read.
        bool bCanReset = true;
    };

    SLamp& LampOf(Lamp lamp) { return m_lamps[static_cast<int>(lamp)]; }
    void vAddLamp(Lamp lamp, const QString& sName, const QString& sButton, const QString& sQuestion);
    /// False if the request was refused. One that was taken and failed leaves the hours as they were.
    bool bReadAges();
    void OnReset(Lamp lamp, const QString& sQuestion);

    CUVInstrument& m_instrument;
    const SModel& m_model;
    std::array<SLamp, 2> m_lamps;
};
