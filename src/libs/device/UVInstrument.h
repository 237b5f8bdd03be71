#pragma once

#include "libs/device/InstrLink.h"
#include "libs/device/Readings.h"

#include <atomic>
#include <chrono>

class CAutoSamplerInstrument;
class CXYStageInstrument;

enum class Lamp
{
    D2 = 0,
    WI = 1, ///< Or the MIP lamp.
};

enum class VacuumOperation
{
    OpenInstrument = 0, ///< Lets air into the instrument compartment.
    SwitchSample = 1,   ///< Evacuates the sample compartment, or lets air in.
    SwitchPumps = 2,    ///< Starts or stops the pumps.
};

struct SLampAges
{
    int iD2 = 0; ///< In hours, or in minutes with Feature::LampMinutes.
    int iWI = 0;
};

/// The link to a spectrophotometer. CInstrLink tells how requests work.
class CUVInstrument : public CInstrLink
{
    Q_OBJECT

public:
    /// The port kUsbPort selects USB, and Model::None accepts any spectrophotometer. It returns with the first status
    /// at hand, or with iGetInstrAttached() giving None.
    CUVInstrument(const QString& sPort, int iBaudRate, Model iModel = Model::None);
    ~CUVInstrument() override;

    /// The accessories that work with it, not owned. Whichever end is destroyed first clears the other.
    std::atomic<CAutoSamplerInstrument*> m_pAutoSampler = nullptr;
    std::atomic<CXYStageInstrument*> m_pXYStage = nullptr; ///< Set by CXYStageInstrument::vSetInstrument.

    QString GetInstrName() const;
    QString GetInstNameForSelectType() const; ///< The name of its variant.
    QString GetInstrRomVersion() const;
    QString GetInstrRevision() const;
    int iGetInstrRomRevision() const;

    /// The serial number and the variant. What is set is remembered in the settings, by port and model; but a model
    /// with Feature::OwnSerialNumber only knows what iRequestSrialNUmber gave it. A simulated instrument is known by
    /// its ROM version; its serial number is whatever was last set, and its own until then.
    QString GetSerialNumber() const;
    void SetSerialNumber(const QString& sSerialNumber);
    int bGetInstType() const;
    void SetInstType(int iType);

    /// New parameters for this instrument, with its type, its revision and the sampling device that it has.
    CUVInstrParameters DefaultParameters() const;

    /// The XY stage when one is bound, or else the autosampler when one is paired, or else what is built in.
    SamplingDevice iGetSamplingDevice() const;

    /// The latest status, which is at most 100 ms old while the link is up.
    CInstrStatus Status() const;
    bool bIsInitialized() const { return Status().m_bInitialized; }
    std::uint32_t iGetInstStat() const { return Status().m_iStatusBits; }
    /// The start key, the sipper lever or the autosampler has asked for a start, and that has not been cleared.
    bool bIsKeyDown() const;
    std::uint32_t iGetCommandExecStat() const { return Status().m_iErrorBits; }
    /// Answers whether the reference and sample beams are reversed (despite the "v", it returns a value).
    bool vGetRSType() const { return Status().m_bRSReversed; }
    /// Answers the ages of the two lamps from the latest status (units: SLampAges), not a request.
    SLampAges vGetLampAges() const;
    /// Answers the flash count of the xenon lamp, not a number of lamps.
    int vGetLampCount() const { return Status().m_iXeFlashes; }
    bool bHasD2Lamp() const;
    bool bHasMipLamp() const;

    /// The self-test. It fails when it finds an error bit, and leaves the lamps lit.
    RequestStatus iRequestInitialization(CEvent& done);

    /// Sets lamps, slit, data mode and so on. The status shows the reading under these parameters from then on.
    RequestStatus iRequestParameters(CEvent& done, const CUVInstrParameters& params);

    RequestStatus iRequestGoToWavelength(CEvent& done, double dWavelength);

    /// Makes the present reading 100 %T.
    RequestStatus iRequestAutoZero(CEvent& done);

    /// Measures the detector's zero (0 %T) for the beam that is blocked, over the range of the parameters last sent.
    RequestStatus iRequestScanZero(CEvent& done, Beam beam = Beam::Sample);

    /// Records what is in the beam as baseline iBaseline (0 is the system's), over the range of the parameters last
    /// sent; the system baseline covers the whole range of the instrument.
    RequestStatus iRequestBaseline(CEvent& done, int iBaseline);

    /// Measures attenuator iStep (1 is 1/10), so that the readings taken through it can be corrected.
    RequestStatus iRequestAttenuator(CEvent& done, int iStep);

    /// The three measurements. Each sends the parameters first, and appends to the readings as they arrive. The scans
    /// give params.iGetNumberOfSamples() readings per curve, whatever params' measurement mode is; photometry gives one
    /// per wavelength.
    RequestStatus iRequestScan(CEvent& done, const CUVInstrParameters& params, std::shared_ptr<CReadings> pReadings);
    RequestStatus iRequestTimeScan(CEvent& done, const CUVInstrParameters& params,
                                   std::shared_ptr<CReadings> pReadings);
    RequestStatus iRequestPhotometry(CEvent& done, const CUVInstrParameters& params, std::vector<double> aWavelengths,
                                     double dIntegrationSeconds, std::shared_ptr<CReadings> pReadings);

    RequestStatus iRequestLamps(CEvent& done, bool bD2, bool bWI);
    RequestStatus iRequestSleep(CEvent& done); ///< The vacuum model: lamps out, pumps left running.
    RequestStatus iRequestLampsAgeInfo(CEvent& done);
    RequestStatus iRequestResetLampsAge(CEvent& done, Lamp iLamp);

    /// Cells count as in CInstrStatus::m_iCell.
    RequestStatus iRequestCell(CEvent& done, int iCell);

    /// Purges the last sample, draws the next and waits for it to settle.
    RequestStatus iRequestSip(CEvent& done, const CUVSipperParameters& sipper);

    RequestStatus iRequestVacuum(CEvent& done, VacuumOperation iOperation);
    RequestStatus iRequestSrialNUmber(CEvent& done, int iInstType, const QString& sSerialNumber);

    /// Clears the start key, the sipper lever and the autosampler's signal from the status word.
    RequestStatus iRequestClearStartBit(CEvent& done);

signals:
    /// A changed reading is told every 100 ms at most, any other change at once.
    void StatusChanged(const CInstrStatus& status);

    /// The running measurement has appended readings.
    void ReadingsArrived();

private:
    void OnReport(const SReport& report) override;
    QString sSettingsSection() const;
    RequestStatus iMeasure(CEvent& done, SCommand command, std::shared_ptr<CReadings> pReadings);

    mutable std::mutex m_mutex;
    CInstrStatus m_status;
    CInstrStatus m_toldStatus;
    std::chrono::steady_clock::time_point m_toldAt;
    QString m_sSerialNumber;
    int m_iInstType = 0;
};
