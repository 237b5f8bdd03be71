#include "simulator/Simulator.h"

#include "libs/device/Ports.h"
#include "libs/device/XYStageInstrument.h"
#include "simulator/Endpoints.h"
#include "simulator/SimulatedAccessories.h"

namespace
{

QString sUsbBus(const QString& sFolder)
{
    return sFolder + "/usb";
}

} // namespace

struct CSimulator::SUnit
{
    std::unique_ptr<CSimulatedDevice> pDevice;
    QString sPort;
    int iBaudRate = 0;
    CFrameReader<SCommand> reader;
    SLineFault fault;
    bool bPlugged = true;
    std::optional<std::size_t> iPullAt; ///< The count of requests at which the cable comes out.
    std::unique_ptr<CSerialEndpoint> pSerial;
    std::unique_ptr<CUsbEndpoint> pUsb;
};

template <class Device>
Device* CSimulator::pAdd(BenchUnit iUnit, int iBaudRate, auto&&... arguments)
{
    auto pDevice = std::make_unique<Device>(arguments...);
    Device* const pResult = pDevice.get();
    const QString sPort = QString("%1/ttySIM%2").arg(m_sFolder).arg(static_cast<int>(iUnit));
    m_units[iUnit] = std::make_unique<SUnit>(SUnit{std::move(pDevice), sPort, iBaudRate});
    return pResult;
}

CSimulator::CSimulator(const SBenchSetup& setup, const QString& sFolder)
    : m_setup(setup), m_sFolder(sFolder), m_lineNoise(setup.iSeed)
{
    m_pInstrument = pAdd<CSimulatedSpectrophotometer>(BenchUnit::Spectrophotometer, ModelInfo(setup.iModel).iBaudRate,
                                                      setup.iModel, setup.iAccessory, setup.bInitialized, setup.iSeed);
    if (setup.bUsb.value_or(bModelHas(setup.iModel, Feature::Usb)))
        Unit(BenchUnit::Spectrophotometer).sPort = kUsbPort;
    if (setup.bAutoSampler)
    {
        m_pAutoSampler =
            pAdd<CSimulatedAutoSampler>(BenchUnit::AutoSampler, ModelInfo(Model::RT900).iBaudRate, *m_pInstrument);
    }
    if (setup.bXYStage)
        pAdd<CSimulatedStage>(BenchUnit::XYStage, CXYStageInstrument::kBaudRate, *m_pInstrument, setup.bInitialized);

    for (const auto& [iUnit, pUnit] : m_units)
        vPlugIn(iUnit);
}

// All threads end before the first device goes, since the accessories reach into the instrument.
CSimulator::~CSimulator()
{
    for (const auto& [iUnit, pUnit] : m_units)
    {
        pUnit->pSerial.reset();
        pUnit->pUsb.reset();
    }
}

CSimulator::SUnit& CSimulator::Unit(BenchUnit iUnit) const
{
    return *m_units.at(iUnit);
}

std::vector<std::pair<QByteArray, QString>> CSimulator::Environment() const
{
    QStringList aPorts;
    for (const auto& [iUnit, pUnit] : m_units)
    {
        if (pUnit->sPort != kUsbPort)
            aPorts += pUnit->sPort;
    }
    return {{"VANTREL_USB_BUS", sUsbBus(m_sFolder)}, {"VANTREL_SERIAL_PORTS", aPorts.join(':')}};
}

QString CSimulator::sPort(BenchUnit iUnit) const
{
    return Unit(iUnit).sPort;
}

std::optional<QByteArray> CSimulator::Respond(SUnit& unit, const QByteArray& received)
{
    const std::scoped_lock lock(m_mutex);
    if (unit.iPullAt && unit.pDevice->Requests().size() >= *unit.iPullAt)
    {
        unit.iPullAt.reset();
        unit.bPlugged = false;
    }
    if (!unit.bPlugged)
        return std::nullopt;

    QByteArray answer;
    if (unit.fault.bSilent)
        return answer;
    for (const auto& [iSequence, command] : unit.reader.Feed(Damaged(unit, received)))
        answer += EncodeFrame(SFrame<SReport>{iSequence, unit.pDevice->Answer(command)});
    return Damaged(unit, answer);
}

