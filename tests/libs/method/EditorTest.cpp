#include "framework/File.h"
#include "libs/method/MethodFileDialogs.h"
#include "libs/method/MethodReportProp.h"
#include "libs/method/ProtectedMethods.h"
#include "libs/method/SampleTablePropSheet.h"
#include "libs/method/UVCreateFolderDlg.h"
#include "libs/method/UVMethodPropSheet.h"
#include "support/Analyst.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{

QStringList Tabs(QWidget& window)
{
    const auto* pSheet = window.findChild<QTabWidget*>();
    QStringList tabs;
    for (int i = 0; i < pSheet->count(); ++i)
        if (pSheet->isTabVisible(i))
            tabs << pSheet->tabText(i);
    return tabs;
}

SStep ExpectTabs(const QStringList& tabs)
{
    return Inspect([=](QWidget& dialog) { EXPECT_EQ(Tabs(dialog), tabs); });
}

SStep ExpectField(const QString& sLabel, const QString& sText)
{
    return Inspect([=](QWidget& dialog) { EXPECT_EQ(sFieldText(dialog, sLabel), sText); });
}

SStep ExpectFocus(const QString& sLabel)
{
    return Inspect([=](QWidget& dialog) {
        ASSERT_TRUE(pFindControl(dialog, sLabel));
        EXPECT_EQ(dialog.focusWidget(), pFindControl(dialog, sLabel));
    });
}

SStep Shoot(const QString& sName)
{
    return Inspect([=](QWidget& dialog) { Picture(dialog, sName); });
}

CTable& VisibleTable(QWidget& dialog)
{
    const auto tables = dialog.findChildren<CTable*>();
    return **std::ranges::find_if(tables, &QWidget::isVisible);
}

/// Leaves the cell's editor open, as a user may.
SStep TypeInCell(int iRow, int iColumn, const QString& sText)
{
    return Inspect([=](QWidget& dialog) {
        CTable& table = VisibleTable(dialog);
        ASSERT_TRUE(table.bKillEditCtrl());
        table.vSetFocusEditCtrl(iRow, iColumn);
        qobject_cast<QLineEdit*>(table.indexWidget(table.currentIndex()))->setText(sText);
    });
}

SStep SelectRow(int iRow)
{
    return Inspect([=](QWidget& dialog) { VisibleTable(dialog).selectRow(iRow); });
}

QString sSaved(const CUVMethod& method, const QString& sPath)
{
    QDir().mkpath(sFolderOf(sPath));
    vWriteFile(sPath, [&](QIODevice& file) { vStoreMethod(method, file, sPath); });
    return sPath;
}

struct MethodEditor : testing::Test
{
    void Edit(auto... steps)
    {
        analyst.Do([this] { CUVMethodPropSheet(method, editing).DoModal(); }, steps...);
    }

    CAnalyst analyst;
    CUVMethod method{Model::Q4710};
    SMethodEditing editing;
};

} // namespace

TEST_F(MethodEditor, LookingAtEveryPageOfEveryModelChangesNothing)
{
    for (const SModel& model : Spectrophotometers())
        for (const SMeasurementType& type : MeasurementTypes(model.iModel))
        {
            const QString sName = model.sSettingsKey + ' ' + type.sName;
            SCOPED_TRACE(sName.toStdString());
            method = CUVMethod(model.iModel);
            method.vSetMeasurementType(type);
            const CUVMethod before = method;

            CUVMethodPropSheet sheet(method);
            QObject::connect(&sheet, &CPropertySheet::changed, [] { ADD_FAILURE() << "marked as changed"; });
            EXPECT_LE(sheet.sizeHint().height(), 640) << "too tall for a small screen";
            sheet.resize(sheet.sizeHint());
            sheet.show();
            for (CPropertyPage* pPage : sheet.Pages())
            {
                if (!sheet.isTabVisible(sheet.indexOf(pPage)))
                    continue;
                ASSERT_TRUE(sheet.SetActivePage(*pPage));
                Picture(sheet, sName + ' ' + pPage->windowTitle());
            }
            ASSERT_TRUE(sheet.bApply());
            EXPECT_TRUE(method == before);
        }
}

TEST_F(MethodEditor, PagesFollowTheModeTheCalibrationAndTheSampleTable)
{
    CUVSampleTable table;
    editing = {.bAttached = true, .pSampleTable = &table};
    Edit(ExpectTabs({"General", "Instrument", "Monitor", "Processing", "Report"}),
         Fill("Measurement type", "Photometry"),
         ExpectTabs({"General", "Instrument", "Quantitation", "Monitor", "Report"}), Tick("Use sample table"),
         Tab("Quantitation"), Fill("Calibration type", "1st order"),
         ExpectTabs({"General", "Instrument", "Quantitation", "Standards", "Sample Table", "Monitor", "Report"}),
         Shoot("editor-calibration"), Fill("Curve from", "Coefficients"), Tab("Sample Table"), Press("Add"),
         Shoot("editor-samples"),
         ExpectTabs({"General", "Instrument", "Quantitation", "Sample Table", "Monitor", "Report"}), Press("OK"));
    EXPECT_TRUE(method.m_quant.m_bManualCalib);
    EXPECT_EQ(table.m_entries.size(), 1U);
}

