#include "instrument/OnTheBench.h"

#include "instrument/InstrumentStatusBar.h"
#include "instrument/MiniStatusFrame.h"
#include "instrument/VacuumMonitorBar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

namespace
{
struct StatusBar : OnTheBench
{
    void vShowFor(const SBenchSetup& setup)
    {
        vStartWith(setup);
        bar.vSetVacuumBar(vacuum);
        bar.vSetDocument(Monitor());
        bar.vSetDataFormat(YMode::Absorbance, "Abs", 4, 10);
        bar.show();
    }

    bool bShows(const QString& sText) { return sVisibleText(bar).split('\n').contains(sText); }

    CVacuumMonitorBar vacuum;
    CInstrumentStatusBar bar;
    const CInstrStatus half{.m_bInitialized = true, .m_bReadingValid = true, .m_dWavelength = 546.1, .m_dRatio = 0.5};
};
} // namespace

TEST_F(StatusBar, APulledCableShowsOffLineAndReadyWhenItIsBack)
{
    vShowFor({.iModel = Model::Q8800, .iAccessory = Accessory::ThermostattedSixCell});
    bar.vStartProgress("Scanning", 10);
    EXPECT_FALSE(sFieldText(bar, "nm").isEmpty());
    Picture(bar, "status-busy");

    bar.vEndProgress(false);
    bench->vPullCable();
    analyst.WaitUntil([this] { return bShows("Off-line"); });
    bar.vEndProgress();
    EXPECT_TRUE(bShows("Off-line"));
    EXPECT_EQ(sFieldText(bar, "Abs"), "");
    Picture(bar, "status-off-line");

    bench->vPlugIn();
    analyst.WaitUntil([this] { return bShows("Ready") && !sFieldText(bar, "Abs").isEmpty(); });
    Picture(bar, "status-ready");
}

TEST_F(StatusBar, TheStartKeyAndAChangeOfStateAreSignalled)
{
    vShowFor({});
    QSignalSpy starts(&bar, &CInstrumentStatusBar::StartRequested);
    QSignalSpy changes(&bar, &CInstrumentStatusBar::StateChanged);
    for (const InstrState iState : {InstrState::Idle, InstrState::Measuring, InstrState::Measuring})
        bar.vShowStatus({.m_iState = iState});
    EXPECT_EQ(changes.size(), 1);

    bench->vPressStartKey();
    analyst.WaitUntil([&] { return !starts.isEmpty(); });
}

TEST_F(StatusBar, TheReadingIsConvertedOnceHoweverOftenItIsShown)
{
    bar.vSetDataFormat(YMode::Absorbance, "O.D.", 3, 10);
    bar.vShowStatus(half);
    bar.vRefresh();
    bar.vSetSampleNumber(7);
    EXPECT_EQ(bar.Snapshot().status.m_dRatio, 0.5);
    EXPECT_DOUBLE_EQ(bar.Snapshot().dValue, std::log10(2));
    EXPECT_EQ(bar.sFormatPhotoValue(0.5) + ' ' + bar.sFormatWavelength(), "0.301O.D. 546.10nm");

    bar.vShowStatus({.m_bInitialized = true});
    EXPECT_EQ(sFieldText(bar, "O.D."), "0.301");
    EXPECT_EQ(bar.sFormatWavelength(), "");
}

TEST_F(StatusBar, NoDigitOfTheReadingIsCutOff)
{
    bar.show();
    for (const int iDecimals : {1, 4, 9})
    {
        bar.vSetDataFormat(YMode::Transmittance, "E(R)", iDecimals, 10);
        bar.vShowStatus({.m_bInitialized = true, .m_dWavelength = 500, .m_dRatio = 1});
        QCoreApplication::processEvents();
        const QWidget& value = *pFindControl(bar, "E(R)");
        EXPECT_LE(value.fontMetrics().horizontalAdvance(sFieldText(bar, "E(R)")), value.width()) << iDecimals;
    }
}

