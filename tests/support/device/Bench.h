#pragma once

#include "libs/device/UVInstrument.h"
#include "simulator/Simulator.h"

#include <QTemporaryDir>

/// Lets the bench's folder exist before the simulator does.
struct SBenchFolder
{
    QTemporaryDir folder;
};

/// A simulated bench inside the test's process. While it exists the environment names its ports, so the program finds
/// it as it would find instruments, and the clock runs fast:
///     CBench bench({.iModel = Model::Q9100, .iAccessory = Accessory::Sipper});
///     bench.vInsert({SampleKind::Dichromate, 60});
///     const auto pInstrument = bench.pConnect();
/// Declare it before whatever holds a link. CClock::vSetRate(0) holds a request in the middle.
class CBench : private SBenchFolder, public CSimulator
{
public:
    static constexpr double kClockRate = 100;

    explicit CBench(const SBenchSetup& setup = {});
    ~CBench();

    std::unique_ptr<CUVInstrument> pConnect() const;
};

/// Dispatches events until the condition holds; false after that many real seconds.
bool bEventually(const std::function<bool()>& condition, int iSeconds = 30);

/// A measurement in the parameters' mode, at these wavelengths for photometry. Fails the test unless it succeeds.
std::vector<SReading> Measure(CUVInstrument& instrument, const CUVInstrParameters& params,
                              const std::vector<double>& aWavelengths = {});
