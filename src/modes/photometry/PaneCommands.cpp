#include "modes/photometry/PaneCommands.h"

#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "libs/quantitation/Reading.h"
#include "libs/spectrum/UVWaveData.h"
#include "modes/photometry/Strings.h"
#include "modes/photometry/UVPhotometryDoc.h"
#include "modes/photometry/UVUnknownListView.h"
#include "modes/scan/ScanDoc.h"

namespace
{
void vOpenSpectrum(CScanDataObj scan, const CMethodQuantParam& quant, const QString& sTitle)
{
    scan.m_sName = sTitle;
    auto pData = std::make_unique<CUVWaveData>();
    pData->vInitScanData(scan);
    const int iPoints = pData->iGetNumPts();

    CDocTemplate& waves = *theApp().pGetWaveTemplate();
    std::unique_ptr<CDocument> pDocument = waves.pCreateDetached();
    auto& spectra = static_cast<CScanDoc&>(*pDocument);
    spectra.pAddScan(std::move(pData));
    spectra.SetTitle(sTitle);
    if (quant.m_iQuantType == QuantType::Derivative)
        spectra.bSmoothSG(1, iDerivativeWindow(quant, iPoints), quant.m_iDerivSmoothOrder, quant.m_iDerivOrder);
    spectra.vResetAxes();
    spectra.SetModifiedFlag();
    waves.pOpenFrame(*waves.AddDocument(std::move(pDocument)));
}
} // namespace

CUVPhotometryDoc& PhotometryDocOf(const CView& pane)
{
    return static_cast<CUVPhotometryDoc&>(*pane.GetDocument());
}

void vMapPaneCommands(CView& pane, PhotSubject properties, PhotSubject sampleComment)
{
    pane.On(Command::Report, [&pane] {
        if (CUVUnknownListView* pList = PhotometryDocOf(pane).pGetSampleList())
            pList->vActivateAndReport();
    });
    pane.On(Command::Properties, [&pane, properties] {
        CUVPhotometryDoc& document = PhotometryDocOf(pane);
        vEditPhotProperties(document.Run(), properties, document.bIsGLP(), [&document] { document.vChanged(); });
    });
    pane.On(Command::EditSampleComment,
            [&pane, sampleComment] {
                CUVPhotometryDoc& document = PhotometryDocOf(pane);
                vEditPhotSampleComment(document.Run(), sampleComment, [&document] { document.vChanged(); });
            })
        .Enabled([&pane] { return !PhotometryDocOf(pane).bIsGLP(); });
}

void vMapSpectrumCommand(CPhotList& list, PhotSubject subject, std::function<QString(int, int)> name)
{
    const auto bHasScan = [&list, subject] {
        const CUVPhotometryData& series = PhotometryDocOf(list).Run().Series(subject);
        const auto row = list.SelectedMeasurement();
        return series.Settings().m_quant.bScans() && row && series.bIsMeasured(row->iSample, row->iIndex);
    };
    const auto vLoadScan = [&list, subject, name] {
        CUVPhotometryDoc& document = PhotometryDocOf(list);
        const CPhotometryRun& run = document.Run();
        const SPhotRow row = *list.SelectedMeasurement();
        if (run.Series(subject).Measurement(row.iSample, row.iIndex).m_bManual)
            return vWarn(IDS_DATA_HAS_NO_SPECTRUM);
        bReportingErrors([&] {
            vOpenSpectrum(run.ScanOf(run.Series(subject), row.iSample, row.iIndex), run.m_settings.m_quant,
                          sFormat("%s[%s]", name(row.iSample, row.iIndex), document.GetTitle()));
        });
    };
    list.On(Command::LoadSpectrumFromQuantData, vLoadScan).Enabled(bHasScan);

    list.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&list, &QWidget::customContextMenuRequested, [&list](const QPoint& point) {
        vTrackPopupMenu({Command::LoadSpectrumFromQuantData}, list.mapToGlobal(point), list, &list);
    });
}
