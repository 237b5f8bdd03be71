// Which vial of the autosampler's rack held each standard and sample, wherever a run shows one of them on its own.

#include "libs/quantitation/PhotDataProps.h"
#include "libs/quantitation/PhotLists.h"
#include "libs/spectrum/SpectrumProps.h"
#include "modes/photometry/UVStandardListView.h"
#include "modes/photometry/UVUnknownListView.h"
#include "modes/scan/ScanView.h"
#include "support/files/NativeBytes.h"
#include "support/monitor/MonitorWindow.h"

#include <QRegularExpression>
#include <QTableView>
#include <gmock/gmock.h>

namespace
{
constexpr int kFirstVial = 5;

/// A place that shows the vials of a run: what it shows for each standard or sample, in their order. A photometry run
/// is one document, a scan series one for each sample.
using Shown = std::function<QStringList(CAnalyst&, const std::vector<CDocument*>&)>;

struct SVialPlace
{
    const char* pName;
    MeasMode iMode;
    Shown shown;
    QStringList expected;
    /// The run is read from a file written before the vials were kept in it.
    bool bSavedBefore = false;
    QuantType iQuant = QuantType::Wavelength;
};

QStringList Tips(const CPhotList& list)
{
    const QAbstractItemModel& model = *list.TableView().model();
    QStringList tips;
    for (int iRow = 0; iRow < model.rowCount(); ++iRow)
        tips << model.index(iRow, 0).data(Qt::ToolTipRole).toString();
    return tips;
}

template <class ListView>
Shown ListOf()
{
    return [](CAnalyst&, const std::vector<CDocument*>& run) { return Tips(*run.front()->pFindView<ListView>()); };
}

/// The information page, shown for each in turn.
Shown PageOf(PhotSubject subject)
{
    return [=](CAnalyst& analyst, const std::vector<CDocument*>& run) {
        QStringList shown;
        const auto read = Inspect([&](QWidget& sheet) { shown << sFieldText(sheet, "Vial"); });
        const QString sChooser = subject == PhotSubject::Standards ? "Standard No." : "Sample No.";
        analyst.Do(
            [&] { vEditPhotProperties(static_cast<CUVPhotometryDoc*>(run.front())->Run(), subject, false, [] {}); },
            read, Fill(sChooser, "2"), read, Press("Cancel"));
        return shown;
    };
}

Shown ScanPage()
{
    return [](CAnalyst& analyst, const std::vector<CDocument*>& run) {
        QStringList shown;
        for (CDocument* pDocument : run)
            analyst.Do([&] { bEditDataProperties(static_cast<CScanDoc&>(*pDocument)); }, Tab("Information"),
                       Inspect([&](QWidget& sheet) { shown << sFieldText(sheet, "Vial"); }), Press("Cancel"));
        return shown;
    };
}

/// The spectrum behind each row of a list, opened in a window of its own.
template <class ListView>
Shown SpectraBehind()
{
    return [](CAnalyst& analyst, const std::vector<CDocument*>& run) {
        QStringList shown;
        ListView& list = *run.front()->pFindView<ListView>();
        for (int iRow = 0; iRow < 2; ++iRow)
        {
            run.front()->pGetFrame()->ActivateFrame();
            run.front()->pGetFrame()->SetActiveView(&list);
            list.vSelectRow(iRow);
            analyst.Run(Command::LoadSpectrumFromQuantData);
            auto* pSpectrum = dynamic_cast<CScanDoc*>(theApp().pGetMainFrame()->GetActiveDocument());
            EXPECT_TRUE(pSpectrum);
            if (pSpectrum)
                shown << ScanPage()(analyst, {pSpectrum});
        }
        return shown;
    };
}

Shown ScanReport()
{
    return [](CAnalyst&, const std::vector<CDocument*>& run) {
        QStringList shown;
        for (CDocument* pDocument : run)
        {
            UsePdfPrinter(TempPath("vials.pdf"));
            static_cast<CScanDoc*>(pDocument)->pGetScanView()->vReportWithoutPreview();
            const QString sPages = PdfPages(TempPath("vials.pdf")).join('\n');
            for (const QRegularExpressionMatch& match :
                 QRegularExpression(R"(\bVial\b\W*(\d+|None))").globalMatch(sPages))
                shown << match.captured(1);
        }
        return shown;
    };
}

class Vials : public CMonitorWindow, public testing::WithParamInterface<SVialPlace>
{
protected:
    /// Two standards of 50 and 60 mg/l and then two samples for photometry, two samples for a scan: each from the
    /// rack, which holds 10 n mg/l in vial n. The run comes back from its files.
    std::vector<CDocument*> ReopenedRun(const SVialPlace& place)
    {
        vAttach({.iModel = Model::Q9100, .bAutoSampler = true});
        vSetUp([&](CUVMethod& method) {
            method.vSetMeasurementType({{}, place.iMode});
            method.vSetSamplingDevice(SamplingDevice::AutoSampler);
            method.m_instr.m_rt900.m_iFirstVial = kFirstVial;
            method.m_instr.m_dStartWL = 420;
            method.m_instr.m_dEndWL = 300;
            method.m_instr.m_iScanTime = 20;
            method.m_quant.m_wavelengths = {350};
            method.m_quant.m_iQuantType = place.iQuant;
            method.m_quant.m_dPeakApex = 350;
            method.m_quant.m_iCalibType = CalibType::First;
            method.m_quant.m_standards = {{.m_dConc = 50}, {.m_dConc = 60}};
        });
        const bool bPhotometry = place.iMode == MeasMode::Photometry;
        vUseTable(bPhotometry ? QStringList{"a", "b"} : QStringList{"tea", "milk"});
        vOperate(Command::StartSeries);

        QStringList paths;
        if (bPhotometry)
        {
            CUVPhotometryDoc& result = *Results<CUVPhotometryDoc>().back();
            EXPECT_NEAR(result.Run().m_unknowns.dGetResult(1, 0), 80, 1);
            EXPECT_TRUE(result.bSaveFileAs(paths.emplace_back(TempPath("vials.UDQ"))));
        }
        else
            for (CScanDoc* pResult : Results<CScanDoc>())
            {
                const QString sExtension = place.iMode == MeasMode::TimeScan ? ".UDT" : ".UDS";
                EXPECT_TRUE(pResult->bFileSaveAs(paths.emplace_back(TempPath(pResult->GetTitle() + sExtension))));
            }
        EXPECT_EQ(paths.size(), bPhotometry ? 1 : 2);
        for (CDocument* pDocument : Results<CDocument>())
            if (pDocument != &Doc())
                pDocument->OnCloseDocument();

        std::vector<CDocument*> run;
        for (const QString& sPath : paths)
        {
            if (place.bSavedBefore)
            {
                QByteArray bytes = Bytes(sPath);
                EXPECT_TRUE(bytes.contains("\x64Vial"));
                vWriteFile(sPath, Resealed(bytes.replace("\x64Vial", "\x64Vixl")));
            }
            run.push_back(analyst.Open(sPath));
            EXPECT_TRUE(run.back());
        }
        return run;
    }
};
} // namespace

