#include "tools/NoisCalcDlg.h"

#include "framework/Numbers.h"
#include "libs/utility/NumberText.h"

CNoisCalcDlg::CNoisCalcDlg(double dNoise, const QString& sYUnits, CDoubleRange range, QWidget* pParent)
    : CDialog("Noise calculation result", pParent, HelpTopic::NoiseResult)
{
    Form().Note(QString("Noise(RMS):  %1 %2").arg(UVDATASTREX(dNoise, 7), sYUnits));
    Form().Note(QString("(Calculation range:  %1 - %2  s)").arg(sFixed(range.dLow, 1), sFixed(range.dHigh, 1)));
    vSetButtons("Close", {});
}
