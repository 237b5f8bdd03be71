#include "tools/StandardLineProps.h"

#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "libs/spectrum/UVSpectrumVector.h"
#include "tools/Strings.h"

#include <QLineEdit>

namespace
{

std::array<SStdLineSlot, kNumStdLines> StoredSlots(const CUVSpectrumVector* pSpectra)
{
    return pSpectra ? pSpectra->m_stdLines : CStdLineOptions().m_slots;
}

QStringList StdLineNames()
{
    return {"1", "2", "3"};
}

std::vector<SGraphStyle> StoredStyles(const CUVSpectrumVector* pSpectra)
{
    const CStdLineTypeOptions options;
    std::vector<SGraphStyle> styles;
    for (int i = 0; i < kNumStdLines; ++i)
        styles.push_back(pSpectra ? pSpectra->GetAtStd(i).Style() : options.m_styles[i]);
    return styles;
}

/// Why the file cannot be used; empty when it can.
QString sFileFault(const QString& sPath, bool bFactor)
{
    CStdLineData trial;
    if (bFactor ? trial.bLoadFctFile(sPath) : trial.bLoadStdLineFile(sPath))
        return {};
    return QString("%1 cannot be read as a %2 file.").arg(sPath, bFactor ? "correction factor" : "standard line");
}

} // namespace

CStandardLineProp::CStandardLineProp(CUVSpectrumVector* pSpectra)
    : CPropertyPage("Standard line", HelpTopic::StandardLine), m_pSpectra(pSpectra), m_slots(StoredSlots(pSpectra))
{
    vAddRows("Select Standard line", false);
    vAddRows("Select Correction factor", true);
}

void CStandardLineProp::vAddRows(const QString& sTitle, bool bFactor)
{
    CForm& group = Form().Group(sTitle);
    for (int iNumber = 1; SStdLineSlot & slot : m_slots)
    {
        SFileRow row{bFactor ? &slot.bUseFactor : &slot.bUsed, bFactor ? &slot.sFactorFile : &slot.sFile, &slot,
                     bFactor};
        CForm& line = group.Inline();
        line.Check(QString("No.%1").arg(iNumber++), *row.pUsed);
        line.Text({}, *row.pFile).pWidget<QLineEdit>()->setReadOnly(true);
        row.pSelectButton = &line.Button("Select", [this, row] { OnSelect(row); });
        m_rows.push_back(row);
    }
}

void CStandardLineProp::OnSelect(const SFileRow& row)
{
    const SFileFilter filter =
        row.bFactor ? SFileFilter{IDS_STD_FACTOR_FILES, ".UFA"} : SFileFilter{IDS_STD_LINE_FILES, ".USD"};
    const auto choice = AskOpenFile({.filters = {filter}, .sInitialPath = *row.pFile, .pParent = this});
    if (!choice)
        return;
    if (const QString sFault = sFileFault(choice->sPath, row.bFactor); !sFault.isEmpty())
        return vWarn(sFault);
    *row.pFile = choice->sPath;
    UpdateData(false);
    SetModified();
}

bool CStandardLineProp::OnKillActive()
{
    const auto refuse = [](const SFileRow& row, const QString& sMessage) {
        row.pSelectButton->vRefuse(sMessage);
        return false;
    };
    for (const SFileRow& row : m_rows)
        if (*row.pUsed && row.pFile->isEmpty())
            return refuse(row, IDS_CHOOSE_FILE);
    // Each line is read before its factor, and a factor only together with its line.
    for (int i = 0; i < kNumStdLines; ++i)
        for (const SFileRow& row : {m_rows[i], m_rows[kNumStdLines + i]})
            if (*row.pUsed && row.pSlot->bUsed)
                if (const QString sFault = sFileFault(*row.pFile, row.bFactor); !sFault.isEmpty())
                    return refuse(row, sFault);
    return true;
}

bool CStandardLineProp::OnApply()
{
    if (m_slots == StoredSlots(m_pSpectra))
        return true;
    if (m_pSpectra)
    {
        m_pSpectra->m_stdLines = m_slots;
        if (m_pSpectra->bSetStdLineGraph())
            m_pSpectra->UpdateAllViews();
        return true;
    }
    CStdLineOptions options;
    options.m_slots = m_slots;
    options.vSave();
    return true;
}

CStdLineTypeProp::CStdLineTypeProp(CUVSpectrumVector* pSpectra)
    : CGraphLineProp("Standard lines/points", 7548, StdLineNames, StoredStyles(pSpectra)), m_pSpectra(pSpectra)
{
}

bool CStdLineTypeProp::OnApply()
{
    const std::vector<SGraphStyle> styles = Styles();
    if (styles == StoredStyles(m_pSpectra))
        return true;
    if (m_pSpectra)
    {
        for (int i = 0; i < kNumStdLines; ++i)
            m_pSpectra->GetAtStd(i).vSetStyle(styles[i]);
        return true;
    }
    CStdLineTypeOptions options;
    std::ranges::copy(styles, options.m_styles.begin());
    options.vSave();
    return true;
}
