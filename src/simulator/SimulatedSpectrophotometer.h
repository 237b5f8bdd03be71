#pragma once

#include "simulator/Optics.h"
#include "simulator/SimulatedDevice.h"

/// Any model of the table, with what is built into its sample compartment.
class CSimulatedSpectrophotometer : public CSimulatedDevice
{
public:
    CSimulatedSpectrophotometer(Model iModel, Accessory iAccessory, bool bInitialized, unsigned iSeed);

    SDefects& Defects() { return m_optics.m_defects; }
    double& ReferenceAbsorbance() { return m_optics.m_dReferenceAbsorbance; }
    const CUVInstrParameters& Parameters() const { return m_optics.m_params; }
    CInstrStatus Status();

    /// What is in the beam; with a positioner, in the cell that is in the beam.
    SSample& Sample();
    SSample& SampleInCell(int iCell) { return m_samples[iCell]; }
    void vPress(std::uint32_t iKeyBit) { m_iKeys |= iKeyBit; }

    /// The thickness of the sample at the beam, which the XY stage changes.
    double m_dThickness = 1;

private:
    SIdentity Identity() const override { return m_identity; }
    void vDescribe(SReport& report) override { report.status = Status(); }
    Decision Decide(const SCommand& request) override;
    void OnEnded(InstrState iState) override;

    // SimulatedSpectrophotometer.cpp
    Decision Initialize();
    Decision SetParameters(const SCommand& request);
    Decision GoTo(double dWL);
    Decision SwitchLamps(int iLamps);
    Decision ResetLampAge(int iLamp);
    Decision MoveToCell(int iCell);
    Decision Sip(const SCommand& request);
    Decision OperateVacuum(int iOperation);
    Decision SetSerialNumber(const SCommand& request);
    RequestStatus iAdopt(const std::optional<CUVInstrParameters>& params);
    void vAgeLamps();

    // SimulatedMeasuring.cpp
    Decision AutoZero();
    Decision Correct(const SCommand& request);
    Decision Measure(const SCommand& request);
    RequestStatus iCheckLight(std::span<const double> aWavelengths) const;
    RequestStatus iCheckMeasurement(const SCommand& request) const;
    std::vector<double> ScanTimes() const;
    SPlan Scan(const SCommand& request);
    SPlan TimeScan(const SCommand& request);
    SPlan Photometry(const SCommand& request);
    COptics::SView View(double dSeconds = 0);

    bool bHas(Feature iFeature) const { return bModelHas(m_identity.iModel, iFeature); }
    int iFirstCell() const { return bModelHas(m_identity.iModel, Feature::BlankCell) ? 0 : 1; }
    int iCells() const;

    SIdentity m_identity;
    COptics m_optics;
    CInstrStatus m_status; ///< What the optics do not tell.
    std::map<int, SSample> m_samples;
    std::uint32_t m_iKeys = 0;
    double m_dReactionTime = 0;
    std::function<void()> m_finishVacuum;

    /// The display has its own source of noise, so that the readings do not depend on how often it is asked.
    std::mt19937 m_noise;
    std::mt19937 m_displayNoise;

    CClock::TimePoint m_agedAt = CClock::Now();
    std::array<double, 2> m_aLampHours{312, 187};
};