TEST_F(StatusBar, RowsFollowTheMethodAndWhatIsMeasured)
{
    vShowFor({.iModel = Model::Q3500, .bXYStage = true});
    CInstrStatus status = half;
    status.m_iCell = 4;
    status.m_iAttenuator = 2;
    status.m_iStatusBits = StatusBit::BaselineInvalid | StatusBit::AttenuatorInvalid | StatusBit::Power;
    bar.vShowStatus(status);
    bar.vSetSampleKind(MeasuredKind::Cell);
    EXPECT_EQ(sFieldText(bar, "Cell"), "4");
    EXPECT_EQ(sFieldText(bar, "Attenuator"), "1/100");
    EXPECT_EQ(sFieldText(bar, "X coordinate"), "0.0");
    EXPECT_EQ(pFindControl(bar, "Baseline")->palette().window().color(), QColor(0, 255, 255));
    EXPECT_TRUE(bShows("Power!") && bShows("Attenuate!"));
    Picture(bar, "status-warnings");

    Monitor().m_method.m_instr.m_iMeasMode = MeasMode::TimeScan;
    bar.vSetReplicateCount(0);
    bar.vSetSampleKind(MeasuredKind::Standard);
    bar.vSetSampleNumber(-1);
    EXPECT_EQ(Available(bar, {"Baseline", "Replicate", "Standard"}), QStringList{"Standard"});
    EXPECT_EQ(sFieldText(bar, "Standard"), "");
}

TEST_F(StatusBar, TheQ2600HasItsOwnLampCellAndSipperPhases)
{
    vShowFor({.iModel = Model::Q2600});
    bar.vSetSampleKind(MeasuredKind::SampleInCell);
    bar.vStartProgress("Sipping");
    bar.vShowStatus({.m_bXeLampLit = true, .m_iCell = 0, .m_iSamplingPhase = SamplingPhase::Waiting});
    EXPECT_TRUE(bShows("Time delay...") && bShows("Xe Lamp"));
    EXPECT_EQ(sFieldText(bar, "Cell"), "A");
    EXPECT_FALSE(pFindControl(bar, "D2 Lamp"));
    Picture(bar, "status-xenon");
}

TEST_F(StatusBar, ProgressFollowsTheClock)
{
    CClock::vSetRate(0);
    bar.vStartProgress("Zeroing", 8);
    CClock::vAdvance(CClock::Duration(2));
    const auto& progress = *bar.findChild<QProgressBar*>();
    analyst.WaitUntil([&] { return progress.value() == progress.maximum() / 4; });
    bar.vEndProgress();
    EXPECT_TRUE(progress.isHidden());

    // An instrument that tells how far it is leads the bar, whatever the clock says.
    std::optional<double> dReported = 6;
    bar.vStartProgress("Scanning", 8, [&] { return dReported; });
    analyst.WaitUntil([&] { return progress.value() == progress.maximum() * 3 / 4; });
    dReported.reset();
    CClock::vAdvance(CClock::Duration(1));
    analyst.WaitUntil([&] { return progress.value() == progress.maximum() / 8; });
}

TEST_F(StatusBar, TheLargeFiguresFitTheirWindowAndItsSizeIsRemembered)
{
    bar.vShowStatus(half);
    bar.vShowZoomWindow();
    QWidget& window = *bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).last();
    const auto PointsAt = [&](const QSize& size) {
        window.resize(size);
        QCoreApplication::processEvents();
        return window.font().pointSize();
    };
    EXPECT_EQ(sFieldText(window, "nm"), "546.10");
    EXPECT_EQ(PointsAt(window.size()), 40);
    Picture(window, "status-zoom");
    // The figures end in one column, with their units after them, clear of the window's edges.
    const auto ValueBeside = [&](const QString& sCaption) {
        for (const QLabel* pLabel : window.findChildren<QLabel*>())
            if (pLabel->text() == sCaption && pLabel->buddy())
                return pLabel->buddy()->geometry();
        return QRect();
    };
    EXPECT_EQ(ValueBeside("Slit:").right(), ValueBeside("nm:").right());
    QRect used;
    for (const QLabel* pLabel : window.findChildren<QLabel*>())
        if (pLabel->isVisible())
            used |= pLabel->geometry();
    EXPECT_GE(used.left(), 6);
    EXPECT_GE(used.top(), 6);
    EXPECT_LE(used.right(), window.width() - 7);
    EXPECT_LE(used.bottom(), window.height() - 7);
    EXPECT_EQ(PointsAt(window.size() - QSize(1, 0)), 39);
    EXPECT_EQ(PointsAt({4000, 3000}), 80);
    EXPECT_EQ(PointsAt({50, 40}), 8);

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(CMiniStatusFrame("Abs:", false, nullptr).size(), QSize(50, 40));
}

