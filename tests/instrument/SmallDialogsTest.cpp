#include "instrument/Dialogs.h"

#include "framework/NumberEdit.h"
#include "instrument/NavigationDialogs.h"
#include "instrument/OperationDialogs.h"
#include "instrument/SampleDialog.h"
#include "libs/quantitation/PhotometryRun.h"
#include "libs/utility/Table.h"
#include "support/app/Doubles.h"
#include "support/app/RunningApp.h"

#include <QComboBox>

namespace
{
struct SmallDialogs : CRunningApp
{
    SmallDialogs() : CRunningApp({vInstallDoubles}) {}

    CUVMethod method{Model::Q4710};
};
} // namespace

TEST_F(SmallDialogs, TheBaselineIsChosenOnlyWhereThereIsAChoice)
{
    const auto vExpect = [this](int iLast, int iRecorded, bool bFree) {
        CBaselineDlg dialog(method, iLast);
        bRun(analyst, dialog, Inspect([&](QWidget& shown) {
                 const auto& list = dynamic_cast<QComboBox&>(*pFindControl(shown, "Baseline"));
                 EXPECT_EQ(list.isEnabled(), bFree);
                 EXPECT_EQ(list.count(), method.iGetModel() == Model::QH3550AD ? 5 : 3);
             }),
             Press("OK"));
        EXPECT_EQ(dialog.m_iBaseline, iRecorded);
    };
    vExpect(2, 2, true);
    vExpect(3, 0, true);
    method.m_instr.m_iMeasMode = MeasMode::Photometry;
    vExpect(2, 0, false);
    method.m_quant.m_iQuantType = QuantType::PeakArea;
    vExpect(2, 2, true);
    method.m_bSolarPaintScan = true;
    vExpect(2, 1, false);
    method = CUVMethod(Model::Q6400);
    vExpect(2, 0, false);
    method = CUVMethod(Model::QH3550AD);
    vExpect(4, 4, true);
}

TEST_F(SmallDialogs, TheWavelengthIsRoundedAndKeptInTheModelsRange)
{
    CWavelengthDlg dialog(method.m_instr);
    bRun(analyst, dialog, Photo("wavelength"), Fill("Wavelength", "2000"), Press("OK"), ExpectMessage("between"),
         Fill("Wavelength", "500.004"), Press("OK"));
    EXPECT_EQ(dialog.m_dWavelength, 500);
}

TEST_F(SmallDialogs, TheVacuumModelAlsoGoesToZeroAsItsTipOffers)
{
    CWavelengthDlg usual(method.m_instr);
    bRun(analyst, usual, HasTip("Wavelength", "Range: 190.00 - 900.00 nm"), Fill("Wavelength", "0"), Press("OK"),
         ExpectMessage("between 190.00 and 900.00"), Press("Cancel"));

    const CUVMethod vacuumMethod(Model::Q3800);
    CWavelengthDlg vacuum(vacuumMethod.m_instr);
    bRun(analyst, vacuum, HasTip("Wavelength", "Range: 0,120.00 - 380.00 nm"), Fill("Wavelength", "0"), Press("OK"));
    EXPECT_EQ(vacuum.m_dWavelength, 0);
    bRun(analyst, vacuum, Fill("Wavelength", "100"), Press("OK"), ExpectMessage("between 120.00 and 380.00"),
         Fill("Wavelength", "0.004"), Press("OK"));
    EXPECT_EQ(vacuum.m_dWavelength, 0);
}

TEST_F(SmallDialogs, TheWavelengthSpinsToWholeNanometres)
{
    const auto Spin = [](int iSteps, const QString& sShown) {
        return Inspect([=](QWidget& dialog) {
            auto& edit = dynamic_cast<CNumberEdit&>(*pFindControl(dialog, "Wavelength"));
            edit.stepBy(iSteps);
            EXPECT_EQ(edit.text(), sShown);
        });
    };
    CWavelengthDlg dialog(method.m_instr);
    bRun(analyst, dialog, Fill("Wavelength", "899.75"), Spin(1, "900"), Spin(1, "900"), Fill("Wavelength", "190.50"),
         Spin(-1, "190"), Fill("Wavelength", "500.75"), Spin(1, "501"), Spin(-2, "499"), Press("OK"));
    EXPECT_EQ(dialog.m_dWavelength, 499);
}