// A run shows the vial beside each standard and sample where it shows them one by one: in the lists of a photometry
// window, in the information page of a reading, of a spectrum and of the spectrum behind a reading, and in the report
// of a spectrum. The vial is that of what was read: vial 8 held the 80 mg/l sample. A file from before reads as "None"
// in the pages and the report.
TEST_P(Vials, AreShownWhereEachStandardOrSampleIs)
{
    const SVialPlace& place = GetParam();
    const std::vector<CDocument*> run = ReopenedRun(place);
    ASSERT_THAT(run, testing::Not(testing::Contains(nullptr)));
    EXPECT_EQ(place.shown(analyst, run), place.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Monitor, Vials,
    testing::ValuesIn(std::vector<SVialPlace>{
        {"StandardsList", MeasMode::Photometry, ListOf<CUVStandardListView>(), {"Vial 5", "Vial 6"}},
        {"SamplesList", MeasMode::Photometry, ListOf<CUVUnknownListView>(), {"Vial 7", "Vial 8"}},
        {"StandardsPage", MeasMode::Photometry, PageOf(PhotSubject::Standards), {"5", "6"}},
        {"SamplesPage", MeasMode::Photometry, PageOf(PhotSubject::Samples), {"7", "8"}},
        {"SamplesPageSavedBefore", MeasMode::Photometry, PageOf(PhotSubject::Samples), {"None", "None"}, true},
        {"SamplesListSavedBefore", MeasMode::Photometry, ListOf<CUVUnknownListView>(), {"", ""}, true},
        {.pName = "SpectraOfStandards",
         .iMode = MeasMode::Photometry,
         .shown = SpectraBehind<CUVStandardListView>(),
         .expected = {"5", "6"},
         .iQuant = QuantType::PeakHeight},
        {.pName = "SpectraOfSamples",
         .iMode = MeasMode::Photometry,
         .shown = SpectraBehind<CUVUnknownListView>(),
         .expected = {"7", "8"},
         .iQuant = QuantType::PeakHeight},
        {"WavelengthPage", MeasMode::WavelengthScan, ScanPage(), {"5", "6"}},
        {"WavelengthReport", MeasMode::WavelengthScan, ScanReport(), {"5", "6"}},
        {"TimePage", MeasMode::TimeScan, ScanPage(), {"5", "6"}},
        {"TimeReport", MeasMode::TimeScan, ScanReport(), {"5", "6"}},
        {"TimeReportSavedBefore", MeasMode::TimeScan, ScanReport(), {"None", "None"}, true},
    }),
    [](const auto& info) { return info.param.pName; });
