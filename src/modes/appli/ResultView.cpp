#include "modes/appli/ResultView.h"

#include "framework/MessageBox.h"
#include "libs/graph/GraphProps.h"
#include "libs/graph/Strip.h"
#include "libs/spectrum/SpectrumProps.h"
#include "libs/spectrum/Strings.h"
#include "modes/scan/ScanDoc.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>

void CResultView::OnUpdate(CView* pSender, int iHint)
{
    const QScopedValueRollback askedFor(m_bAskedFor, iHint == CScanDoc::kHintProcessed);
    CScanPane::OnUpdate(pSender, iHint);
}

void CResultView::vShowResults(bool bWarn)
{
    const CResultRows results = ShownResults();
    TableView().horizontalHeader()->setVisible(!results.m_table.headings.isEmpty());
    vShowTable(results.m_table);
    if ((bWarn || m_bAskedFor) && m_bModeWarns)
        for (const SResultWarning& warning : results.m_warnings)
            ShowMessage(warning.sText, warning.icon);
}

void CResultView::vSettingChanged()
{
    Spectra().SetModifiedFlag();
    vRefill();
}

void CResultView::vMapCommands()
{
    CScanPane::vMapCommands();
    On(Command::Properties, &CResultView::OnEditProperties);
    On(Command::Save).Enabled([this] {
        auto& document = static_cast<CScanDoc&>(Spectra());
        return !document.m_bReportRunning && document.CommandState(Command::Save).bEnabled;
    });
}

void CResultView::OnEditProperties()
{
    if (!Spectra().bHasFinishedData())
        return;
    CPropertySheet sheet(IDS_SPECTRUM_PROPERTIES);
    sheet.vOfferApply();
    sheet.AddPage<CGraphFontProp>(Spectra());
    sheet.AddPage<CSpectrumInfoProp>(Spectra());
    sheet.AddPage<CSpectrumProcessProp>(Spectra());
    if (sheet.DoModal(this))
        Spectra().UpdateAllViews();
}

CSpectrumResultView::CSpectrumResultView(const bool& bModeWarns, int iColumns)
    : CResultView(bModeWarns), m_iColumns(iColumns)
{
    Form()
        .LiveChoice("Spectrum:", m_iSpectrum, [this] { return VisibleSpectra(); })
        .EnabledIf([this] { return VisibleSpectra().size() > 1; })
        .OnChange([this] { vRefill(); });
}

CChoices<int> CSpectrumResultView::VisibleSpectra() const
{
    CChoices<int> choices;
    if (GetDocument())
        for (const int i : Spectra().VisibleGraphs())
            choices.emplace_back(Spectra().DataAt(i).GetNameForGraph(), i);
    return choices;
}

void CSpectrumResultView::OnUpdate(CView* pSender, int iHint)
{
    // With none visible the last one stays, so that the table still follows the choices above it.
    if (const int iFirst = Spectra().iGetFirstVisibleGraph(); iFirst >= 0)
        m_iSpectrum = iFirst;
    Form().vLoad();
    CResultView::OnUpdate(pSender, iHint);
}

CResultRows CSpectrumResultView::ShownResults()
{
    if (m_iSpectrum < 0 || m_iSpectrum >= Spectra().GetSize())
        return CResultRows(ResultUse::Screen);
    return Results(Spectra().DataAt(m_iSpectrum), ResultUse::Screen);
}

QString CSpectrumResultView::sGetText() const
{
    const QString sCondition = sConditionLine(ResultUse::Text);
    QStringList texts;
    for (const CUVScanData* pData : Spectra().AllData())
    {
        texts << sAsCell(pData->GetNameForGraph()) + '\n' + (sCondition.isEmpty() ? "" : sCondition + '\n') +
                     QString(" \t").repeated(m_iColumns) + '\n' + Results(*pData, ResultUse::Text).m_table.sText();
    }
    return texts.join('\n');
}

void CSpectrumResultView::vPrint(CStrip& strip) const
{
    const QString sCondition = sConditionLine(ResultUse::Page);
    for (const CUVScanData* pData : Spectra().AllData())
    {
        // The name of the spectrum begins a page with the condition and the opening of the table.
        const STextTable table = Results(*pData, ResultUse::Page).m_table;
        strip.vKeepTogether(1 + !sCondition.isEmpty() + CStrip::iOpeningLines(table));
        strip.vHeading(pData->GetNameForGraph());
        if (!sCondition.isEmpty())
            strip.vLine(sCondition);
        strip.vTable(table);
        strip.vSkip(2);
    }
}
