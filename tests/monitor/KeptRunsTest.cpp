// Runs that windows held unsaved when the program ended come back at the next start, each in its own mode.

#include "app/KeptRuns.h"
#include "app/Vantrel.h"
#include "libs/files/UVProcScanFile.h"
#include "modes/appli/Install.h"
#include "modes/colordna/Install.h"
#include "support/monitor/MonitorWindow.h"

#include <QFile>
#include <gmock/gmock.h>

namespace
{
struct SMode
{
    const char* pName;
    MeasMode measMode;
    OptionMode optionMode;
    TemplateId window;
};

class KeptRuns : public CMonitorWindow, public testing::WithParamInterface<SMode>
{
protected:
    KeptRuns() : CMonitorWindow({vInstallAppli, vInstallColorDNA}) {}

    std::vector<CDocument*> Windows() const
    {
        std::vector<CDocument*> windows = Results<CDocument>();
        std::erase(windows, &Doc());
        return windows;
    }

    /// The kinds of the windows, and whether each holds its run unsaved in a file that is noted for the next start.
    std::vector<std::pair<TemplateId, bool>> Held() const
    {
        std::vector<std::pair<TemplateId, bool>> held;
        for (const CDocument* pWindow : Windows())
            held.emplace_back(IdOf(*pWindow->GetDocTemplate()),
                              QFileInfo(pWindow->GetPathName()).suffix().isEmpty() &&
                                  CVantrel::UnsavedRuns().size() == std::ssize(Windows()));
        return held;
    }
};
} // namespace

// Held before the crash and held after it: the same kind of window, unsaved, whose file stays until it is saved or
// given up; and a crash while it is open offers it again. A calculation mode's run comes back with its parameters,
// which its kept file carries.
TEST_P(KeptRuns, ComeBackInTheirOwnModeHeldAsBefore)
{
    const SBenchSetup setup{.iModel = Model::Q9100, .bAutoSampler = true};
    vAttach(setup);
    vUseTable({"a", "b"});
    vSetUp([](CUVMethod& method) {
        method.vSetMeasurementType({{}, GetParam().measMode, GetParam().optionMode});
        method.vSetUsualScan();
        method.vSetSamplingDevice(SamplingDevice::AutoSampler);
        method.m_instr.m_iScanTime = 20;
        method.m_quant.m_wavelengths = {350};
        method.m_quant.m_iCalibType = CalibType::None;
        method.m_quant.m_standards.clear();
        method.m_dna.m_iCalcMode = DNAMethod::RNA;
    });
    vOperate(Command::StartSeries);
    const auto before = Held();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), std::pair(GetParam().window, true));

    const SLeftRuns left = LeftRuns();
    const QString sKey = sModeRecordKey(GetParam().optionMode == OptionMode::DNA     ? DataType::DNA
                                        : GetParam().optionMode == OptionMode::Color ? DataType::Color
                                        : GetParam().optionMode == OptionMode::Appli ? DataType::Appli
                                                                                     : DataType::Wavelength);
    for (const QString& sPath : left.unsaved)
    {
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        if (CUVFile::bIsWavelengthFile(file))
        {
            EXPECT_EQ(CUVProcScanFile(file).m_scans.front().m_modeRecords.contains(sKey), !sKey.isEmpty());
        }
    }
    vCrashLeaving(left);
    vAttach(setup);
    analyst.vFinishSteps();
    EXPECT_EQ(Held(), before);
    if (auto* pDNA = dynamic_cast<CScanDoc*>(Windows().front()); pDNA && GetParam().window == TemplateId::DNA)
    {
        CUVMethod reflected;
        pDNA->vGiveCalcParam(reflected);
        EXPECT_EQ(reflected.m_dna.m_iCalcMode, DNAMethod::RNA);
    }

    // A crash with the windows open offers their runs again.
    vCrashLeaving(LeftRuns());
    vAttach(setup);
    analyst.vFinishSteps();
    EXPECT_EQ(Held(), before);

    // Given up, a run's file goes, and so does its note.
    const qsizetype iNoted = CVantrel::UnsavedRuns().size();
    Windows().back()->pGetFrame()->ActivateFrame();
    analyst.Run(Command::Close, ExpectMessage("has not been saved", "No"));
    EXPECT_EQ(CVantrel::UnsavedRuns().size(), iNoted - 1);
    EXPECT_EQ(std::ranges::count_if(left.unsaved, [](const QString& sPath) { return QFileInfo::exists(sPath); }),
              iNoted - 1);
}

INSTANTIATE_TEST_SUITE_P(
    KeptRuns, KeptRuns,
    testing::Values(SMode{"Wavelength", MeasMode::WavelengthScan, OptionMode::None, TemplateId::Wave},
                    SMode{"Time", MeasMode::TimeScan, OptionMode::None, TemplateId::Time},
                    SMode{"Photometry", MeasMode::Photometry, OptionMode::None, TemplateId::Photometry},
                    SMode{"Colour", MeasMode::WavelengthScan, OptionMode::Color, TemplateId::Color},
                    SMode{"DNA", MeasMode::WavelengthScan, OptionMode::DNA, TemplateId::DNA},
                    SMode{"Applied", MeasMode::WavelengthScan, OptionMode::Appli, TemplateId::Appli}),
    [](const auto& info) { return info.param.pName; });
