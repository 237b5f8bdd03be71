#include "tools/ScanPane.h"

#include "libs/spectrum/SpectrumProps.h"

void CScanPane::OnUpdate(CView*, int)
{
    vSetTableFont(Spectra().GetFont());
    vFill();
}

QString CScanPane::sGetText() const
{
    QStringList texts;
    for (STextTable table : Tables())
    {
        table.headings << QString();
        texts << table.sText();
    }
    return texts.join('\n');
}

CUVSpectrumView* CScanPane::pGetGraphView() const
{
    return Spectra().pFindView<CUVSpectrumView>();
}

void CScanPane::vMapCommands()
{
    CTablePane::vMapCommands();
    On(Command::SaveAs).Enabled([this] { return !Spectra().bIsGLP() && !Spectra().bIsViewOnly(); });
    On(Command::Report, [this] { pGetGraphView()->vActivateAndReport(); }).Enabled([this] {
        return pGetGraphView() && !Spectra().bIsViewOnly();
    });
    On(Command::Properties, [this] { vRunSheet(bEditDataProperties); });
    On(Command::EditSampleComment, [this] { vRunSheet(bEditSampleComment); }).Enabled([this] {
        return !Spectra().bIsGLP();
    });
}

void CScanPane::vRunSheet(bool (*pEdit)(CUVSpectrumVector&, QWidget*))
{
    pEdit(Spectra(), this);
}
