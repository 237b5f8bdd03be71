#pragma once

#include "libs/files/UVSampleTable.h"

#include <QString>
#include <vector>

/// One replicate of a standard or sample, or one point of a sample on the XY stage.
struct SPhotMeasurement
{
    /// What the instrument gave, in its data mode: one value for each wavelength of the method,
    /// or the spectrum. Empty while nothing is measured.
    std::vector<double> m_readings;
    /// A standard whose value was typed in.
    bool m_bManual = false;
    double m_dManualValue = 0;
    QString m_sDateTime;
    int m_iVial = 0; ///< The autosampler's vial that it was drawn from, from 1; 0 for none.

    bool bIsMeasured() const { return m_bManual || !m_readings.empty(); }

    void vFields(CFields& f);
    bool operator==(const SPhotMeasurement&) const = default;
};

/// A standard or a sample of a photometric run, with the entry of the sample table that it came from.
struct SPhotSample : CUVSampleEntry
{
    static constexpr int kBlank = 0;

    /// Counted from 1. A blank has kBlank, and interrupt sample n has -n.
    int m_iNumber = 1;

    /// The known concentration of a standard.
    double m_dConc = 0;

    std::vector<SPhotMeasurement> m_measurements;

    bool bIsBlank() const { return m_iNumber == kBlank; }
    /// The vials of its measurements, in their order.
    std::vector<int> Vials() const
    {
        std::vector<int> vials;
        for (const SPhotMeasurement& measurement : m_measurements)
            vials.push_back(measurement.m_iVial);
        return vials;
    }

    void vFields(CFields& f);
    bool operator==(const SPhotSample&) const = default;
};

/// The standards, or the samples, of a photometric run.
struct SPhotSeries
{
    static constexpr int kMaxMeasurementsEach = 1000;

    /// How many measurements each sample has: its replicates, or the points on the XY stage.
    int m_iMeasurementsEach = 1;
    /// The wavelengths of the spectra, if the values are taken from scans.
    std::vector<double> m_scanWavelengths;
    std::vector<SPhotSample> m_samples;

    void vFields(CFields& f);
    bool operator==(const SPhotSeries&) const = default;
};
