#include "libs/quantitation/PhotDataProps.h"

#include "libs/method/MethodReportProp.h"
#include "libs/quantitation/RunBlocks.h"
#include "libs/quantitation/Strings.h"
#include "libs/spectrum/FieldList.h"
#include "libs/spectrum/ScanTables.h"

namespace
{
constexpr HelpTopic kHelpTopic = HelpTopic::PhotometryProperties;
} // namespace

CPhotDataInfoProp::CPhotDataInfoProp(CPhotometryRun& run, PhotSubject subject)
    : CPropertyPage("Information", kHelpTopic), m_run(run), m_series(run.Series(subject)),
      m_bWholeRun(m_series.iGetNumSamp() == 0 ||
                  (subject == PhotSubject::Samples && !run.m_settings.bUsesSampleTable()))
{
    if (m_bWholeRun)
        m_entries.push_back({run.m_settings.m_sName, run.m_settings.m_sComment});
    else
    {
        QStringList numbers;
        for (const SPhotSample& sample : m_series.Series().m_samples)
        {
            m_entries.push_back({sample.m_sName, sample.m_sComment});
            numbers << (sample.bIsBlank() ? IDS_BLK.sText() : QString::number(sample.m_iNumber));
        }
        Form()
            .Choice(subject == PhotSubject::Standards ? "Standard &No.:" : "Sample &No.:", m_iChosen, numbers)
            .OnChange([this] { vShowChosen(); });
    }
    m_shown = m_entries.front();

    Form().Text("&Sample:", m_shown.sName, CUVSampleEntry::kMaxNameChars);
    Form().MultiLine("&Comment:", m_shown.sComment, CUVSampleEntry::kMaxCommentChars);
    Form().Value("Run date:", [this] { return sDateOfShown(); });
    if (!m_bWholeRun && run.m_settings.m_instr.m_iSamplingDevice == SamplingDevice::AutoSampler)
        Form().Value("Vial:", [this] { return CRT900Parameters::sVialsText(m_series.Sample(m_iShown).Vials()); });
    Form().Value("Operator:", run.m_settings.m_sOperator);
    Form().Value("Method file:", run.m_settings.m_sMethodFile);
}

QString CPhotDataInfoProp::sDateOfShown() const
{
    return m_run.sShownDate(m_bWholeRun ? m_run.GetDateTime() : m_series.Measurement(m_iShown, 0).m_sDateTime);
}

void CPhotDataInfoProp::vShowChosen()
{
    if (!UpdateData())
        m_iChosen = m_iShown;
    m_entries[m_iShown] = m_shown;
    m_iShown = m_iChosen;
    m_shown = m_entries[m_iShown];
}

bool CPhotDataInfoProp::OnApply()
{
    m_entries[m_iShown] = m_shown;
    for (int iSample = 0; const auto& [sName, sComment] : m_entries)
    {
        (m_bWholeRun ? m_run.m_settings.m_sName : m_series.Entry(iSample).m_sName) = sName;
        (m_bWholeRun ? m_run.m_settings.m_sComment : m_series.Entry(iSample).m_sComment) = sComment;
        ++iSample;
    }
    return true;
}

CPhotDataInstProp::CPhotDataInstProp(const CPhotometryRun& run) : CPropertyPage(IDS_INSTRUMENT, kHelpTopic)
{
    ConditionRowList rows = InstrumentRows(run);
    std::ranges::copy(ParameterRows(run), std::back_inserter(rows));
    Form().Add(new CFieldList(FieldsOf(rows)), 1);
}

CPhotDataOptProp::CPhotDataOptProp(const CPhotometryRun& run) : CPropertyPage("Options", kHelpTopic)
{
    Form().Add(new CFieldList(FieldsOf(AccessoryRows(run.m_settings.m_instr))), 1);
}

namespace
{
/// A sheet whose Apply shows its effect at once, as OK does afterwards. Only what the analyst has edited since the
/// last Apply counts as applied.
class CShowingSheet : public CPropertySheet
{
public:
    CShowingSheet(const QString& sTitle, const std::function<void()>& vApplied)
        : CPropertySheet(sTitle), m_vApplied(vApplied)
    {
        vOfferApply();
        connect(this, &CPropertySheet::changed, this, [this] { m_bEdited = true; });
    }

    bool bApply() override
    {
        if (!CPropertySheet::bApply())
            return false;
        if (std::exchange(m_bEdited, false))
            m_vApplied();
        return true;
    }

private:
    const std::function<void()>& m_vApplied;
    bool m_bEdited = false;
};
} // namespace

void vEditPhotProperties(CPhotometryRun& run, PhotSubject subject, bool bGLP, const std::function<void()>& vApplied)
{
    SPhotSettings& settings = run.m_settings;
    const bool bHasOptions = !AccessoryRows(settings.m_instr).empty();

    CShowingSheet sheet(IDS_PHOTOMETRY_PROPERTIES, vApplied);
    sheet.AddPage<CPhotDataInfoProp>(run, subject);
    sheet.AddPage<CPhotDataInstProp>(run);
    if (bHasOptions)
        sheet.AddPage<CPhotDataOptProp>(run);
    sheet.AddPage<CMethodReportProp>(
        settings.m_report, settings.m_instr, [&](const CMethodReportParam& report) { settings.m_report = report; },
        bGLP);
    sheet.DoModal();
}

void vEditPhotSampleComment(CPhotometryRun& run, PhotSubject subject, const std::function<void()>& vApplied)
{
    CShowingSheet sheet(IDS_SAMPLE_COMMENT, vApplied);
    sheet.AddPage<CPhotDataInfoProp>(run, subject);
    sheet.DoModal();
}