TEST_F(MethodEditor, AScanIsSetUpWithItsProcessingAndSaving)
{
    Edit(Fill("Operator", "Ann"), Tab("Instrument"), Fill("Data Mode", "%T"), Fill("Start Wavelength", "600"),
         Fill("End Wavelength", "400"), Tick("Automatic sampling interval", false), Fill("Sampling Interval", "2"),
         ExpectField("Number of points", "101"), Tab("Processing"), Fill("Number of steps", "2"), Fill("Points", "25"),
         Fill("Step 1", "Gaussian"), Fill("Step 2", "Derivative"), Shoot("editor-steps"), Tab("Monitor"),
         Tick("Auto File"), Fill("Destination", TempPath("runs")), Fill("File name", "a/b"), Press("OK"),
         ExpectMessage("cannot contain"), Fill("File name", "tea"), Tick("Text file"), Press("OK"));

    EXPECT_EQ(method.m_sOperator, "Ann");
    EXPECT_EQ(method.m_instr.iGetNumberOfSamples(), 101);
    EXPECT_EQ(method.m_monitor.m_yRange, (CDoubleRange{0, 100}));
    EXPECT_EQ(method.m_process.m_peak.dThreshold, 1);
    ASSERT_EQ(method.m_process.m_steps.size(), 2U);
    EXPECT_EQ(method.m_process.m_steps[0].m_iPoints, 15);
    EXPECT_EQ(method.m_process.m_steps[1].m_iKind, SMethodStep::Kind::Derivative);
    EXPECT_EQ(method.m_sample.m_sFilePath, TempPath("runs") + "/tea");
    EXPECT_TRUE(method.m_sample.m_bAutoText);
}

TEST_F(MethodEditor, TheProcessingPageSaysWhenTheKineticsCoverLittleOfTheScan)
{
    const QString sNote = "The slopes cover 0 to 60 s of the 600 s scan.";
    const auto shows = [](const QString& sText, bool bShown) {
        return Inspect([=](QWidget& dialog) { EXPECT_EQ(sVisibleText(dialog).contains(sText), bShown) << bShown; });
    };
    Edit(Fill("Measurement type", "Time Scan"), Tab("Instrument"), Fill("Scan Time", "100"), Tab("Processing"),
         shows("The slopes cover", false), Tab("Instrument"), Fill("Scan Time", "600"), Tab("Processing"),
         shows(sNote, true), Fill("End time", "300"), shows("The slopes cover 0 to 300 s", true),
         Fill("End time", "600"), shows("The slopes cover", false), Press("OK"));
    EXPECT_EQ(method.m_process.m_iKineticEnd, 600);
}

TEST_F(MethodEditor, AnImpossibleMethodIsRefusedOnItsFieldAndCancelChangesNothing)
{
    const CUVMethod before = method;
    Edit(Tab("Instrument"), Fill("Start Wavelength", "5000"), Tab("Report"), ExpectMessage("between"),
         ExpectFocus("Start Wavelength"), Fill("Start Wavelength", "300"), Fill("End Wavelength", "400"), Tab("Report"),
         Press("OK"), ExpectMessage("must be shorter"), ExpectFocus("End Wavelength"), Press("Cancel"));
    EXPECT_TRUE(method == before);
}

TEST_F(MethodEditor, ATextThatAChoiceLeavesUnusedKeepsNothingThatIsRefused)
{
    const QString sLong(CUVSampleEntry::kMaxCommentChars + 1, 'x');
    const std::tuple<const char*, std::vector<SStep>, std::function<bool(const CUVMethod&)>> cases[] = {
        {"the one sample's comment, for a sample table",
         {Fill("Comment", sLong), Tick("Use sample table")},
         [](const CUVMethod& kept) { return kept.m_sample.m_sComment.isEmpty(); }},
        {"the file name, for the sample names",
         {Tab("Monitor"), Tick("Auto File"), Fill("Destination", TempPath("runs")), Fill("File name", "a/b"),
          Tick("Sample name is applied")},
         [](const CUVMethod& kept) { return !kept.m_sample.m_sFilePath.contains("a/b"); }},
    };
    for (const auto& [pName, steps, bKept] : cases)
    {
        SCOPED_TRACE(pName);
        method = CUVMethod(Model::Q4710);
        for (const SStep& step : steps)
            analyst.Expect(step);
        Edit(Press("OK"));
        EXPECT_TRUE(bKept(method));
    }
}

