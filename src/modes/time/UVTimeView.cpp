#include "modes/time/UVTimeView.h"

#include "libs/utility/NumberText.h"
#include "tools/NoisCalcDlg.h"

void CUVTimeView::vMapCommands()
{
    CScanView::vMapCommands();
    On(Command::NoiseCalculation, &CUVTimeView::OnNoiseCalculation).Enabled([this] {
        return Document().GetSize() == 1;
    });
}

bool CUVTimeView::bCanAddSpectra() const
{
    return CScanView::bCanAddSpectra() && !Document().bIsMultiCell();
}

bool CUVTimeView::bIsOneRun() const
{
    return CScanView::bIsOneRun() ||
           (Document().bIsMultiCell() && Document().DataAt(0).InstParam().m_iSamplingDevice == SamplingDevice::SixCell);
}

void CUVTimeView::OnNoiseCalculation()
{
    const CUVScanData& data = Document().DataAt(0);
    const CDoubleRange shown = CDoubleRange::Ordered(Document().GetXRange().dLow, Document().GetXRange().dHigh);
    const auto noise = data.NoiseCalculation(shown).value_or(CUVScanData::SNoise{shown, kNotComputed});
    CNoisCalcDlg(noise.dRms, data.GetYUnits(), noise.range, this).DoModal();
}
