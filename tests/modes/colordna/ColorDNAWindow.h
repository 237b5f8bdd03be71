#pragma once

#include "modes/appli/ResultView.h"
#include "modes/colordna/Install.h"
#include "modes/colordna/UVColorDoc.h"
#include "modes/colordna/UVDNADoc.h"
#include "modes/wave/Install.h"
#include "support/scan/ScanWindow.h"

#include <gmock/gmock.h>

/// A test of windows with a result pane, whose document is of that class.
template <class TDoc>
class CColorDNAWindow : public CScanWindowTest
{
protected:
    CColorDNAWindow() : CScanWindowTest({vInstallWave, vInstallColorDNA}) {}

    TDoc& Doc() const { return dynamic_cast<TDoc&>(CScanWindowTest::Doc()); }
    auto& Param() const { return *Doc().pGetCalcParam(); }
    CResultView& Pane() const { return dynamic_cast<CResultView&>(*Frame().pGetLowerPane()); }
    CCells Shown() const { return Table(Pane()); }
    double dFirstValue(int iSpectrum = 0) const { return Doc().DataAt(iSpectrum).GetValue(0).y; }

    /// Works a control of the pane, and takes the steps in the boxes that follow.
    void vInPane(const SStep& step, std::convertible_to<SStep> auto... answers)
    {
        analyst.Do([&] { step.act(Pane()); }, answers...);
    }
    QString PrintedPane(const QString& sName)
    {
        Frame().SetActiveView(&Pane());
        analyst.Run(Command::Print, PrintInto(TempPath(sName + ".pdf")));
        return PdfPages(TempPath(sName + ".pdf")).join('\f').simplified();
    }
};

MATCHER_P(Says, sText, "")
{
    return QString(arg).contains(sText);
}
