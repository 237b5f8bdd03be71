#include "tools/ToolSupport.h"

#include "framework/Field.h"
#include "framework/MDIFrameWnd.h"
#include "framework/Numbers.h"
#include "framework/TextFit.h"
#include "framework/WinApp.h"
#include "libs/processing/StepText.h"
#include "tools/Strings.h"

#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

CDoubleRange RoundedXRange(const CUVScanData& data)
{
    const CDoubleRange range = data.GetXValueRange();
    return {dRoundDecimals(range.dLow, data.iGetXPrecision()), dRoundDecimals(range.dHigh, data.iGetXPrecision())};
}

void vTakeInRaisedValues(CUVSpectrumVector& spectra)
{
    if (spectra.YAxis().iGetStackSize() > 1)
        return;
    const CDoubleRange y = spectra.GetYRange();
    if (spectra.DataRanges().y.dHigh > std::max(y.dLow, y.dHigh))
        spectra.vResetYAxis();
}

CField& LimitLength(CField& field, CDoubleRange limits, int iDecimals)
{
    const qsizetype iLength = std::max(sFixed(limits.dLow, iDecimals).size(), sFixed(limits.dHigh, iDecimals).size());
    field.pWidget()->findChild<QLineEdit*>()->setMaxLength(int(iLength));
    return field;
}

std::vector<CUVSpectrumVector*> OpenScanDocuments(const CUVSpectrumVector& model)
{
    const CMDIFrameWnd* pMainFrame = CWinApp::pGet() ? CWinApp::pGet()->GetMainWnd() : nullptr;
    if (!pMainFrame || model.GetSize() == 0)
        return {};
    std::vector<CMDIChildWnd*> frames = pMainFrame->ChildFrames();
    std::ranges::rotate(frames, std::ranges::find(frames, pMainFrame->GetActiveFrame()));

    std::vector<CUVSpectrumVector*> documents;
    for (const CMDIChildWnd* pFrame : frames)
    {
        auto* pSpectra = dynamic_cast<CUVSpectrumVector*>(pFrame->GetActiveDocument());
        if (pSpectra && pSpectra->GetSize() > 0 && !pSpectra->bIsViewOnly() &&
            pSpectra->DataAt(0).bIsTimeScan() == model.DataAt(0).bIsTimeScan())
            documents.push_back(pSpectra);
    }
    return documents;
}

std::vector<SOwnedSpectrum> SpectraOf(CUVSpectrumVector& document)
{
    std::vector<SOwnedSpectrum> spectra;
    for (int i = 0; i < document.GetSize(); ++i)
        spectra.push_back({&document.GetAt(i), &document});
    return spectra;
}

QString sListName(const SOwnedSpectrum& spectrum)
{
    return sShortened(spectrum.pSpectrum->pGetData()->GetNameForGraph(), kMostInChooser) + '(' +
           sShortened(sFileName(spectrum.pOwner->GetPathName()), kMostInChooser) + ')';
}

QString sRefusal(const std::vector<CUVScanData*>& spectra, const QString& sOtherwise)
{
    return std::ranges::any_of(spectra, &CData2D::bStepsFull) ? IDS_HISTORY_FULL.Format(kMostSteps) : sOtherwise;
}

std::vector<int> SelectedRows(const QListWidget& list)
{
    std::vector<int> rows;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->isSelected())
            rows.push_back(i);
    return rows;
}