TEST_F(StatusBar, TheVacuumModelShowsItsPressuresAndWaitsForEachOperation)
{
    vShowFor({.iModel = Model::Q3800});
    EXPECT_TRUE(vacuum.isVisible());
    EXPECT_THAT(sVisibleText(vacuum).toStdString(), testing::ContainsRegex("[0-9]\\.[0-9]e-00[0-9]"));
    EXPECT_TRUE(pFindControl(bar, "MIP Lamp"));
    Picture(vacuum, "vacuum");

    QObject::connect(&vacuum, &CVacuumMonitorBar::OperationRequested, [this](VacuumOperation operation) {
        EXPECT_EQ(Available(vacuum, {"stop pumps"}), QStringList());
        Instrument().Await([&](CEvent& done) { return Instrument().iRequestVacuum(done, operation); });
    });
    const auto vStopPumps = [this] { dynamic_cast<QAbstractButton*>(pFindControl(vacuum, "stop pumps"))->click(); };
    analyst.Do(vStopPumps, ExpectMessage("\"stop pumps\"", "No"));
    EXPECT_TRUE(bench->Requests().empty());
    analyst.Do(vStopPumps, ExpectMessage("\"stop pumps\"", "Yes"));
    analyst.WaitUntil([this] { return !Available(vacuum, {"start pumps"}).isEmpty(); });
}

TEST_F(StatusBar, OffLineTheVacuumPanelShowsNoPressureAndOffersNothing)
{
    vShowFor({.iModel = Model::Q3800});
    const auto shown = [this] {
        QStringList texts;
        for (const QLabel* pLabel : vacuum.findChildren<QLabel*>())
            if (pLabel->isEnabled() && pLabel->text().contains(QRegularExpression("[0-9]|Atmosphere|Vacuum")))
                texts << pLabel->text();
        for (const QAbstractButton* pButton : vacuum.findChildren<QAbstractButton*>())
            if (pButton->isEnabled())
                texts << pButton->text();
        return texts;
    };
    analyst.WaitUntil([&] { return shown().size() >= 3; });
    bench->vPullCable();
    analyst.WaitUntil([this] { return bShows("Off-line"); });
    EXPECT_THAT(shown(), testing::IsEmpty());
    Picture(vacuum, "vacuum-off-line");
    bench->vPlugIn();
    analyst.WaitUntil([&] { return shown().size() >= 3; });
}

TEST_F(StatusBar, VacuumButtonsFollowTheState)
{
    const std::pair<int, const char*> cases[] = {
        {2, "open, start pumps"},  {3, ""}, {14, "stop pumps"}, {15, "open, stop pumps"}, {25, ""},
        {6, "vacuum, stop pumps"}, {-1, ""}};
    for (const auto& [iState, pEnabled] : cases)
    {
        vacuum.vShowStatus({.m_iVacuumState = iState});
        QStringList enabled;
        for (const QAbstractButton* pButton : vacuum.findChildren<QAbstractButton*>())
            if (pButton->isEnabled())
                enabled << pButton->text();
        EXPECT_EQ(enabled.join(", "), pEnabled) << iState;
    }
}