TEST_F(SmallDialogs, TheVacuumModelSleepsWhereOthersKeepTheirLampsLit)
{
    const QString sKeep = "Close the monitor window, but keep the lamps operating?";
    CCloseLampsDlg usual(Model::Q8500, "Q-8500 on COM1");
    bRun(analyst, usual, ExpectText("for the Q-8500 on COM1 are"), ExpectAvailable({sKeep}, {"Sleep"}), Press("Yes"));
    EXPECT_EQ(usual.m_iChoice, LampChoice::KeepLit);

    CCloseLampsDlg vacuum(Model::Q3800, "Q-3800 on COM1");
    EXPECT_EQ(vacuum.m_iChoice, LampChoice::Close);
    bRun(analyst, vacuum, ExpectAvailable({"Sleep"}, {sKeep}), Photo("close-lamps"), Press("Sleep"), Press("Yes"));
    EXPECT_EQ(vacuum.m_iChoice, LampChoice::Sleep);
}

TEST_F(SmallDialogs, TheNameOfAnAutomaticFileIsChecked)
{
    const QString sFolder = '/' + QString(199, 'f');
    method.m_sample.m_sFilePath = sFolder + '/';
    CSampleDialog byFileName(method);
    bRun(analyst, byFileName, Tick("Auto File"), Press("OK"), ExpectMessage("Input file name."),
         Fill("File name", QString(23, 'n')), Press("OK"), ExpectMessage("is over 223 characters"),
         Fill("File name", "a*b"), Press("OK"), ExpectMessage("A file name cannot contain"),
         Fill("File name", QString(22, 'n')), Press("OK"));
    EXPECT_EQ(byFileName.Entry().m_sFilePath.size(), 223);

    CSampleDialog bySample(method);
    // Without the file name, the dialog is as much lower.
    const SStep fitsItsFields = Inspect([](QWidget& dialog) {
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.height(), dialog.sizeHint().height());
    });
    bRun(analyst, bySample, Tick("Auto File"), Tick("Sample name is applied"), fitsItsFields,
         ExpectAvailable({"Select Folder", "Create Folder"}, {"File name", "Select File"}),
         Fill("Sample name", "../tea"), Press("OK"), ExpectMessage("A sample name cannot contain"),
         Fill("Sample name", "tea"), Press("OK"));
    EXPECT_EQ(bySample.Entry().m_sFilePath, sFolder + "/tea");

    CSampleDialog withoutFile(method);
    EXPECT_TRUE(bRun(analyst, withoutFile, Fill("Sample name", "a/b"), Press("OK")));
}

TEST_F(SmallDialogs, AFileWithoutAFolderGoesToTheDataFolder)
{
    method.m_sample = {.m_sFilePath = "run", .m_bAutoFile = true, .m_bAutoJcamp = true};
    method.m_instr.m_iMeasMode = MeasMode::Photometry;
    CSampleDialog dialog(method);
    EXPECT_EQ(dialog.Entry().m_sFilePath, sJoinPath(sFolder(Folder::Data), "run"));

    bRun(analyst, dialog, ExpectAvailable({"Auto Text file"}, {"Auto JCAMP-DX file"}), Photo("sample-comment"),
         Press("Select File"), ChooseFile(TempPath("v1.2.UDQ")), Press("OK"));
    EXPECT_EQ(dialog.Entry().m_sFilePath, TempPath("v1.2"));
    EXPECT_FALSE(dialog.Entry().m_bAutoJcamp);
}

TEST_F(SmallDialogs, AppliedSampleNamesStayWhenTheRestIsCancelled)
{
    method.m_instr.m_iMeasMode = MeasMode::Photometry;
    CPhotometryRun run(method, method.RunConditions());
    for (const int iNumber : {0, -3})
        run.m_unknowns.Entry(run.m_unknowns.iAddSample(iNumber)).m_sName = "old";
    const auto Rename = [](int iRow) {
        return Inspect([=](QWidget& dialog) { dialog.findChild<CTable*>()->vSetCellText(iRow, 1, "new"); });
    };

    int iRefreshes = 0;
    CEditSampNameDlg dialog(run.m_unknowns, [&] { ++iRefreshes; });
    EXPECT_EQ(Table(dialog), (CCells{{"BLK", "old"}, {"3", "old"}}));
    EXPECT_TRUE(bRun(analyst, dialog, Rename(0), Press("Apply"), Rename(1), Photo("sample-names"), Press("Cancel")));
    EXPECT_EQ(run.m_unknowns.Sample(0).m_sName, "new");
    EXPECT_EQ(run.m_unknowns.Sample(1).m_sName, "old");
    EXPECT_EQ(iRefreshes, 1);
}

TEST_F(SmallDialogs, TheInterruptNumberFollowsTheCallersRange)
{
    CPhotoIntSampDlg dialog;
    dialog.m_nMax = 30000;
    bRun(analyst, dialog, Press("OK"), ExpectMessage("between 1 and 30000"), Fill("Sample Number", "30000"),
         Press("OK"));
    EXPECT_EQ(dialog.m_iSampleNo, 30000);
}
