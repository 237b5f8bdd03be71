#pragma once

#include "framework/Dialog.h"
#include "libs/utility/DoubleRange.h"

/// "Noise calculation result": shows a noise and the range of times, in seconds, that it was computed over.
class CNoisCalcDlg : public CDialog
{
public:
    CNoisCalcDlg(double dNoise, const QString& sYUnits, CDoubleRange range, QWidget* pParent = nullptr);
};
