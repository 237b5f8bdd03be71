#include "tools/UVPeakView.h"

#include "framework/TextFit.h"
#include "libs/spectrum/ScanTables.h"

#include <QComboBox>

CUVPeakView::CUVPeakView() : m_pChooser(new QComboBox)
{
    m_pChooser->setAccessibleName("Spectrum");
    m_pChooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_pChooser->setMinimumContentsLength(36);
    Form().Add(m_pChooser);
    connect(m_pChooser, &QComboBox::currentIndexChanged, this, &CUVPeakView::vShowChosen);
}

CUVPeakView::~CUVPeakView()
{
    if (auto* pSpectra = dynamic_cast<CUVSpectrumVector*>(GetDocument()))
        pSpectra->vClearSelPeaks();
}

int CUVPeakView::iShownSpectrum() const
{
    return m_pChooser->currentIndex() < 0 ? -1 : m_pChooser->currentData().toInt();
}

void CUVPeakView::vFill()
{
    const QSignalBlocker quiet(m_pChooser);
    m_pChooser->clear();
    for (const int i : Spectra().VisibleGraphs())
        m_pChooser->addItem(sShortened(Spectra().DataAt(i).GetNameForGraph(), kMostInChooser), i);
    m_pChooser->setEnabled(m_pChooser->count() > 1);
    vShowChosen();
}

void CUVPeakView::vShowChosen()
{
    Spectra().vClearSelPeaks();
    STextTable table = iShownSpectrum() < 0 ? STextTable() : PeakTable(Spectra().DataAt(iShownSpectrum()));
    vShowTable(std::move(table));
}

bool CUVPeakView::vSelectPeak(int iSpectrum, int iPeak)
{
    const int iEntry = m_pChooser->findData(iSpectrum);
    if (iEntry < 0)
        return false;
    m_pChooser->setCurrentIndex(iEntry);
    vSelectRow(iPeak);
    return iSelectedRow() >= 0;
}

void CUVPeakView::OnSelectionChanged()
{
    // Among overlaid spectra a shaded peak could not be told from its neighbours'.
    const bool bApart = Spectra().GetSize() == 1 || Spectra().bIsArranged();
    if (CUVSpectrumView* pGraph = pGetGraphView(); pGraph && iShownSpectrum() >= 0)
        pGraph->bSelectPeak(iShownSpectrum(), bApart ? iSelectedRow() : -1);
}

void CUVPeakView::vRunSheet(bool (*pEdit)(CUVSpectrumVector&, QWidget*))
{
    vSelectRow(-1);
    CScanPane::vRunSheet(pEdit);
}

std::vector<STextTable> CUVPeakView::Tables() const
{
    std::vector<STextTable> tables;
    for (const CUVScanData* pData : Spectra().AllData())
        tables.emplace_back(PeakTable(*pData)).sTitle = pData->GetNameForGraph();
    return tables;
}
