#pragma once

#include "framework/Dialog.h"

/// Asks what becomes of measured standards that are not saved, before the monitor's method is changed.
class CSaveStandardDlg : public CDialog
{
public:
    enum class Choice
    {
        MeasureSamples = 0,
        DeleteStandards = 1
    };

    explicit CSaveStandardDlg(const QString& sCaption, QWidget* pParent = nullptr);

    Choice m_iChoice = Choice::MeasureSamples;
};