// A changed byte is a random one, which may hit a frame's flag or escape as well as its content.
QByteArray CSimulator::Damaged(const SUnit& unit, const QByteArray& bytes)
{
    if (unit.fault.dDamaged <= 0)
        return bytes;
    std::bernoulli_distribution isDamaged(unit.fault.dDamaged);
    std::uniform_int_distribution<int> kindOfDamage(0, 2);
    QByteArray result;
    result.reserve(bytes.size() + 16);
    for (const char c : bytes)
    {
        if (!isDamaged(m_lineNoise))
            result.append(c);
        else if (const int iKind = kindOfDamage(m_lineNoise); iKind == 0)
            result.append(char(m_lineNoise()));
        else if (iKind == 1)
            result.append(c).append(char(m_lineNoise()));
    }
    return result;
}

std::unique_lock<std::mutex> CSimulator::LockPresent()
{
    std::unique_lock lock(m_mutex);
    for (const auto& [iUnit, pUnit] : m_units)
        pUnit->pDevice->vCatchUp();
    return lock;
}

void CSimulator::vInsert(const SSample& sample)
{
    const auto lock = LockPresent();
    m_pInstrument->Sample() = sample;
}

void CSimulator::vAttenuateReference(double dAbsorbance)
{
    const auto lock = LockPresent();
    m_pInstrument->ReferenceAbsorbance() = dAbsorbance;
}

SSample CSimulator::Sample()
{
    const auto lock = LockPresent();
    return m_pInstrument->Sample();
}

void CSimulator::vPutInCell(int iCell, const SSample& sample)
{
    const auto lock = LockPresent();
    m_pInstrument->SampleInCell(iCell) = sample;
}

void CSimulator::vPutInVial(int iVial, const SSample& sample)
{
    const auto lock = LockPresent();
    if (m_pAutoSampler)
        m_pAutoSampler->SampleInVial(iVial) = sample;
}

void CSimulator::vPressStartKey()
{
    const auto lock = LockPresent();
    m_pInstrument->vPress(StatusBit::StartKey);
}

void CSimulator::vPressSipperLever()
{
    const auto lock = LockPresent();
    m_pInstrument->vPress(StatusBit::SipperLever);
}

void CSimulator::vSetDefects(const SDefects& defects, BenchUnit iUnit)
{
    const auto lock = LockPresent();
    Unit(iUnit).pDevice->m_iRefusal = defects.iRefusal;
    Unit(iUnit).pDevice->m_iFailure = defects.iFailure;
    if (iUnit == BenchUnit::Spectrophotometer)
        m_pInstrument->Defects() = defects;
}

void CSimulator::vSetLineFault(SLineFault fault, BenchUnit iUnit)
{
    const std::scoped_lock lock(m_mutex);
    Unit(iUnit).fault = fault;
}

void CSimulator::vPullCable(BenchUnit iUnit)
{
    const std::scoped_lock cableLock(m_cableMutex);
    Unit(iUnit).pUsb.reset();
    const std::scoped_lock lock(m_mutex);
    Unit(iUnit).bPlugged = false;
}

void CSimulator::vPlugIn(BenchUnit iUnit)
{
    const std::scoped_lock cableLock(m_cableMutex);
    SUnit& unit = Unit(iUnit);
    std::unique_lock lock(m_mutex);
    unit.iPullAt.reset();
    const bool bWasPlugged = std::exchange(unit.bPlugged, true);
    lock.unlock();

    const Responder respond = std::bind_front(&CSimulator::Respond, this, std::ref(unit));
    if (unit.sPort == kUsbPort && !(bWasPlugged && unit.pUsb))
    {
        unit.pUsb.reset();
        unit.pUsb = std::make_unique<CUsbEndpoint>(sUsbBus(m_sFolder), respond);
    }
    else if (unit.sPort != kUsbPort && !unit.pSerial)
        unit.pSerial = std::make_unique<CSerialEndpoint>(unit.sPort, unit.iBaudRate, respond);
}

void CSimulator::vPullCableAtRequest(int iRequest, BenchUnit iUnit)
{
    const std::scoped_lock lock(m_mutex);
    Unit(iUnit).iPullAt = Unit(iUnit).pDevice->Requests().size() + iRequest;
}

void CSimulator::vRestart(BenchUnit iUnit)
{
    const auto lock = LockPresent();
    Unit(iUnit).pDevice->vForget();
}

CInstrStatus CSimulator::Status()
{
    const auto lock = LockPresent();
    return m_pInstrument->Status();
}

std::vector<SCommand> CSimulator::Requests(BenchUnit iUnit)
{
    const std::scoped_lock lock(m_mutex);
    return Unit(iUnit).pDevice->Requests();
}
