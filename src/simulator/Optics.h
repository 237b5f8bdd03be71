#pragma once

#include "libs/device/Status.h"
#include "simulator/Samples.h"

#include <map>
#include <optional>
#include <random>

/// How far an instrument is from perfect. The defaults are those of a healthy one.
struct SDefects
{
    double dWavelengthError = 0;   ///< In nm: a line appears this much above its true wavelength.
    double dWavelengthScatter = 0; ///< In nm: successive scans are off by +, 0 and - this much.
    double dPhotometricError = 0;  ///< Absorbances read too high by this fraction.
    double dExtraBandwidth = 0;    ///< In nm, on top of the slit that is set.
    double dStrayLight = 1e-6;     ///< As a fraction of the full light.
    double dNoise = 3e-5;          ///< RMS, in Abs at 0 Abs.
    double dDrift = 1e-4;          ///< In Abs per hour, from the start of a measurement.
    double dRipple = 2e-4;         ///< In Abs: what a baseline correction leaves behind.
    bool bLinesMissing = false;    ///< The lamps show no emission lines.
    bool bRSReversed = false;
    std::uint32_t iStatusBits = 0;  ///< Shown in the status word.
    std::uint32_t iErrorBits = 0;   ///< Shown in the error word; the self-test fails with them.
    RequestStatus iRefusal = 0;     ///< Every request is refused with this,
    RequestStatus iFailure = 0;     ///< or is taken and fails with this at its end.
    std::optional<double> dReading; ///< Every reading is this, as from a broken detector.
};

/// The light's way from the lamps to the detector, with the corrections that the instrument has stored.
class COptics
{
public:
    /// What stands in the beam, and since when.
    struct SView
    {
        SSample sample;
        double dSeconds = 0;   ///< Into the measurement.
        double dThickness = 1; ///< Scales the absorbance: a sample on the XY stage is a wedge.
    };

    explicit COptics(Model iModel);

    CUVInstrParameters m_params;
    SDefects m_defects;
    double m_dReferenceAbsorbance = 0; ///< Of a neutral filter in the reference beam.

    /// What the detector reads with the drive at that wavelength: 1 is 100 %T.
    double dRead(const SView& view, double dWL, std::mt19937& noise) const;

    double dSlitAt(double dWL) const;
    bool bUsesD2At(double dWL) const;
    bool bIsD2Lit() const;
    bool bIsWILit() const;
    bool bHasLightAt(double dWL) const;

    /// The warnings about corrections that the parameters ask for and that have not been measured.
    std::uint32_t iWarnings() const;

    /// These two answer false when the sample lets too little light through.
    bool bAutoZero(const SView& view, double dWL);
    bool bRecordBaseline(int iBaseline, const SSample& blank);

    void vMeasureAttenuator(int iStep) { m_iMeasuredAttenuators |= 1U << iStep; }
    void vMeasureDetectorZero() { m_bDetectorZeroMeasured = true; }
    void vStartScan() { ++m_iScans; }

private:
    struct SBaseline
    {
        SSample blank;
        CDoubleRange range;
    };

    double dTrueWavelength(double dWL) const;
    double dBandwidthAt(double dWL) const;
    double dTransmittance(const SView& view, double dWL) const;
    double dCorrected(const SView& view, double dWL) const;
    double dEnergy(const SView& view, double dWL) const;
    bool bIsAttenuatorKnown(int iStep) const;

    std::map<int, SBaseline> m_baselines;
    double m_dZero = 1;
    unsigned m_iMeasuredAttenuators = 1;
    bool m_bDetectorZeroMeasured = false;
    int m_iScans = 0;
};