TEST_F(MethodEditor, StandardsAreEnteredAndCounted)
{
    Edit(Fill("Measurement type", "Photometry"), Tab("Quantitation"), Fill("Number of wavelengths", "2"),
         Fill("Wavelength 2", "650"), Fill("Calibration type", "1st order"), Fill("Conc unit", "ppm"), Press("OK"),
         ExpectMessage("not enough standards"), Press("Add"), Press("Add"), TypeInCell(1, 2, "-1"), Press("OK"),
         ExpectMessage("between"), Inspect([](QWidget& dialog) { VisibleTable(dialog).vDeleteEditCtrl(); }),
         TypeInCell(0, 3, "0.002"), Shoot("editor-standards"), TypeInCell(1, 2, "2.5"), Press("OK"));

    EXPECT_THAT(method.m_quant.m_wavelengths, ElementsAre(500, 650));
    EXPECT_THAT(method.m_quant.m_standards,
                ElementsAre(SStandardEntry{"Std 1", "", 0, true, 0.002}, SStandardEntry{"Std 2", "", 2.5}));
}

TEST_F(MethodEditor, TheSamplingDeviceBringsItsFieldsAndItsMode)
{
    Edit(Tab("Accessory"), Fill("Sampling device", "Sipper"), Fill("Sipping time", "4.5"), Shoot("editor-sipper"),
         Fill("Sampling device", "12 Cell"), Fill("Number of cells", "12"), Shoot("editor-cells"),
         Fill("Sampling device", "RT-900"), Fill("First vial", "9"), Shoot("editor-rt900"), Press("OK"));
    EXPECT_EQ(method.m_instr.m_sipper.m_dSippingTime, 4.5);
    EXPECT_EQ(method.m_instr.m_rt900.m_iFirstVial, 9);
    EXPECT_TRUE(method.m_instr.m_bUseSampleTable);

    method = CUVMethod(Model::QH3550);
    Edit(Fill("Measurement type", "Photometry"), Tab("Accessory"), Fill("Sampling device", "XY stage"), Tab("General"),
         ExpectField("Measurement type", "XY Photometry"), Press("OK"));
    EXPECT_EQ(method.iGetMeasMode(), MeasMode::XYPhotometry);
}

TEST_F(MethodEditor, MultiScanSegmentsAreEditedAndChecked)
{
    method = CUVMethod(Model::QH3550AD);
    Edit(Tab("Near Infrared"), Tick("Multi-scan"), Fill("Segments", "3"), Fill("Segment 2 from", "800"), Press("OK"),
         ExpectMessage("falling wavelengths"), Fill("Segment 2 from", "600"), Fill("Attenuator", "1/100"),
         Shoot("editor-multiscan"), Press("OK"));
    ASSERT_EQ(method.m_instr.m_aMultiScan.size(), 3U);
    EXPECT_EQ(method.m_instr.iGetAttenuatorAt(650), 2);
    EXPECT_EQ(method.m_instr.iGetAttenuatorAt(590), 0);
}

TEST_F(MethodEditor, EachQuantitationTypeBringsItsFields)
{
    Edit(Fill("Measurement type", "Photometry"), Tab("Quantitation"), Fill("Quantitation type", "Peak Area"),
         Fill("Peak apex", "361"), Shoot("editor-peak"), Fill("Quantitation type", "Derivative"),
         Fill("Derivative order", "2"), Fill("Quantitation type", "Ratio"), ExpectField("Wavelength 2", "490.00"),
         Fill("K-Factor 1", "0"), Press("OK"), ExpectMessage("K factor"), ExpectFocus("K-Factor 1"),
         Fill("K-Factor 1", "-2"), Shoot("editor-ratio"), Press("OK"));
    EXPECT_EQ(method.m_quant.m_dPeakApex, 361);
    EXPECT_EQ(method.m_quant.m_iDerivOrder, 2);
    EXPECT_THAT(method.m_quant.m_wavelengths, ElementsAre(500, 490));
    EXPECT_THAT(method.m_quant.m_kFactors, ElementsAre(1, -2, 1));
}

