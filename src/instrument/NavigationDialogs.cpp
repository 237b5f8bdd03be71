#include "instrument/NavigationDialogs.h"

#include "instrument/Strings.h"
#include "libs/quantitation/Strings.h"
#include "libs/quantitation/UVPhotometryData.h"
#include "libs/utility/Table.h"

namespace
{
constexpr int kMaxRows = 200;
constexpr int kNameColumn = 1;
} // namespace

CGotoSampleDlg::CGotoSampleDlg(const QString& sTitle, QWidget* pParent)
    : CDialog(sTitle, pParent, HelpTopic::GotoSample)
{
    vShowIcon(MessageIcon::Question);
    Form().Note("Standard samples has been measured yet. If you used this curve, go to measure samples.");
    Form().Radios({}, m_bGoToSamples, {"Go to measure s&tandard samples.", "Go to measure &samples."});
    vSetButtons("OK", "End");
}

CPhotoIntSampDlg::CPhotoIntSampDlg(QWidget* pParent) : CDialog(IDS_INTERRUPT, pParent, HelpTopic::InterruptSample)
{
    Form().Ranged(
        "&Sample Number", m_iSampleNo, [this] { return m_nMin; }, [this] { return m_nMax; });
}

CEditSampNameDlg::CEditSampNameDlg(CUVPhotometryData& data, std::function<void()> onApplied, QWidget* pParent)
    : CDialog("Edit Sample Name", pParent, HelpTopic::EditSampleName), m_data(data), m_onApplied(std::move(onApplied)),
      m_pNames(new CTable)
{
    m_pNames->vSetColumns({{.sTitle = IDS_SAMPLE_NO_HEADING},
                           {.sTitle = IDS_SAMPLE_NAME_HEADING,
                            .bEditable = true,
                            .iMaxChars = CUVSampleEntry::kMaxNameChars,
                            .sIgnoredChars = "\t!\"#$&(",
                            .dWidth = 2.6}});
    for (int i = 0; i < std::min(data.iGetNumSamp(), kMaxRows); ++i)
    {
        const SPhotSample& sample = data.Sample(i);
        m_pNames->iInsertRow(
            -1, {sample.bIsBlank() ? IDS_BLK.sText() : QString::number(std::abs(sample.m_iNumber)), sample.m_sName});
    }
    m_pNames->setMinimumSize(380, 280);
    Form().Add(m_pNames, 1);
    pAddButton(
        "&Apply", [this] { bApply(); }, true);
}

bool CEditSampNameDlg::bApply()
{
    if (!m_pNames->bKillEditCtrl())
        return false;
    for (int iRow = 0; iRow < m_pNames->rowCount(); ++iRow)
        m_data.Entry(iRow).m_sName = m_pNames->GetCellText(iRow, kNameColumn);
    m_bApplied = true;
    m_onApplied();
    return true;
}

void CEditSampNameDlg::OnOK()
{
    if (bApply())
        EndDialog(true);
}

void CEditSampNameDlg::OnCancel()
{
    EndDialog(m_bApplied);
}
