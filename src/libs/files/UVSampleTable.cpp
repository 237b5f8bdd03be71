#include "libs/files/UVSampleTable.h"

#include "framework/Fields.h"

void CUVSampleEntry::vFields(CFields& f)
{
    f("Name", m_sName);
    f("Comment", m_sComment);
    f("FilePath", m_sFilePath);
    f("AutoFile", m_bAutoFile);
    f("AutoMeta", m_bAutoMeta);
    f("AutoJcamp", m_bAutoJcamp);
    f("AutoText", m_bAutoText);
    f("NameAsFile", m_bNameAsFile);
    f("Weight", m_dWeightSetting, kFactors.dLow, kFactors.dHigh);
    f("Solvent", m_dSolvent, kFactors.dLow, kFactors.dHigh);
    f("DilutionRatio", m_dDilutionRatio, kFactors.dLow, kFactors.dHigh);
    f("RevisionCoef", m_dRevisionCoef, kFactors.dLow, kFactors.dHigh);
}

void CUVSampleTable::vFields(CFields& f)
{
    f.vList("Samples", m_entries, 0, kMaxSamples);
    f("AutoStartNo", m_iAutoStartNo, 0, kMaxStartNo);
    f("ConcRevision", m_bConcRevision);
    f("WeightUnit", m_sWeightUnit);
    f("SolventUnit", m_sSolventUnit);
    // They go into column headings, which grow with their texts.
    m_sWeightUnit.truncate(kMaxUnitChars);
    m_sSolventUnit.truncate(kMaxUnitChars);
}

CUVSampleTableFile::CUVSampleTableFile(CUVSampleTable table)
    : CUVFile(CMasterDirObj(FileType::SampleTable)), m_table(std::move(table))
{
}

CUVSampleTableFile::CUVSampleTableFile(QIODevice& file)
{
    vRead(file, bIsSampleTableFile);
}