TEST_F(MethodEditor, LoadTakesOnlyAMethodOfTheAttachedInstrument)
{
    CUVMethod good(Model::Q4710);
    good.vSetMeasurementType(MeasurementTypes(Model::Q4710).at(1));
    good.m_sOperator = "Ann";
    vWriteFile(TempPath("text.UVM"), "text");
    vWriteFile(TempPath("cut.UVM"), Bytes(sSaved(good, TempPath("good.UVM"))).chopped(1));
    const std::pair<QString, QString> refused[] = {
        {TempPath("text.UVM"), "No pertinent files are found."},
        {TempPath("cut.UVM"), "Unexpected file format"},
        {sSaved(CUVMethod(Model::Q8800), TempPath("model.UVM")), "for Q-8800 Spectrophotometer, it is not possible"},
        {sSaved(CUVMethod(Model::Q4710, 1), TempPath("type.UVM")), "correcting the photometer name"},
        {sSaved(good, sGLPMethodFolder() + "/check.UVM"), "is for GLP/GMP measurement mode"},
    };

    editing.bAttached = true;
    method.vSetSamplingDevice(SamplingDevice::Sipper);
    for (const auto& [sPath, sMessage] : refused)
        Edit(Press("Load"), ChooseFile(sPath), ExpectMessage(sMessage), ExpectField("Operator", ""), Press("Cancel"));

    Edit(Press("Load"), ChooseFile(TempPath("good.UVM")), ExpectField("Measurement type", "Time Scan"), Press("OK"));
    EXPECT_EQ(method.m_sOperator, "Ann");
    EXPECT_EQ(method.m_sFileName, "good.UVM");
    EXPECT_EQ(method.m_instr.m_iSamplingDevice, SamplingDevice::Sipper);
}

TEST_F(MethodEditor, ThePhotometerNameIsCorrectedAndTheMethodSaved)
{
    method = CUVMethod(Model::Q8800);
    Edit(Fill("Photometer name", "Q-8800H Spectrophotometer"), Press("Save As"), ChooseFile(TempPath("h.UVM")),
         Press("Cancel"));
    ASSERT_TRUE(method.bLoadMethodFile(TempPath("h.UVM")));
    EXPECT_EQ(method.m_instr.m_iInstType, 1);
}

TEST_F(MethodEditor, TheReportPageOfMeasuredDataHandsOverOnlyWhatIsSound)
{
    std::optional<CMethodReportParam> applied;
    analyst.Do(
        [&] {
            CPropertySheet sheet;
            sheet.AddPage<CMethodReportProp>(method.m_report, method.m_instr, [&](auto& report) { applied = report; });
            sheet.DoModal();
        },
        Fill("Send to", "Report template"), Press("OK"), ExpectMessage("Choose the report template"),
        Fill("Template", "QC"), Tick("Data list"), Fill("Points", "Specified"),
        Inspect([](QWidget& dialog) { VisibleTable(dialog).item(0, 0)->setCheckState(Qt::Checked); }), Press("OK"),
        ExpectMessage("is not entered"), Shoot("editor-specified"), TypeInCell(0, 1, "260"), Press("OK"));

    ASSERT_TRUE(applied);
    EXPECT_TRUE(applied->m_bReportTemplate);
    EXPECT_THAT(applied->m_wavelengths.Used(), ElementsAre(260));
}

TEST(SampleTableEditor, SamplesAreNumberedInsertedDeletedAndCorrected)
{
    CAnalyst analyst;
    CUVSampleTable table{{{"Vial 8"}}};
    analyst.Do([&] { CSampleTablePropSheet(table).DoModal(); }, Fill("Name", "Vial"), Fill("First number", "7"),
               Fill("How many", "3"), Press("Add Series"), SelectRow(2), Press("Delete"), SelectRow(0), Press("Insert"),
               Tick("Conc correction"), TypeInCell(1, 3, "0.5"), Shoot("sample-table"), TypeInCell(1, 4, "25"),
               Press("Save As"), ChooseFile(TempPath("vials.UVS")), Press("Delete All"), Press("Load"),
               ChooseFile(TempPath("vials.UVS")), Press("OK"));

    QStringList names;
    for (const CUVSampleEntry& entry : table.m_entries)
        names << entry.m_sName;
    EXPECT_THAT(names, ElementsAre("Vial 9", "Vial 8", "Vial 7", "Vial 10"));
    EXPECT_EQ(table.m_entries[1].dGetCorrection(), 50);

    analyst.Do([&] { CSampleTablePropSheet(table, CSampleTablePropSheet::Use::Correction).DoModal(); },
               Inspect([](QWidget& dialog) { EXPECT_FALSE(pFindControl(dialog, "Delete")); }), Press("Cancel"));
}

TEST(CreateFolderDlg, MakesTheFolderInsideItsParent)
{
    CAnalyst analyst;
    CUVCreateFolderDlg dialog(sFolder(Folder::Data));
    analyst.Do([&] { dialog.DoModal(); }, Fill("Folder name", "../out"), Press("OK"), ExpectMessage("cannot contain"),
               Fill("Folder name", "March"), Shoot("create-folder"), Press("OK"));
    EXPECT_EQ(dialog.sGetFolder(), sFolder(Folder::Data) + "/March");
    EXPECT_TRUE(QDir(dialog.sGetFolder()).exists());
}
