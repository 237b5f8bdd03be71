#include "modes/colordna/UVColorView.h"

#include "app/Vantrel.h"
#include "modes/colordna/ColorRows.h"
#include "modes/colordna/Strings.h"
#include "modes/colordna/UVColorDoc.h"

CUVColorView::CUVColorView() : CSpectrumResultView(theApp().m_bColorCalcWarning, kColorColumns)
{
    const auto vApply = [this] { vApplyCondition(); };
    CForm& row = Form().Inline("C.M. Function:");
    row.Choice({}, m_viewing.iObserver, ObserverNames()).OnChange(vApply).pWidget()->setAccessibleName("C.M. Function");
    row.Choice("Illuminant:", m_viewing.iIlluminant, theApp().m_ColorCalcProc.IllumiNames()).OnChange(vApply);
    row.Check("Color Difference Calculation", m_bColorDifference).OnChange(vApply);
}

CUVColorDoc& CUVColorView::Document() const
{
    return static_cast<CUVColorDoc&>(Spectra());
}

void CUVColorView::OnUpdate(CView* pSender, int iHint)
{
    const CUVColorCalcParam& param = *Document().pGetCalcParam();
    m_viewing = param.m_viewing;
    m_bColorDifference = param.m_bColorDifference;
    CSpectrumResultView::OnUpdate(pSender, iHint);
}

void CUVColorView::vApplyCondition()
{
    CUVColorCalcParam& param = *Document().pGetCalcParam();
    param.m_viewing = m_viewing;
    param.m_bColorDifference = m_bColorDifference;
    vSettingChanged();
}

bool CUVColorView::bHasStandard() const
{
    return !m_bColorDifference || Document().bReadReferenceData();
}

CResultRows CUVColorView::ShownResults()
{
    const bool bStandardIsGood = bHasStandard();
    CResultRows rows = CSpectrumResultView::ShownResults();
    if (!bStandardIsGood)
        rows.m_warnings << SResultWarning(IDS_BAD_COLOR_STANDARD, MessageIcon::None);
    return rows;
}

QString CUVColorView::sGetText() const
{
    bHasStandard();
    return CSpectrumResultView::sGetText();
}

CResultRows CUVColorView::Results(const CUVScanData& data, ResultUse eUse) const
{
    return ColorRows(Document().ColorData(data), *Document().pGetCalcParam(), eUse);
}

QString CUVColorView::sConditionLine(ResultUse eUse) const
{
    return QString(eUse == ResultUse::Text ? "%1\tC.M. Function\t%2\tIlluminant" : "Illuminant:%2   C.M. Function:%1")
        .arg(sObserverName(m_viewing.iObserver), Document().sIlluminantName());
}
