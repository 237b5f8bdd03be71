#include "libs/method/SampleTablePropertyPage.h"

#include "framework/File.h"
#include "libs/method/MethodFileDialogs.h"
#include "libs/method/editor/GridField.h"

#include <QSet>

namespace
{

using Entry = CUVSampleEntry;
using Grid = CGridField<Entry>;

Grid::CColumns Columns(const CUVSampleTable& table)
{
    Grid::CColumns columns{Grid::TextColumn("Sample name", &Entry::m_sName, Entry::kMaxNameChars, 3),
                           Grid::TextColumn("Comment", &Entry::m_sComment, Entry::kMaxCommentChars, 4)};
    if (!table.m_bConcRevision)
        return columns;

    const auto vAddFactor = [&](const QString& sTitle, double Entry::*pMember) {
        columns.push_back(Grid::NumberColumn(sTitle, pMember, Entry::kFactors, 5));
    };
    vAddFactor(QString("Weight (%1)").arg(table.m_sWeightUnit), &Entry::m_dWeightSetting);
    vAddFactor(QString("Solvent (%1)").arg(table.m_sSolventUnit), &Entry::m_dSolvent);
    vAddFactor("Dilution", &Entry::m_dDilutionRatio);
    vAddFactor("Correction factor", &Entry::m_dRevisionCoef);
    return columns;
}

} // namespace

CSampleTablePropertyPage::CSampleTablePropertyPage(Use iUse, CUVSampleTable table, std::function<bool()> applies)
    : CEditorPage("Sample Table", HelpTopic::SampleTable), m_table(std::move(table)), m_applies(std::move(applies))
{
    Grid& grid = Grid::AddTo(Form(), m_table.m_entries, [this] { return Columns(m_table); });

    if (iUse != Use::Correction)
    {
        CForm& buttons = Form().Inline();
        grid.vAddButtons(buttons, CUVSampleTable::kMaxSamples, [this] { return NumberedSamples(1).front(); });
        if (iUse == Use::Monitor)
        {
            buttons.Button("L&oad...", [this] { OnLoad(); });
            buttons.Button("&Save As...", [this] { OnSaveAs(); });
        }

        const auto iRoom = [this] { return CUVSampleTable::kMaxSamples - int(m_table.m_entries.size()); };
        CForm& series = Form().Group("Numbered samples").Inline();
        series.Text("&Name:", m_sSeriesName, Entry::kMaxNameChars - 7);
        series.Ranged("&First number:", m_table.m_iAutoStartNo, 0, CUVSampleTable::kMaxStartNo);
        series.Ranged("Ho&w many:", m_iSeriesCount, 1, CUVSampleTable::kMaxSamples);
        series
            .Button("Add Se&ries",
                    [this, iRoom, &grid] {
                        if (UpdateData())
                            grid.vInsert(int(m_table.m_entries.size()),
                                         NumberedSamples(std::min(m_iSeriesCount, iRoom())));
                    })
            .EnabledIf([iRoom] { return iRoom() > 0; });
    }

    const auto bCorrects = [this] { return m_table.m_bConcRevision; };
    CForm& correction = Form().Group("Photometry").Inline();
    correction.Check("&Conc correction", m_table.m_bConcRevision)
        .ToolTip("Multiplies each concentration by solvent × dilution × correction factor / weight");
    correction.Text("W&eight unit:", m_table.m_sWeightUnit, CUVSampleTable::kMaxUnitChars).EnabledIf(bCorrects);
    correction.Text("Sol&vent unit:", m_table.m_sSolventUnit, CUVSampleTable::kMaxUnitChars).EnabledIf(bCorrects);
}

void CSampleTablePropertyPage::vSetTable(CUVSampleTable table)
{
    m_table = std::move(table);
    vReload();
}

/// Counting from the first number, and passing over the names that are taken.
std::vector<CUVSampleEntry> CSampleTablePropertyPage::NumberedSamples(int iCount) const
{
    QSet<QString> taken;
    for (const Entry& entry : m_table.m_entries)
        taken.insert(entry.m_sName);

    std::vector<Entry> samples;
    for (int iNumber = m_table.m_iAutoStartNo; std::ssize(samples) < iCount; ++iNumber)
        if (const QString sName = (m_sSeriesName + ' ' + QString::number(iNumber)).trimmed(); !taken.contains(sName))
            samples.push_back({sName});
    return samples;
}

void CSampleTablePropertyPage::OnLoad()
{
    if (auto table = AskSampleTableFile(this))
    {
        vSetTable(std::move(*table));
        SetModified();
    }
}

void CSampleTablePropertyPage::OnSaveAs()
{
    if (!OnKillActive())
        return;
    if (const auto path = AskSavePath(DialogKind::SampleTable, {}, true, this))
        bReportingErrors([&] { vWriteFile(*path, [&](QIODevice& file) { vStoreSampleTable(m_table, file, *path); }); });
}
