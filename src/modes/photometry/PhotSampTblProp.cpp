#include "modes/photometry/PhotSampTblProp.h"

#include "modes/photometry/UVPhotometryDoc.h"

namespace
{
CUVSampleTable TableOf(const CPhotometryRun& run)
{
    CUVSampleTable table{.m_bConcRevision = run.m_settings.m_bConcRevision,
                         .m_sWeightUnit = run.m_settings.m_sWeightUnit,
                         .m_sSolventUnit = run.m_settings.m_sSolventUnit};
    for (const SPhotSample& sample : run.m_unknowns.Series().m_samples)
        if (!sample.bIsBlank())
            table.m_entries.push_back(static_cast<const CUVSampleEntry&>(sample));
    return table;
}
} // namespace

CPhotSampTblProp::CPhotSampTblProp(CUVPhotometryDoc& document)
    : CSampleTablePropertyPage(Use::Correction, TableOf(document.Run())), m_document(document)
{
    // Room for the columns of the correction, which may be switched on later.
    setMinimumSize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 24);
}

bool CPhotSampTblProp::OnApply()
{
    CPhotometryRun& run = m_document.Run();
    auto entry = Table().m_entries.begin();
    for (int iSample = 0; iSample < run.m_unknowns.iGetNumSamp() && entry != Table().m_entries.end(); ++iSample)
        if (!run.m_unknowns.Sample(iSample).bIsBlank())
            run.m_unknowns.Entry(iSample) = *entry++;
    run.m_settings.m_bConcRevision = Table().m_bConcRevision;
    run.m_settings.m_sWeightUnit = Table().m_sWeightUnit;
    run.m_settings.m_sSolventUnit = Table().m_sSolventUnit;
    m_document.vRecalculate();
    return true;
}
