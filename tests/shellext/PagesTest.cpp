// The two pages, as the host shows them from the real library.

#include "framework/Fields.h"
#include "framework/File.h"
#include "libs/files/UVPhotFile.h"
#include "libs/files/UVProcScanFile.h"
#include "libs/method/MethodQuantParam.h"
#include "libs/method/RunConditions.h"
#include "pagehost/FilePropertiesDlg.h"
#include "pagehost/PageLibrary.h"
#include "shellext/FileSamples.h"
#include "support/Analyst.h"
#include "support/files/NativeBytes.h"
#include "support/legacy/OlderFiles.h"

#include <QComboBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>

#include <gmock/gmock.h>

using namespace testing;

namespace
{
CRunConditions RunOf(Model iModel)
{
    CRunConditions run;
    run.m_instr = CUVInstrParameters(iModel);
    run.m_sOperator = "Ada";
    run.m_sSerialNumber = "0815-042";
    run.m_sROMVersion = "2.10";
    return run;
}

CScanDataObj Scan(const QString& sName, const CRunConditions& run)
{
    return {.m_sName = sName,
            .m_sComment = "about " + sName,
            .m_sDateTime = "09:05:03, 07/04/2023",
            .m_run = run.ToRunObj(),
            .m_y = {0.1, 0.2}};
}

QByteArray ScanFile(const std::vector<CScanDataObj>& scans, const QString& sType = FileType::Wavelength)
{
    CUVProcScanFile file{CMasterDirObj(sType)};
    for (const CScanDataObj& scan : scans)
        file.m_scans.push_back({scan});
    return NativeBytes(file);
}

QByteArray PhotometryFile(const CRunConditions& run, const CMethodQuantParam& quant)
{
    return NativeBytes(CUVPhotFile(CMasterDirObj(FileType::Photometry),
                                   {.m_sName = "batch", .m_run = run.ToRunObj(), .m_quant = ToCbor(quant).toMap()}));
}

QString Write(const QString& sName, const QByteArray& bytes)
{
    vWriteFile(TempPath(sName), bytes);
    return TempPath(sName);
}

class Pages : public Test
{
protected:
    void vShow(const QStringList& paths)
    {
        pSheet = std::make_unique<CFilePropertiesDlg>(library, paths);
        pSheet->show();
    }
    void vShow(const QString& sName, const QByteArray& bytes) { vShow({Write(sName, bytes)}); }

    QWidget& Page(const QString& sTab) const
    {
        auto& tabs = *pSheet->findChild<QTabWidget*>();
        tabs.setCurrentIndex(sTab == "Info" ? 0 : 1);
        EXPECT_EQ(tabs.tabText(tabs.currentIndex()), sTab);
        return *tabs.currentWidget();
    }
    QComboBox& Chooser(const QString& sTab) const { return *Page(sTab).findChild<QComboBox*>(); }

    QStringList Info() const
    {
        QStringList texts;
        for (const char* pLabel :
             {"Sample", "Comments", "Operator", "Run date/time", "Model", "ROM version", "Serial number"})
            texts << sFieldText(Page("Info"), pLabel);
        return texts;
    }
    /// "Caption=value", or a heading alone.
    QStringList Rows() const
    {
        QStringList rows;
        for (const QStringList& row : Table(*Page("Scan").findChild<QTreeWidget*>()))
            rows << (row[1].isEmpty() ? row[0] : row.join('='));
        return rows;
    }

    CPageLibrary library{KIRREL_LIBRARY};
    std::unique_ptr<CFilePropertiesDlg> pSheet;
};
} // namespace

