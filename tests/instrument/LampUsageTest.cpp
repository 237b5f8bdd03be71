#include "instrument/OnTheBench.h"

#include "instrument/LampUseageDlg.h"
#include "instrument/Request.h"

#include <QGuiApplication>

namespace
{
struct LampUsage : OnTheBench
{
    void InTheDialog(auto... steps)
    {
        analyst.Do([] { CLampUseageDlg(Instrument()).vRun(); }, steps...);
    }
};

SStep ExpectHours(const QString& sD2, const QString& sWI)
{
    return Inspect([=](QWidget& dialog) {
        EXPECT_EQ(sFieldText(dialog, "D2 Lamp"), sD2);
        EXPECT_EQ(sFieldText(dialog, "WI Lamp"), sWI);
    });
}
} // namespace

// The simulator's lamps have burnt for 312 and 187 hours.
TEST_F(LampUsage, HoursAreShownAndResetWhateverTheModelCountsIn)
{
    for (const Model iModel : {Model::Q6400, Model::Q8800, Model::QH3550})
    {
        vStartWith({.iModel = iModel});
        InTheDialog(ExpectHours("312", "187"), Photo("lamp-usage"), Press("Reset WI Lamp"),
                    ExpectMessage("Wi lamp?", "No"), Press("Reset D2 Lamp"), ExpectMessage("D2 lamp?", "Yes"),
                    ExpectHours("0", "187"), Press("Close"));
    }
}

TEST_F(LampUsage, FailuresAreReportedAndNeverShownAsZero)
{
    vStartWith({.iModel = Model::Q6400});
    const SStep report = ExpectMessage("cannot continue due to the following detected errors:\nThe instrument reports");
    const auto fail = Inspect([this](QWidget&) { bench->vSetDefects({.iFailure = Reason::Hardware}); });
    InTheDialog(fail, Press("Reset D2 Lamp"), ExpectMessage("D2 lamp?", "Yes"), report, ExpectHours("312", "187"),
                Press("Close"));
    InTheDialog(report, ExpectHours("", ""), Press("Close"));

    Instrument().vRequestTermination();
    InTheDialog(ExpectPlainMessage("The " + Monitor().GetTitle() + " is not responding."));
}

TEST_F(LampUsage, TheVacuumModelResetsEachLampOnce)
{
    vStartWith({.iModel = Model::Q3800});
    InTheDialog(Press("Reset MIP Lamp"), ExpectMessage("MIP lamp?", "Yes"), ExpectAvailable({}, {"Reset MIP Lamp"}),
                Inspect([](QWidget& dialog) { EXPECT_EQ(sFieldText(dialog, "MIP Lamp"), "0"); }), Press("Close"));
}

// The simulator's lamp has flashed 96,000 times.
TEST_F(LampUsage, EveryBegunPercentOfAXenonLampCounts)
{
    vStartWith({.iModel = Model::Q2600});
    InTheDialog(ExpectText("12"), Press("Close"));
    Measure(Instrument(), Instrument().DefaultParameters());
    InTheDialog(ExpectText("13"), ExpectAvailable({}, {"Reset D2 Lamp", "Reset WI Lamp"}), Press("Close"));
}

// The serial number and the resets of the lamps are sent this way.
TEST_F(LampUsage, ARequestOfADialogWaitsUnderTheWaitCursor)
{
    vStartWith({.iModel = Model::Q6400});
    std::optional<Qt::CursorShape> shown;
    EXPECT_TRUE(bRequestAndWait(Instrument(), [&](CEvent& done) {
        shown = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        return Instrument().iRequestResetLampsAge(done, Lamp::D2);
    }));
    EXPECT_EQ(shown, Qt::WaitCursor);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}
