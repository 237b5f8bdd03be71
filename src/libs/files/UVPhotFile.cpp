#include "libs/files/UVPhotFile.h"

#include "framework/Fields.h"

void SPhotMeasurement::vFields(CFields& f)
{
    f("Readings", m_readings);
    f("Manual", m_bManual);
    f("ManualValue", m_dManualValue);
    f("DateTime", m_sDateTime);
    f("Vial", m_iVial);
}

void SPhotSample::vFields(CFields& f)
{
    CUVSampleEntry::vFields(f);
    f("Number", m_iNumber);
    f("Conc", m_dConc);
    f("Measurements", m_measurements);
}

void SPhotSeries::vFields(CFields& f)
{
    f("MeasurementsEach", m_iMeasurementsEach, 1, kMaxMeasurementsEach);
    f("ScanWavelengths", m_scanWavelengths);
    f("Samples", m_samples);
}

void SCalibGraphObj::vFields(CFields& f)
{
    f("Grid", m_bGrid);
    f("X", m_x);
    f("Y", m_y);
}

void CPhotParamsObj::vFields(CFields& f)
{
    f("Name", m_sName);
    f("Comment", m_sComment);
    f("DateTime", m_sDateTime);
    f("Run", m_run);
    f("Complete", m_bComplete);
    f("Quantitation", m_quant);
    f("ResultType", m_iResultType, 0, 2);
    f("CalibDirection", m_iCalibDirection, 0, 1);
    f("ConcRevision", m_bConcRevision);
    f("WeightUnit", m_sWeightUnit);
    f("SolventUnit", m_sSolventUnit);
    f("Coordinates", m_coords);
    f("StageStatistics", m_iStageStatistics, 0, 2);
    f("Standards", m_standards);
    f("Unknowns", m_unknowns);
    f("Graph", m_graph);
}

CUVPhotFile::CUVPhotFile(QIODevice& file)
{
    vRead(file, bIsPhotometryFile, kOldestDataMinorVersion);
}

void CUVPhotFile::vFields(CFields& f)
{
    f("Photometry", m_params);
    f("ModeRecords", m_modeRecords);
}

bool CUVPhotFile::bIsConsistent() const
{
    const auto bIsWhole = [](const SPhotSeries& series) {
        return std::ranges::all_of(series.m_samples, [&](const SPhotSample& sample) {
            return std::ssize(sample.m_measurements) == series.m_iMeasurementsEach;
        });
    };
    return bIsWhole(m_params.m_standards) && bIsWhole(m_params.m_unknowns) &&
           (m_params.m_coords.empty() || std::ssize(m_params.m_coords) == m_params.m_unknowns.m_iMeasurementsEach);
}
