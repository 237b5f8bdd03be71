#include "framework/Event.h"
#include "libs/device/AutoSamplerInstrument.h"
#include "libs/device/Conditions.h"
#include "libs/device/InstrDetector.h"
#include "libs/device/Ports.h"
#include "libs/device/Transport.h"
#include "libs/device/XYStageInstrument.h"
#include "support/device/Bench.h"

#include <gmock/gmock.h>

using namespace testing;

namespace
{

class EveryModel : public TestWithParam<int>
{
};

TEST_P(EveryModel, IsDetectedAndScansHolmium)
{
    const SModel& model = ModelInfo(Model(GetParam()));
    CBench bench({.iModel = model.iModel});
    EXPECT_EQ(bench.sPort() == kUsbPort, bIsOneOf(model.iModel, {Model(3), Model(8), Model(12), Model(13)}));
    EXPECT_EQ(model.iBaudRate, bIsOneOf(model.iModel, {Model(4), Model(7), Model(9)}) ? 4800 : 38400);
    EXPECT_EQ(CInstrDetector(bench.sPort(), model.iBaudRate).m_iModel, model.iModel);

    const auto pInstrument = bench.pConnect();
    EXPECT_TRUE(pInstrument->GetSerialNumber().startsWith("SIM"));
    const CUVInstrParameters params = pInstrument->DefaultParameters();
    const std::vector<SReading> aScan = Measure(*pInstrument, params);
    ASSERT_EQ(std::ssize(aScan), params.iGetNumberOfSamples());
    EXPECT_EQ(aScan.front().dX, params.m_dStartWL);
    EXPECT_EQ(aScan.back().dX, params.m_dEndWL);

    for (const double dBand : kHolmiumBands)
    {
        const auto nearby = [&](const SReading& reading) {
            return std::abs(reading.dX - dBand) < 4 ? reading.dValue : 0;
        };
        if (dBand < params.m_dStartWL)
        {
            EXPECT_NEAR(std::ranges::max(aScan, {}, nearby).dX, dBand, 0.5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, EveryModel, Range(1, 14));

TEST(SerialPort, AHostThatIsHeldUpWhileSendingKeepsItsLink)
{
    const CBench bench({.iModel = Model::Q9100, .bUsb = false});
    const auto pPort = CTransport::pOpen(bench.sPort(), ModelInfo(Model::Q9100).iBaudRate);
    ASSERT_TRUE(pPort);
    pPort->vWrite("x");
    EXPECT_TRUE(pPort->Read(std::chrono::milliseconds(0)).has_value());
}

/// An instrument on a bench of its own.
class Link : public Test
{
protected:
    void vStart(const SBenchSetup& setup = {})
    {
        pInstrument.reset();
        bench.emplace(setup);
        pInstrument = bench->pConnect();
        params = pInstrument->DefaultParameters();
    }

    /// Starts a scan and holds it after 2 s, which are 201 readings on the Q-8800.
    void vHoldScan()
    {
        CClock::vSetRate(0);
        ASSERT_EQ(pInstrument->iRequestScan(done, params, pReadings), 0U);
        CClock::vAdvance(CClock::Duration(2.001));
    }

    template <class Member>
    SOutcome Await(Member request, const auto&... arguments)
    {
        return pInstrument->Await([&](CEvent& event) { return (*pInstrument.*request)(event, arguments...); });
    }

    CEvent done;
    std::optional<CBench> bench;
    std::unique_ptr<CUVInstrument> pInstrument;
    CUVInstrParameters params;
    const std::shared_ptr<CReadings> pReadings = std::make_shared<CReadings>();
};

constexpr SOutcome kLost{SOutcome::LinkLost, 0x4000ULL << 32};

SOutcome Refusal(RequestStatus iStatus)
{
    return {SOutcome::Failed, iStatus};
}

TEST_F(Link, ProbesFindOnlyWhatIsThereAndFree)
{
    CBench serial({.iModel = Model::Q5210, .bAutoSampler = true, .bXYStage = true});
    EXPECT_EQ(CInstrDetector(serial.sPort(), 38400).m_iModel, Model::None);
    EXPECT_EQ(CInstrDetector(serial.sPort(), 4800, Model::Q4710).m_iModel, Model::None);
    EXPECT_EQ(CInstrDetector(serial.sPort(BenchUnit::AutoSampler), 38400).m_iModel, Model::RT900);
    EXPECT_EQ(CInstrDetector(serial.sPort(BenchUnit::XYStage), 38400).m_iModel, Model::None);
    EXPECT_EQ(CInstrDetector(kUsbPort, 38400).m_iModel, Model::None);

    CUVInstrument nobody("/no/such/port", 38400);
    EXPECT_EQ(nobody.iGetInstrAttached(), Model::None);
    EXPECT_EQ(nobody.iRequestAutoZero(done), Reason::NotResponding);
    EXPECT_EQ(CUVInstrument(serial.sPort(BenchUnit::AutoSampler), 38400).iGetInstrAttached(), Model::None);

    for (const bool bUsb : {true, false})
    {
        vStart({.bUsb = bUsb});
        EXPECT_EQ(CInstrDetector(bench->sPort(), 38400).m_iModel, Model::None);
        EXPECT_EQ(Await(&CUVInstrument::iRequestAutoZero), SOutcome{});
    }
}

TEST(SerialPorts, AreSortedPlainlyAndNamedOnce)
{
    qputenv("VANTREL_SERIAL_PORTS", "COM2:COM10::COM1:COM2");
    EXPECT_THAT(SerialPortNames(), ElementsAre("COM1", "COM10", "COM2"));
    qputenv("VANTREL_SERIAL_PORTS", "");
    EXPECT_THAT(SerialPortNames(), IsEmpty());
}

TEST_F(Link, ReadingsGrowWithTheClockAndStopKeepsThem)
{
    vStart();
    std::size_t iTold = 0;
    const QObject receiver;
    QObject::connect(pInstrument.get(), &CUVInstrument::ReadingsArrived, &receiver, [&] {
        EXPECT_TRUE(bIsUiThread());
        iTold = pReadings->iGetCount();
    });
    vHoldScan();
    EXPECT_NEAR(pInstrument->dGetExpectedMs(), 10000, 1);
    EXPECT_TRUE(bEventually([&] { return iTold == 201; }));
    // The instrument's own account of the time, which a faster simulation keeps apart from the host's clock.
    EXPECT_TRUE(bEventually([&] { return std::abs(pInstrument->ElapsedMs().value_or(0) - 2001) < 1; }));
    EXPECT_EQ(pInstrument->Status().m_iState, InstrState::Measuring);
    EXPECT_EQ(Await(&CUVInstrument::iRequestAutoZero), Refusal(Reason::Busy));

    CClock::vAdvance(CClock::Duration(1));
    pInstrument->vRequestStop();
    done.bWait();
    EXPECT_TRUE(pInstrument->Outcome().bStopped());
    EXPECT_EQ(pReadings->iGetCount(), 301U);
    EXPECT_EQ(pReadings->From(300).at(0).dX, 550);
    EXPECT_EQ(pInstrument->Status().m_iState, InstrState::Idle);

    pInstrument->vRequestStop(); // With nothing running, it must not wait for the next request.
    CClock::vSetRate(1e6);       // Nor may a racing clock look like a lost link.
    params.m_dStartWL = 639.99;
    params.m_dSampleInt = 0.01;
    EXPECT_THAT(Measure(*pInstrument, params), SizeIs(44000));
}

TEST_F(Link, EveryKindOfRequestEndsWhenTheCableIsPulled)
{
    vStart({.iAccessory = Accessory::SixCell});
    std::vector<bool> aChanges;
    const QObject receiver;
    QObject::connect(pInstrument.get(), &CInstrLink::CommunicationChanged, &receiver,
                     [&](bool bOnline) { aChanges.push_back(bOnline); });

    const auto check = [&](auto request, const auto&... arguments) {
        CClock::vSetRate(0);
        bench->vPullCableAtRequest(1);
        EXPECT_EQ(Await(request, arguments...), kLost);
        EXPECT_EQ(pInstrument->iGetPreviousCommandExecutionStatus() & 0x12, 0x2);
        EXPECT_EQ(Await(request, arguments...), kLost) << "refused while the cable is out";
        bench->vPlugIn();
        EXPECT_TRUE(bEventually([&] { return aChanges == std::vector{false, true}; }));
        aChanges.clear();
        CClock::vSetRate(1000);
        EXPECT_EQ(Await(request, arguments...), SOutcome{});
    };
    check(&CUVInstrument::iRequestInitialization);
    check(&CUVInstrument::iRequestParameters, params);
    check(&CUVInstrument::iRequestGoToWavelength, 300.0);
    check(&CUVInstrument::iRequestAutoZero);
    check(&CUVInstrument::iRequestScanZero, Beam::Sample);
    check(&CUVInstrument::iRequestBaseline, 1);
    check(&CUVInstrument::iRequestAttenuator, 1);
    check(&CUVInstrument::iRequestScan, params, pReadings);
    check(&CUVInstrument::iRequestTimeScan, params, pReadings);
    check(&CUVInstrument::iRequestPhotometry, params, std::vector{400.0}, 1.0, pReadings);
    check(&CUVInstrument::iRequestLamps, true, true);
    check(&CUVInstrument::iRequestCell, 3);
}

TEST_F(Link, TheAccessoriesRequestsEndWhenTheCableIsPulled)
{
    vStart({.iModel = Model::Q3800,
            .bUsb = true,
            .iAccessory = Accessory::Sipper,
            .bAutoSampler = true,
            .bXYStage = true});
    CAutoSamplerInstrument sampler(bench->sPort(BenchUnit::AutoSampler));
    CXYStageInstrument stage;
    CClock::vSetRate(0);

    using enum BenchUnit;
    const std::tuple<BenchUnit, CInstrLink*, std::function<RequestStatus(CEvent&)>> aCases[] = {
        {Spectrophotometer, pInstrument.get(), [&](CEvent& event) { return pInstrument->iRequestSip(event, {}); }},
        {Spectrophotometer, pInstrument.get(),
         [&](CEvent& event) { return pInstrument->iRequestVacuum(event, VacuumOperation::SwitchSample); }},
        {AutoSampler, &sampler, [&](CEvent& event) { return sampler.iRequestSample(event, {}, 1); }},
        {XYStage, &stage, [&](CEvent& event) {
             return stage.iRequestMove(event, {50, 50});
         }}};
    for (const auto& [iUnit, pLink, request] : aCases)
    {
        bench->vPullCableAtRequest(1, iUnit);
        EXPECT_EQ(pLink->Await(request), kLost);
        bench->vPlugIn(iUnit);
        EXPECT_TRUE(bEventually(std::bind_front(&CInstrLink::bIsCommunicating, pLink)));
    }
}

TEST_F(Link, SilenceOnASerialLineEndsTheRequestAndTheLinkComesBack)
{
    vStart({.bUsb = false});
    vHoldScan();
    ASSERT_TRUE(bEventually([&] { return pReadings->iGetCount() == 201; }));
    bench->vPullCable();
    done.bWait();
    EXPECT_EQ(pInstrument->Outcome(), kLost);
    EXPECT_EQ(pReadings->iGetCount(), 201U);

    bench->vPlugIn();
    ASSERT_TRUE(bEventually([&] { return pInstrument->bIsCommunicating(); }));
    EXPECT_EQ(pInstrument->Status().m_iState, InstrState::Idle);

    bench->vSetLineFault({.bSilent = true});
    EXPECT_EQ(pInstrument->iRequestLampsAgeInfo(done), Reason::NotResponding);
    EXPECT_FALSE(done.bWait(CClock::Duration(0))) << "a refused request leaves its event alone";
}

TEST_F(Link, AnotherInstrumentOnTheSamePortIsNotTakenForTheLostOne)
{
    const QTemporaryDir folder;
    std::optional<CSimulator> simulator(std::in_place, SBenchSetup{}, folder.path());
    qputenv("VANTREL_USB_BUS", simulator->Environment()[0].second.toUtf8());
    const CUVInstrument instrument(kUsbPort, 38400);
    simulator.emplace(SBenchSetup{.iModel = Model::Q2600}, folder.path());
    ASSERT_TRUE(bEventually([&] { return instrument.bIsCommBroken(); }));
    EXPECT_FALSE(bEventually([&] { return instrument.bIsCommunicating(); }, 1));

    simulator.emplace(SBenchSetup{}, folder.path());
    EXPECT_TRUE(bEventually([&] { return instrument.bIsCommunicating(); }));
}

TEST_F(Link, TerminationAndARestartEndTheRequest)
{
    vStart();
    vHoldScan();
    bench->vRestart();
    done.bWait();
    EXPECT_EQ(pInstrument->Outcome(), Refusal(Reason::Restarted));

    vHoldScan();
    pInstrument->vRequestTermination();
    EXPECT_TRUE(done.bWait(CClock::Duration(0)));
    EXPECT_THAT(pInstrument->Outcome(), FieldsAre(0x10, Reason::NotResponding));
    EXPECT_EQ(bench->Status().m_iState, InstrState::Idle);
    EXPECT_EQ(pInstrument->iRequestAutoZero(done), Reason::NotResponding);
    EXPECT_EQ(CInstrDetector(kUsbPort, 38400).m_iModel, Model::Q8800);
}

TEST_F(Link, GarbledBytesNeverBecomeAReading)
{
    vStart({.bUsb = false});
    const std::vector<SReading> aClean = Measure(*pInstrument, params);

    vStart({.bUsb = false});
    bench->vSetLineFault({.dDamaged = 2e-4}); // About every third report.
    EXPECT_EQ(Measure(*pInstrument, params), aClean);
    EXPECT_THAT(bench->Requests(), SizeIs(1)) << "a repeated command is not a new request";

    vHoldScan();
    ASSERT_TRUE(bEventually([&] { return pReadings->iGetCount() == 201; }));
    bench->vSetLineFault({.dDamaged = 1});
    CClock::vSetRate(100);
    done.bWait();
    EXPECT_EQ(pInstrument->Outcome(), kLost);
    EXPECT_EQ(pReadings->iGetCount(), 201U);
}

// One byte in a thousand, either way, is changed, lost or joined by a stray one: most long reports are damaged.
TEST_F(Link, ANoisyLineCarriesEveryMeasurementWholeAndKeepsTheLink)
{
    const auto measureAll = [&](double dDamaged, std::vector<bool>& aChanges) {
        vStart({.iModel = Model::Q9100, .bUsb = false});
        const QObject receiver;
        QObject::connect(pInstrument.get(), &CInstrLink::CommunicationChanged, &receiver,
                         [&](bool bOnline) { aChanges.push_back(bOnline); });
        bench->vSetLineFault({.dDamaged = dDamaged});
        CUVInstrParameters timeScan = params;
        timeScan.m_iMeasMode = MeasMode::TimeScan;
        timeScan.m_iScanTime = 120;
        timeScan.m_dTimeInterval = 0.1;
        std::vector<double> aWavelengths(100);
        std::ranges::generate(aWavelengths, [dWL = 200.0]() mutable { return dWL += 7; });

        std::vector<std::vector<SReading>> aRuns;
        for (int i = 0; i < 10; ++i)
            aRuns.push_back(Measure(*pInstrument, params));
        aRuns.push_back(Measure(*pInstrument, timeScan));
        aRuns.push_back(Measure(*pInstrument, params, aWavelengths));
        return aRuns;
    };
    std::vector<bool> aCleanChanges;
    const auto aClean = measureAll(0, aCleanChanges);
    ASSERT_THAT(aClean.front(), SizeIs(params.iGetNumberOfSamples()));
    ASSERT_THAT(aClean[10], SizeIs(1201));

    std::vector<bool> aChanges;
    const auto aNoisy = measureAll(1e-3, aChanges);
    for (std::size_t i = 0; i < aClean.size(); ++i)
        EXPECT_TRUE(aNoisy.at(i) == aClean[i]) << "run " << i << ": " << aNoisy[i].size() << " readings";
    EXPECT_THAT(aChanges, IsEmpty()) << "the link counts as lost";
}

TEST_F(Link, RefusalsAndFailuresComeWithTheirReasons)
{
    vStart({.bInitialized = false});
    EXPECT_EQ(Await(&CUVInstrument::iRequestAutoZero), Refusal(Reason::NotInitialized));
    EXPECT_EQ(Await(&CUVInstrument::iRequestInitialization), SOutcome{});
    EXPECT_TRUE(pInstrument->bIsInitialized());

    EXPECT_EQ(pInstrument->iRequestGoToWavelength(done, 901), Reason::BadParameter);
    EXPECT_EQ(pInstrument->iRequestScan(done, CQ9100InstrParameters(), pReadings), Reason::BadParameter);
    EXPECT_EQ(pInstrument->iRequestSip(done, {}), Reason::NotSupported);
    params.m_bD2Lamp = false;
    EXPECT_EQ(pInstrument->iRequestScan(done, params, pReadings), Reason::LampOff);
    EXPECT_EQ(pInstrument->Outcome(), SOutcome{});
    EXPECT_TRUE(pInstrument->Status().m_bD2LampLit) << "a refused request changes nothing";

    bench->vInsert(SampleKind::Shutter);
    EXPECT_EQ(Await(&CUVInstrument::iRequestAutoZero), Refusal(Reason::NoLight));

    bench->vSetDefects({.iStatusBits = StatusBit::Power, .iErrorBits = ErrorBit::Ram | 0x100000});
    EXPECT_EQ(Await(&CUVInstrument::iRequestInitialization), Refusal(0x100020));
    EXPECT_EQ(pInstrument->iGetCommandExecStat(), 0x100020U);
    EXPECT_TRUE(pInstrument->iGetInstStat() & 0x40);
    bench->vSetDefects({.iRefusal = Reason::Interlock});
    EXPECT_EQ(pInstrument->iRequestInitialization(done), Reason::Interlock);
    bench->vSetDefects({.iFailure = Reason::Hardware});
    EXPECT_EQ(Await(&CUVInstrument::iRequestLampsAgeInfo), Refusal(Reason::Hardware));
}

TEST_F(Link, ReadingsThatCannotBeReadingsEndTheRequestWithTheirReason)
{
    for (const double dReading : {std::nan(""), HUGE_VAL, -HUGE_VAL, -1.0, 1e308})
    {
        SCOPED_TRACE(dReading);
        vStart();
        bench->vSetDefects({.dReading = dReading});
        const SOutcome outcome = Await(&CUVInstrument::iRequestScan, params, pReadings);
        EXPECT_EQ(outcome, Refusal(Reason::ImpossibleReading));
        EXPECT_FALSE(outcome.bNotResponding());
        EXPECT_EQ(pReadings->iGetCount(), 0U);
        EXPECT_THAT(sStatusToText(Model::Q8800, outcome.iStatus).toStdString(), HasSubstr("cannot be readings"));

        // The link stays, and a sound reading is one again.
        bench->vSetDefects({.dReading = 0.5});
        const auto pSound = std::make_shared<CReadings>();
        EXPECT_EQ(Await(&CUVInstrument::iRequestScan, params, pSound), SOutcome{});
        EXPECT_GT(pSound->iGetCount(), 0U);
    }
}

TEST_F(Link, KeysAreToldAndStayUntilCleared)
{
    vStart();
    std::uint32_t iTold = 0;
    const QObject receiver;
    QObject::connect(pInstrument.get(), &CUVInstrument::StatusChanged, &receiver,
                     [&](const CInstrStatus& status) { iTold = status.m_iStatusBits; });
    bench->vPressStartKey();
    EXPECT_TRUE(bEventually([&] { return (iTold & 0x2000) != 0; }));
    Await(&CUVInstrument::iRequestGoToWavelength, 250.0);
    EXPECT_EQ(pInstrument->Status().m_dWavelength, 250);
    EXPECT_EQ(pInstrument->iGetInstStat(), 0x2000U | 0x1000U);
    Await(&CUVInstrument::iRequestClearStartBit);
    EXPECT_EQ(pInstrument->iGetInstStat(), 0x1000U);

    vHoldScan();
    bench->vPressStartKey();
    CClock::vSetRate(100);
    done.bWait();
    EXPECT_FALSE(pInstrument->iGetInstStat() & 0x2000) << "a key pressed during a scan must not start the next";
}

TEST_F(Link, LampsAgeOnlyWhileLit)
{
    for (const auto& [iModel, iPerHour] : {std::pair{Model::Q8800, 60}, {Model::Q9100, 1}})
    {
        vStart({.iModel = iModel});
        Await(&CUVInstrument::iRequestLamps, true, false);
        CClock::vSetRate(0);
        const int iWIBefore = pInstrument->vGetLampAges().iWI;
        Await(&CUVInstrument::iRequestResetLampsAge, Lamp::D2);
        CClock::vAdvance(CClock::Duration(2 * 3600 + 1));
        EXPECT_EQ(Await(&CUVInstrument::iRequestLampsAgeInfo), SOutcome{});
        EXPECT_THAT(pInstrument->vGetLampAges(), FieldsAre(2 * iPerHour, AllOf(iWIBefore, Gt(0))));
    }
}

TEST_F(Link, SerialNumberAndTypeAreKeptByTheInstrumentOrInTheSettings)
{
    vStart();
    EXPECT_EQ(Await(&CUVInstrument::iRequestSrialNUmber, 1, QString("12345-67890")), SOutcome{});
    bench->vPullCable();
    ASSERT_TRUE(bEventually([&] { return pInstrument->bIsCommBroken(); }));
    bench->vPlugIn();
    EXPECT_TRUE(bEventually([&] { return pInstrument->bIsCommunicating(); })) << "it is still the same instrument";
    pInstrument.reset();
    pInstrument = bench->pConnect();
    EXPECT_EQ(pInstrument->GetSerialNumber(), "12345-67890");
    EXPECT_EQ(pInstrument->GetInstNameForSelectType(), "Q-8800H Spectrophotometer");

    vStart({.iModel = Model::Q8500});
    EXPECT_EQ(pInstrument->iRequestSrialNUmber(done, 1, "1"), Reason::NotSupported);
    pInstrument->SetSerialNumber("55555");
    pInstrument->SetInstType(1);
    pInstrument.reset();
    pInstrument = bench->pConnect();
    EXPECT_EQ(pInstrument->GetSerialNumber(), "55555");
    EXPECT_EQ(pInstrument->GetInstNameForSelectType(), "Q-8510 Spectrophotometer");
}

TEST_F(Link, TheSipperGoesThroughItsPhases)
{
    vStart({.iAccessory = Accessory::ThermostattedSipper});
    EXPECT_EQ(params.m_iSamplingDevice, SamplingDevice::Sipper);
    params.m_sipper = {.m_dSippingTime = 3, .m_dWaitTime = 2, .m_dAirPurgeTime = 1, .m_iTemperature = 3};
    Await(&CUVInstrument::iRequestParameters, params);
    EXPECT_EQ(pInstrument->Status().m_dTemperature, 37);

    CClock::vSetRate(0);
    ASSERT_EQ(pInstrument->iRequestSip(done, params.m_sipper), 0U);
    for (const SamplingPhase iPhase : {SamplingPhase::Purging, SamplingPhase::Sipping, SamplingPhase::Waiting})
    {
        EXPECT_TRUE(bEventually([&] { return pInstrument->Status().m_iSamplingPhase == iPhase; }));
        CClock::vAdvance(CClock::Duration(2.1));
    }
    done.bWait();
    EXPECT_EQ(pInstrument->Outcome(), SOutcome{});
}

TEST_F(Link, TheVacuumFollowsItsButtons)
{
    using enum VacuumOperation;
    vStart({.iModel = Model::Q3800});
    EXPECT_EQ(pInstrument->iRequestVacuum(done, OpenInstrument), Reason::NoVacuum);
    const std::tuple<VacuumOperation, int, QString, QString> aSteps[] = {{SwitchSample, 4, "2.5e-003", "*****"},
                                                                         {SwitchPumps, 2, "1.2e+001", "*****"},
                                                                         {OpenInstrument, 12, "*****", "*****"},
                                                                         {SwitchPumps, 4, "2.5e-003", "*****"},
                                                                         {SwitchSample, 5, "2.5e-003", "4.0e-002"}};
    for (const auto& [iOperation, iState, sInstrument, sSample] : aSteps)
    {
        EXPECT_EQ(Await(&CUVInstrument::iRequestVacuum, iOperation), SOutcome{});
        const CInstrStatus status = pInstrument->Status();
        EXPECT_EQ(status.m_iVacuumState, iState);
        EXPECT_EQ(sPressureText(status.m_dInstrumentPressure), sInstrument);
        EXPECT_EQ(sPressureText(status.m_dSamplePressure), sSample);
        EXPECT_EQ(Await(&CUVInstrument::iRequestPhotometry, params, std::vector{150.0}, 0.0, pReadings).iStatus,
                  iState == 5 ? 0 : Reason::NoVacuum);
    }
}

TEST_F(Link, TheAutosamplerFillsTheCellAndPairsFromBothEnds)
{
    vStart({.iModel = Model::Q9100, .bAutoSampler = true});
    auto pSampler = std::make_unique<CAutoSamplerInstrument>(bench->sPort(BenchUnit::AutoSampler));
    pSampler->vPairWith(pInstrument.get());
    EXPECT_EQ(pInstrument->iGetSamplingDevice(), SamplingDevice::AutoSampler);

    bench->vPutInVial(7, {SampleKind::NeutralFilter, 0.7});
    EXPECT_EQ(pSampler->Await([&](CEvent& event) { return pSampler->iRequestSample(event, {}, 7); }), SOutcome{});
    EXPECT_NEAR(Measure(*pInstrument, params, {400}).at(0).dValue, 0.7, 0.001);
    EXPECT_EQ(pSampler->iRequestSample(done, {}, 201), Reason::BadParameter);

    pInstrument.reset();
    EXPECT_EQ(pSampler->m_pInstrument, nullptr);
    pInstrument = bench->pConnect();
    pSampler->vPairWith(pInstrument.get());
    pSampler.reset();
    EXPECT_EQ(pInstrument->m_pAutoSampler, nullptr);
}

TEST_F(Link, TheStageIsFoundBoundMovedAndStopped)
{
    vStart({.iModel = Model::Q9100, .bXYStage = true});
    CXYStageInstrument stage;
    ASSERT_EQ(stage.GetComPorNumber(), bench->sPort(BenchUnit::XYStage));
    stage.vSetInstrument(pInstrument.get(), &done);
    done.bWait();
    EXPECT_EQ(pInstrument->iGetSamplingDevice(), SamplingDevice::XYStage);
    EXPECT_EQ(stage.sGetAssociation(AssociationOf::Stage), "Q-9100 Spectrophotometer on " + bench->sPort());

    EXPECT_EQ(stage.Await([&](CEvent& event) { return stage.iRequestMove(event, {100, 12.5}); }), SOutcome{});
    EXPECT_THAT(stage.Status(), FieldsAre(true, true, 1000, 125));
    EXPECT_EQ(stage.iRequestMove(done, {301, 0}), Reason::BadParameter);

    CClock::vSetRate(0);
    ASSERT_EQ(stage.iRequestOrigin(done), 0U);
    CClock::vAdvance(CClock::Duration(1));
    stage.vRequestStop();
    done.bWait();
    EXPECT_TRUE(stage.Outcome().bStopped());
    EXPECT_THAT(stage.Status().m_iX, AllOf(Gt(100), Lt(900)));

    bench->vPullCable(BenchUnit::XYStage);
    stage.vSetInstrument(pInstrument.get(), &done);
    done.bWait();
    EXPECT_EQ(stage.GetCommandResult(), StageError::NotResponding);
    EXPECT_FALSE(stage.Status().m_bConnected);
    EXPECT_EQ(pInstrument->m_pXYStage, nullptr);
}

TEST_F(Link, TheStageRefusesTheQ2600)
{
    vStart({.iModel = Model::Q2600, .bXYStage = true});
    CXYStageInstrument stage;
    stage.vSetInstrument(pInstrument.get());
    EXPECT_EQ(stage.GetCommandResult(), StageError::WrongModel);
    EXPECT_FALSE(stage.bIsConnectUVInstr());
    EXPECT_FALSE(CXYStageInstrument().bIsConnect()) << "its port is taken";
}

} // namespace