TEST_F(Pages, EachScanOfAFileHasItsOwnTextsAndRows)
{
    CRunConditions second = RunOf(Model::Q8800);
    second.m_sOperator = "<b>Grace</b>";
    second.m_sAccessory = "Micro cell\nin a black holder";
    second.m_instr.m_iInstType = 1;
    second.m_instr.m_iScanSpeed = 5;
    second.m_instr.m_iSlit = 2;
    second.m_instr.m_bAutoInterval = false;
    second.m_instr.m_dSampleInt = 0.2;
    second.m_instr.m_bZeroInst = second.m_instr.m_bUVSpeedChange = true;
    second.m_instr.m_iUVScanSpeed = 3;
    vShow("tea.uds", ScanFile({Scan("tea", RunOf(Model::Q4710)), Scan("coffee", second)}));

    EXPECT_THAT(Info(), ElementsAre("tea", "about tea", "Ada", "09:05:03, 07/04/2023", "Q-4710 Spectrophotometer",
                                    "2.10", "0815-042"));
    EXPECT_EQ(pFindControl(Page("Info"), "Accessory"), nullptr);
    ASSERT_TRUE(Chooser("Info").isEnabled());
    Chooser("Info").setCurrentIndex(1);
    EXPECT_THAT(Info(), ElementsAre("coffee", "about coffee", "<b>Grace</b>", _, "Q-8800H Spectrophotometer", _, _));
    EXPECT_EQ(sFieldText(Page("Info"), "Accessory"), second.m_sAccessory);
    Picture(*pSheet, "kirrel-info");

    Chooser("Scan").setCurrentIndex(1);
    EXPECT_THAT(Rows(), ElementsAre("Measurement Type=Wavelength Scan", "Data Mode=Abs", "Start Wavelength=700.00 nm",
                                    "End Wavelength=200.00 nm", "Scan Speed=120 nm/min", "Sampling Interval=0.2000 nm",
                                    "Delay=0 s", "Cycle Time=0.0 min", "Replicates=1", "Auto Zero before each run=On",
                                    "Wavelength of Auto Zero before each run=500.00 nm", "Slit Width=1.0 nm",
                                    "PMT Voltage=Auto", "Lamp Change Mode=Auto", "Lamp Change Wavelength=340.00 nm",
                                    "Baseline Correction=System", "High Resolution=Off", "D2 Lamp=On", "WI Lamp=On",
                                    "R/S Reverse=Off", "--- UV Scan speed change function ---",
                                    "Speed change Wavelength=340.00 nm", "Scan Speed=30 nm/min"));
    Picture(*pSheet, "kirrel-scan");
}

TEST_F(Pages, TheMeasurementTypeFollowsTheContentAndTheExtension)
{
    CRunConditions paint = RunOf(Model::Q3500);
    paint.m_bSolarPaintScan = true;
    const QByteArray paintFirst = ScanFile({Scan("a", paint), Scan("b", RunOf(Model::Q3500))});
    const QByteArray paintLast = ScanFile({Scan("a", RunOf(Model::Q3500)), Scan("b", paint)});
    for (const auto& [sName, bytes, sType] :
         {std::tuple<QString, QByteArray, QString>{"a.UDS", paintLast, "Wavelength Scan"},
          {"a.udc", paintLast, "Color Calculation Scan"},
          {"a.UDD", paintLast, "Nucleic Acid Measurement"},
          {"a.uda", paintFirst, "Applied Measurement"},
          {"a.uda", paintLast, "Applied Measurement, Solar radiation reflectance (Paint)"}})
    {
        vShow(sName, bytes);
        EXPECT_EQ(Rows().value(0), "Measurement Type=" + sType);
    }

    vShow("a.udc", ScanFile({Scan("decay", RunOf(Model::Q4710))}, FileType::TimeScan));
    EXPECT_THAT(Rows().mid(0, 4),
                ElementsAre("Measurement Type=Time Scan", "Data Mode=Abs", "Scan Time=60 s", "Wavelength=500.00 nm"));
    EXPECT_FALSE(Chooser("Scan").isEnabled());
    EXPECT_EQ(Chooser("Scan").currentText(), "decay");
}

TEST_F(Pages, PhotometryListsItsWavelengthsOrItsScanAndEvaluation)
{
    vShow("a.udq",
          PhotometryFile(RunOf(Model::Q8800),
                         {.m_iQuantType = QuantType::Ratio, .m_wavelengths = {260, 280}, .m_dIntegTime = 2.5}));
    EXPECT_THAT(Rows().mid(0, 6),
                ElementsAre("Measurement Type=Photometry, Ratio", "Data Mode=Abs", "Number of Wavelengths=2",
                            "Wavelength 1=260.00 nm", "Wavelength 2=280.00 nm", "Delay=0 s"));
    EXPECT_THAT(Rows(), AllOf(Contains("Integration Time=2.5 s"), Not(Contains("Auto Zero before each run=Off")),
                              Not(Contains("High Resolution=Off"))));
    EXPECT_THAT(Info(), ElementsAre("batch", "", "Ada", _, "Q-8800 Spectrophotometer", "2.10", "0815-042"));

    vShow("a.udq", PhotometryFile(RunOf(Model::Q9100),
                                  {.m_iQuantType = QuantType::PeakArea, .m_peak = {IntegMethod::Romberg, 3, 0.02}}));
    EXPECT_THAT(Rows(), IsSupersetOf({"Measurement Type=Photometry, Peak Area", "Start Wavelength=700.0 nm",
                                      "Sampling Interval=0.5000 nm", "Auto Zero before each run=Off"}));
    EXPECT_THAT(Rows().last(5), ElementsAre("--- Peak Detection ---", "Peak Apex=500.0 +/- 10.0 nm",
                                            "Integration Method=Romberg", "Threshold=0.0200", "Sensitivity= 8"));

    vShow("a.udq", PhotometryFile(RunOf(Model::Q9100), {.m_iQuantType = QuantType::Derivative}));
    EXPECT_THAT(Rows().last(5), ElementsAre("--- Derivative (Abs) ---", "Wavelength=500.0 nm", "Derivative order=1",
                                            "Smoothing Order=3", "Number of points=7"));
}

