#pragma once

#include "libs/device/Protocol.h"
#include "simulator/Optics.h"

#include <memory>
#include <mutex>

class CSimulatedAutoSampler;
class CSimulatedSpectrophotometer;

/// What stands on the bench.
struct SBenchSetup
{
    Model iModel = Model::Q8800;
    std::optional<bool> bUsb; ///< By default, what is usual for the model.
    Accessory iAccessory = Accessory::None;
    bool bAutoSampler = false;
    bool bXYStage = false;
    bool bInitialized = true; ///< The instrument and the stage have been through their self-test.
    unsigned iSeed = 1;
};

enum class BenchUnit
{
    Spectrophotometer,
    AutoSampler,
    XYStage,
};

/// What is wrong with a unit's connection.
struct SLineFault
{
    bool bSilent = false; ///< It neither listens nor answers, although its cable is in.
    /// The chance for each byte on the line, either way, to be damaged: changed, lost, or followed by a stray one.
    double dDamaged = 0;
};

/// A bench of simulated instruments on pseudo-terminals and the USB bus. They keep time by the replaceable clock, and
/// the same seed and requests give the same readings. Holmium oxide is in the beam at first; the further cells of a
/// positioner hold 10, 20, 30... mg/l of dichromate. Every operation may be called from any thread.
class CSimulator
{
public:
    /// Makes its connectors in the folder, or throws std::system_error.
    CSimulator(const SBenchSetup& setup, const QString& sFolder);
    ~CSimulator();

    const SBenchSetup& Setup() const { return m_setup; }

    /// What the program needs in its environment to find the bench: VANTREL_USB_BUS and VANTREL_SERIAL_PORTS.
    std::vector<std::pair<QByteArray, QString>> Environment() const;

    /// The port as the program names it. The serial ports sort in the order of BenchUnit.
    QString sPort(BenchUnit iUnit = BenchUnit::Spectrophotometer) const;

    /// Into the beam; with a positioner, into the cell that is in the beam.
    void vInsert(const SSample& sample);
    SSample Sample();
    /// A neutral filter of that absorbance in the reference beam; 0 takes it out.
    void vAttenuateReference(double dAbsorbance);
    void vPutInCell(int iCell, const SSample& sample);
    void vPutInVial(int iVial, const SSample& sample);

    void vPressStartKey();
    void vPressSipperLever();

    /// A refusal or a failure applies to that unit, and everything else to the spectrophotometer alone.
    void vSetDefects(const SDefects& defects, BenchUnit iUnit = BenchUnit::Spectrophotometer);
    void vSetLineFault(SLineFault fault, BenchUnit iUnit = BenchUnit::Spectrophotometer);

    /// The host notices a pulled USB cable at once, and a serial one after two seconds of silence.
    void vPullCable(BenchUnit iUnit = BenchUnit::Spectrophotometer);
    void vPlugIn(BenchUnit iUnit = BenchUnit::Spectrophotometer);

    /// The cable comes out just after the unit has answered its n-th request from now (from 1).
    void vPullCableAtRequest(int iRequest, BenchUnit iUnit = BenchUnit::Spectrophotometer);

    /// A short power cut: the unit forgets the request that it is working on.
    void vRestart(BenchUnit iUnit = BenchUnit::Spectrophotometer);

    CInstrStatus Status();

    /// The requests that the unit has taken, oldest first.
    std::vector<SCommand> Requests(BenchUnit iUnit = BenchUnit::Spectrophotometer);

private:
    struct SUnit;

    template <class Device>
    Device* pAdd(BenchUnit iUnit, int iBaudRate, auto&&... arguments);
    SUnit& Unit(BenchUnit iUnit) const;
    std::optional<QByteArray> Respond(SUnit& unit, const QByteArray& received);
    QByteArray Damaged(const SUnit& unit, const QByteArray& bytes);

    /// Brings the instruments up to the present, so that a change does not reach back in time.
    std::unique_lock<std::mutex> LockPresent();

    const SBenchSetup m_setup;
    const QString m_sFolder;
    std::mutex m_mutex;
    std::mutex m_cableMutex; ///< Held while a USB connector comes or goes; its thread needs the other mutex.
    std::mt19937 m_lineNoise;
    std::map<BenchUnit, std::unique_ptr<SUnit>> m_units;
    CSimulatedSpectrophotometer* m_pInstrument = nullptr;
    CSimulatedAutoSampler* m_pAutoSampler = nullptr;
};
