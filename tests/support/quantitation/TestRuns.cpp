#include "support/quantitation/TestRuns.h"

#include "framework/File.h"
#include "support/Analyst.h"
#include "support/processing/TestCurve.h"

namespace
{
void vMeasure(CUVPhotometryData& series, int iSample, const STestRun::Replicates& replicates)
{
    for (int iRep = 0; iRep < std::ssize(replicates); ++iRep)
    {
        const std::vector<double>& readings = replicates[iRep];
        if (readings.empty())
            continue;
        if (!series.Settings().m_quant.bScans())
            series.vSetReadings(iSample, iRep, readings);
        else
        {
            const auto scan =
                STestCurve::Of([&](double x) { return 0.05 + dBand(x, 500, 6, readings[0]); }, 550, 450, 0.5);
            series.vSetScan(iSample, iRep, {scan.x, scan.y});
        }
    }
}
} // namespace

STestRun::STestRun(Model iModel) : method(iModel)
{
    method.m_sOperator = "Ada";
    method.m_sample.m_sName = "Tea";
    method.m_sample.m_sComment = "Second flush";
    method.m_instr.m_iMeasMode = MeasMode::Photometry;
    method.m_instr.m_iDataMode = YMode::Absorbance;
    Quant() = {.m_wavelengths = {500}, .m_iCalibType = CalibType::First};
    Standards({{0, 0.010}, {1, 0.110}, {2, 0.210}}).Samples({0.160});
}

STestRun& STestRun::Standards(const std::vector<CDoublePt>& concsAndReadings)
{
    standards.clear();
    Quant().m_standards.clear();
    for (const auto [dConc, dReading] : concsAndReadings)
    {
        standards.push_back({{dReading}});
        Quant().m_standards.push_back({.m_sName = "S" + QString::number(standards.size()), .m_dConc = dConc});
    }
    return *this;
}

STestRun& STestRun::WithoutStandards(CalibType iManualOrder)
{
    Quant().m_iCalibType = iManualOrder;
    Quant().m_bManualCalib = iManualOrder != CalibType::None;
    return Standards({});
}

STestRun& STestRun::Samples(const std::vector<double>& readings)
{
    samples.clear();
    for (const double dReading : readings)
        samples.push_back({{dReading}});
    return *this;
}

STestRun& STestRun::TableSamples(const std::vector<std::vector<std::optional<double>>>& replicates)
{
    method.m_instr.m_bUseSampleTable = true;
    Quant().m_iSampleReplicates = static_cast<int>(replicates.front().size());
    samples.clear();
    table.m_entries.clear();
    for (const auto& readings : replicates)
    {
        const QString sName(QChar('A' + static_cast<int>(samples.size())));
        table.m_entries.push_back({.m_sName = sName, .m_sComment = "about " + sName});
        Replicates& sample = samples.emplace_back();
        for (const std::optional<double>& reading : readings)
            sample.push_back(reading ? std::vector{*reading} : std::vector<double>());
    }
    return *this;
}

STestRun& STestRun::OnStage(const std::vector<std::vector<std::optional<double>>>& points)
{
    WithoutStandards().TableSamples(points);
    Quant().m_iSampleReplicates = 1;
    method.m_instr.m_iMeasMode = MeasMode::XYPhotometry;
    for (int iPoint = 1; iPoint <= std::ssize(points.front()); ++iPoint)
        method.m_xyStage.m_coords.push_back({10.0 * iPoint, 20});
    return *this;
}

STestRun& STestRun::Scanning(QuantType iType)
{
    Quant().m_iQuantType = iType;
    Quant().m_dPeakApex = 500;
    Quant().m_peak.dThreshold = 0.001;
    Quant().m_dDerivWL = 494;
    method.m_instr.m_dStartWL = 550;
    method.m_instr.m_dEndWL = 450;
    return *this;
}

STestRun& STestRun::Statistics(int iNumber)
{
    Quant().m_bStatistics = true;
    Quant().m_iStatisticsNum = iNumber;
    return *this;
}

std::unique_ptr<CPhotometryRun> STestRun::pRun() const
{
    CRunConditions conditions = method.RunConditions();
    conditions.m_sSerialNumber = "0815-042";
    conditions.m_sROMVersion = "2.10";
    auto pRun = std::make_unique<CPhotometryRun>(method, conditions, table);
    for (int iStandard = 0; iStandard < std::ssize(standards); ++iStandard)
        vMeasure(pRun->m_standards, iStandard, standards[iStandard]);

    pRun->vStartSamples({.m_bConcRevision = table.m_bConcRevision});
    for (int iSample = 0; iSample < std::ssize(samples); ++iSample)
    {
        pRun->m_unknowns.iAddSample(numbers.empty() ? iSample + 1 : numbers[iSample],
                                    table.m_entries.empty() ? CUVSampleEntry() : table.m_entries[iSample]);
        vMeasure(pRun->m_unknowns, iSample, samples[iSample]);
    }
    pRun->vRecalculate();
    return pRun;
}

QString STestRun::sSave(const QString& sName) const
{
    return sSaveRun(*pRun(), sName);
}

QString sSaveRun(const CPhotometryRun& run, const QString& sName)
{
    vWriteFile(TempPath(sName), [&](QIODevice& file) { run.vWrite(file); });
    return TempPath(sName);
}