// A run that was cut short says so on its pages too.
TEST_F(Pages, ARunCutShortIsMarkedSo)
{
    CScanDataObj cut = Scan("coffee", RunOf(Model::Q8800));
    cut.m_bComplete = false;
    vShow("tea.uds", ScanFile({Scan("tea", RunOf(Model::Q4710)), cut}));
    EXPECT_EQ(Info().value(0), "tea");
    Chooser("Info").setCurrentIndex(1);
    EXPECT_EQ(Info().value(0), "coffee (incomplete)");

    CPhotParamsObj params{.m_sName = "batch", .m_run = RunOf(Model::Q8800).ToRunObj()};
    params.m_bComplete = false;
    vShow("a.udq", NativeBytes(CUVPhotFile(CMasterDirObj(FileType::Photometry), params)));
    EXPECT_EQ(Info().value(0), "batch (incomplete)");
}

TEST_F(Pages, TheNewestModelHasTheRowsOfItsElderButForTheLightControl)
{
    const auto Captions = [this](Model iModel) {
        vShow("a.uds", ScanFile({Scan("glass", RunOf(iModel))}));
        return Rows().replaceInStrings(QRegularExpression("=.*"), {});
    };
    QStringList elder = Captions(Model::QH3550);
    EXPECT_THAT(elder.last(9),
                ElementsAre("Attenuator", "Detector Zero Correction", "--- NIR ---", "Scan Speed", "Slit Width",
                            "PbS Gain", "Detector change correct", "Detector change Wavelength", "Light Control mode"));
    elder.removeLast();
    EXPECT_EQ(Captions(Model::QH3550AD), elder);
    EXPECT_THAT(Info(), Contains("QH3550AD+ Spectrophotometer"));
}

TEST_F(Pages, OlderFilesAreKnownByContentAndName)
{
    using enum LegacyLine;
    using enum LegacyKind;
    const struct
    {
        QString sName;
        QByteArray bytes;
        QString sModel; ///< On the Info page.
        QString sRow;   ///< One of the Scan page's.
    } cases[] = {
        {"a.uds", OlderFile(Q4700, Wavelength), "Q-4700/Q-7600", "Start Wavelength=400.00 nm"},
        {"a.udq", OlderFile(Q4700, SOlderQuant{}), "Q-4700/Q-7600", "Wavelength 1=540.00 nm"},
        {"a.uv2", OlderFile(Q4700, Wavelength), "", ""},
        {"a.uv2", OlderFile(Q6900, Time), "Q-6900/Q-2300", "Measurement Type=Time Scan"},
        {"a.UV3", OlderFile(Q6900, SOlderQuant{}), "Q-6900/Q-2300", "Measurement Type=Photometry, Wavelength"},
        {"a.uds", OlderFile(Q6900, Wavelength), "", ""},
        {"a.uts", OlderFile(Q86X, Wavelength), "Q-8500", "Slit Width=2.00 nm"},
        {"a.utt", OlderFile(Q86X, Wavelength), "", ""},
        {"a.uts", OlderFile(Q86X, SOlderQuant{}), "", ""},
        {"a.WDT", OlderFile(Q91, Wavelength), "", "End Wavelength=402.0 nm"},
        {"a.tdt", OlderFile(Q91, Time), "", "Wavelength=500.0 nm"},
    };
    for (const auto& [sName, bytes, sModel, sRow] : cases)
    {
        SCOPED_TRACE((sName + ' ' + sRow).toStdString());
        vShow(sName, bytes);
        EXPECT_EQ(sFieldText(Page("Info"), "Model"), sModel);
        EXPECT_EQ(sFieldText(Page("Info"), "Comments"), sModel.isEmpty() ? "" : "from the archive");
        EXPECT_EQ(sFieldText(Page("Info"), "Serial number"), sModel == "Q-8500" ? "0815-007" : "");
        EXPECT_TRUE(sRow.isEmpty() ? Rows().isEmpty() : Rows().contains(sRow));
        EXPECT_THAT(Rows().filter("Auto Zero"), IsEmpty());
        EXPECT_EQ(Rows().filter("=Not recorded"),
                  sRow.isEmpty() ? QStringList() : QStringList{"Other Parameters=Not recorded"});
        EXPECT_THAT(Rows().filter(QRegularExpression("PMT|Lamp|NIR")), IsEmpty());
    }
}

