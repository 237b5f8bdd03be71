#pragma once

#include "libs/method/UVMethod.h"
#include "libs/quantitation/PhotometryRun.h"

/// The makings of a photometric run. To begin with: at 500 nm, "Abs = f(Conc)" of first order through standards
/// 0, 1 and 2 that read 0.010, 0.110 and 0.210, and one sample that reads 0.160.
struct STestRun
{
    /// The readings of each replicate; none for one that is not measured.
    using Replicates = std::vector<std::vector<double>>;

    explicit STestRun(Model iModel = Model::Q4710);

    CMethodQuantParam& Quant() { return method.m_quant; }
    /// Standards "S1", "S2"... with one reading each.
    STestRun& Standards(const std::vector<CDoublePt>& concsAndReadings);
    STestRun& WithoutStandards(CalibType iManualOrder = CalibType::None);
    /// Samples with one reading each, and no sample table.
    STestRun& Samples(const std::vector<double>& readings);
    /// Samples "A", "B"... from a sample table, at one wavelength.
    STestRun& TableSamples(const std::vector<std::vector<std::optional<double>>>& replicates);
    /// Samples from a table, each read at points (10, 20), (20, 20)... of the stage.
    STestRun& OnStage(const std::vector<std::vector<std::optional<double>>>& points);
    /// Every measurement is a scan from 550 to 450 nm, of a band at 500 nm whose height is the reading.
    STestRun& Scanning(QuantType iType);
    STestRun& Statistics(int iNumber);

    std::unique_ptr<CPhotometryRun> pRun() const;
    /// Writes the run into the test's folder, and answers the path.
    QString sSave(const QString& sName = "run.UDQ") const;

    CUVMethod method;
    CUVSampleTable table;
    std::vector<Replicates> standards;
    std::vector<Replicates> samples;
    std::vector<int> numbers; ///< Of the samples; when empty they are counted from 1.
};

QString sSaveRun(const CPhotometryRun& run, const QString& sName = "run.UDQ");
