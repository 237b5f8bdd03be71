#include "app/QuerySaveDialog.h"
#include "libs/device/Protocol.h"
#include "libs/files/UVPhotFile.h"
#include "libs/files/UVProcScanFile.h"
#include "soak/Soak.h"

#include <QDir>
#include <QElapsedTimer>

#include <gmock/gmock.h>

namespace
{
/// A table of samples is measured while cables are pulled, Stop is pressed and the disk fills up. After each
/// interruption the analyst goes on with the samples that have no file.
class SoakSeries : public Soak
{
protected:
    enum class Mishap
    {
        Cable,
        Stop,
        FullDisk
    };

    /// The measurements that the instrument has been asked for.
    int iRequested()
    {
        return std::ranges::count_if(bench->Requests(), [](const SCommand& request) {
            using enum Operation;
            return request.iOperation == Scan || request.iOperation == TimeScan || request.iOperation == Photometry;
        });
    }

    void vAnswer(QWidget& dialog)
    {
        if (!dynamic_cast<CQuerySaveDialog*>(&dialog))
            return CMonkey::vAgree(dialog);
        ++figures["failed writes"];
        if (dice.bOneIn(2))
            AllowWrites();
        // The query offers the program's folder only where that differs from the target and can be written.
        const QString sOther = "Save to application directory";
        Press(pFindControl(dialog, sOther) && dice.bOneIn(2) ? sOther : "Check target disk and retry to save")
            .act(dialog);
    }

    void vCause(Mishap mishap)
    {
        switch (mishap)
        {
        case Mishap::Cable:
            bench->vPullCable();
            ++figures["cable pulls"];
            break;
        case Mishap::Stop:
            View().OnStopCommand();
            ++figures["Stops"];
            break;
        case Mishap::FullDisk: FailWritesAfter(dice.iBelow(1000)); break;
        }
    }

    /// Runs the series until it ends or is interrupted.
    void vMeasure(const QStringList& names)
    {
        constexpr int kMeanSamples = 4;
        vUseTable(names);
        View().GetParentFrame()->ActivateFrame();
        analyst.Run(Command::StartSeries);
        for (Mishap mishap = Mishap::FullDisk; mishap == Mishap::FullDisk && View().bIsJobRunning();)
        {
            // Some samples later, and then at any moment of a sample.
            const int iDue = iRequested() + dice.iBelow(2 * kMeanSamples);
            analyst.WaitUntil([&] { return !View().bIsJobRunning() || iRequested() >= iDue; });
            QElapsedTimer waited;
            waited.start();
            analyst.WaitUntil([&, iDelay = dice.iBelow(dice.Pick({5, 50, 300}))] { return waited.hasExpired(iDelay); });
            mishap = dice.Pick({Mishap::Cable, Mishap::Stop, Mishap::FullDisk});
            vBegin(sFormat("%d samples to go, mishap %d", int(names.size()), static_cast<int>(mishap)));
            if (View().bIsJobRunning())
                vCause(mishap);
        }
        vAwaitRest();
        AllowWrites();
        bench->vPlugIn();
        analyst.WaitUntil([this] { return View().bCanExecute(); });
    }

    struct SOnDisk
    {
        QStringList whole; ///< The names of the samples.
        int iPartial = 0;
    };

    /// Reads the files that have been written, and removes them.
    SOnDisk TakeFiles(std::size_t iPoints)
    {
        vDropWindows();
        SOnDisk found;
        for (const QString& sIn : {TempPath("runs"), sFolder(Folder::Data)})
        {
            for (const QString& sName : Files(sIn))
            {
                const auto pFile = pOpenFile(sJoinPath(sIn, sName));
                if (CUVFile::bIsPhotometryFile(*pFile))
                {
                    const CUVPhotFile run(*pFile);
                    EXPECT_TRUE(run.bIsGood());
                    for (const SPhotSample& sample : run.m_params.m_unknowns.m_samples)
                        if (sample.m_measurements.front().bIsMeasured())
                            found.whole << sample.m_sName;
                }
                else
                {
                    const CUVProcScanFile run(*pFile);
                    EXPECT_TRUE(run.bIsGood());
                    for (const SStoredScan& scan : run.m_scans)
                    {
                        // A scan cut short says so; one that came to its end does not.
                        EXPECT_EQ(scan.m_data.m_bComplete, scan.m_data.m_y.size() == iPoints) << sName.toStdString();
                        if (scan.m_data.m_y.size() == iPoints)
                            found.whole << scan.m_data.m_sName;
                        else
                            ++found.iPartial;
                    }
                }
                pFile->remove();
            }
        }
        return found;
    }
};
} // namespace

TEST_F(SoakSeries, LosesNoRun)
{
    constexpr MeasMode kModes[] = {MeasMode::WavelengthScan, MeasMode::TimeScan, MeasMode::Photometry};
    constexpr int kPoints = 21;
    analyst.Improvise([this](QWidget& dialog) { vAnswer(dialog); });
    vAttach({.iModel = Model::Q9100, .bUsb = iSeed % 2 == 1});
    QDir().mkpath(TempPath("runs"));
    vSetUp([&](CUVMethod& method) {
        method.m_sample.m_sFilePath = TempPath("runs/run");
        method.m_sample.m_bAutoFile = method.m_sample.m_bNameAsFile = true;
        CUVInstrParameters& instr = method.m_instr;
        instr.m_iMeasMode = kModes[iSeed % std::size(kModes)];
        instr.m_bAutoInterval = false;
        instr.m_dSampleInt = instr.m_dTimeInterval = 1;
        instr.m_dStartWL = 400 + kPoints - 1;
        instr.m_dEndWL = 400;
        instr.m_iScanTime = method.m_process.m_iKineticEnd = kPoints - 1;
    });

    QStringList names;
    for (int i = 1; i <= iCount; ++i)
        names << sFormat("sample %d", i);
    while (!names.isEmpty() && !HasFailure())
    {
        const int iBefore = iRequested();
        vMeasure(names);
        const int iAsked = iRequested() - iBefore;
        const SOnDisk found = TakeFiles(kPoints);

        // Only the last one can have been cut short, and it must be on file too if the monitor shows any of it.
        const int iOwed = Doc().Graph().bHasPoints() ? iAsked : iAsked - 1;
        const int iWhole = found.whole.size();
        const QStringList next = names.mid(0, iWhole);
        ASSERT_THAT(found.whole, testing::UnorderedElementsAreArray(next.begin(), next.end()));
        const int iMissing = std::max<int>({0, iAsked - 1 - iWhole, iOwed - iWhole - found.iPartial});
        EXPECT_EQ(iMissing, 0);
        EXPECT_LE(iWhole + found.iPartial, iAsked);
        figures["runs missing"] += iMissing;
        figures["samples on file"] += iWhole;
        figures["interrupted runs on file"] += found.iPartial;
        names = names.mid(iWhole);
    }
}