// How long they take is measured by the benchmark; a comment without a break took the better part of a minute to wrap.
TEST_F(Pages, ANameAndACommentOfAMillionCharactersShowCut)
{
    CScanDataObj scan = Scan('A' + QString(1'000'000, 'x') + 'Z', RunOf(Model::Q8500));
    scan.m_sComment = QString(1'000'000, 'c');
    vShow("long.uds", ScanFile({scan}));
    pSheet->grab();
    Page("Scan");
    pSheet->grab();
    // The comment shows its start and its end, which is far more than anyone types.
    const QString sShown = Page("Info").findChild<QPlainTextEdit*>()->toPlainText();
    EXPECT_TRUE(sShown.startsWith(QString(900, 'c')) && sShown.contains(QChar(0x2026))) << sShown.size();
    EXPECT_LT(sShown.size(), 10'000);
}

TEST_F(Pages, ADamagedFileHasEmptyPagesAndTwoFilesHaveNone)
{
    const QByteArray good = ScanFile({Scan("tea", RunOf(Model::Q4710))});
    for (const QString& sPath : {Write("cut.uds", good.chopped(1)), Write("empty.uds", {}), TempPath("gone.uds"),
                                 Write("old.uds", OlderFile(LegacyLine::Q4700, LegacyKind::Time).chopped(9))})
    {
        vShow({sPath});
        EXPECT_THAT(Info(), Each(""));
        EXPECT_NE(pFindControl(Page("Info"), "Accessory"), nullptr);
        EXPECT_FALSE(Chooser("Info").isEnabled());
        EXPECT_THAT(Rows(), IsEmpty());
    }

    vShow({Write("a.uds", good), Write("b.uds", good)});
    EXPECT_EQ(pSheet->findChild<QTabWidget*>(), nullptr);
}

TEST_F(Pages, AlteredSettingsWithARightChecksumDoNoHarm)
{
    int iRead = 0;
    for (const QByteArray& bytes : {ScanFile({Scan("glass", RunOf(Model::QH3550AD))}),
                                    PhotometryFile(RunOf(Model::Q3800), {.m_iQuantType = QuantType::PeakArea})})
    {
        vForEachMutation(bytes, 300, [&](const QByteArray& altered) {
            QFile file(TempPath("a.uds"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(Resealed(altered)) > 0);
            iRead += static_cast<int>(ReadSamples(file.fileName()).size());
        });
    }
    EXPECT_GT(iRead, 0);
}

TEST_F(Pages, TheLibraryStaysWhileAProviderAPageOrALockIsLeft)
{
    EXPECT_EQ(library.pGetFactory(QUuid::createUuid()), nullptr);
    CPageFactory& factory = *library.pGetFactory(QUuid("{C327340B-E4D8-11CF-AB55-00805F7C86F8}"));
    factory.LockServer(true);
    EXPECT_FALSE(library.bCanUnload());
    factory.LockServer(false);
    EXPECT_TRUE(library.bCanUnload());

    std::unique_ptr<CPageProvider> pProvider = factory.CreateInstance();
    EXPECT_FALSE(library.bCanUnload());
    QMimeData selection;
    EXPECT_FALSE(pProvider->Initialize(nullptr));
    EXPECT_FALSE(pProvider->Initialize(&selection));
    selection.setUrls({QUrl::fromLocalFile(TempPath("a.uds"))});
    ASSERT_TRUE(pProvider->Initialize(&selection));

    // One page is refused, and the other is never opened.
    std::unique_ptr<QWidget> pKept;
    pProvider->AddPages([](std::unique_ptr<QWidget>) {});
    pProvider->AddPages([&](std::unique_ptr<QWidget> pPage) { pKept = std::move(pPage); });
    pProvider.reset();
    EXPECT_EQ(pKept->windowTitle(), "Scan");
    EXPECT_FALSE(library.bCanUnload());
    pKept.reset();
    EXPECT_TRUE(library.bCanUnload());
}

TEST_F(Pages, EveryFieldIsCutToItsPlace)
{
    const QStringList texts = HostileTexts() << QString(100'000, 'O');
    for (const QString& sText : texts)
    {
        SCOPED_TRACE(sText.left(8).toStdString());
        CRunConditions run = RunOf(Model::Q8800);
        run.m_sOperator = run.m_sSerialNumber = run.m_sROMVersion = run.m_sAccessory = sText;
        CScanDataObj scan = Scan(sText, run);
        scan.m_sComment = scan.m_sDateTime = sText;
        vShow("hostile.uds", ScanFile({scan, scan}));
        for (const char* pTab : {"Info", "Scan"})
        {
            Page(pTab);
            pSheet->grab();
            vExpectTextsFit(*pSheet);
        }
    }
}
