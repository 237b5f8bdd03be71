// The sound files that the other runs begin with. They are the program's own work, so that every mode that it has is
// among them, and the files of the older instruments.

#include "app/DataFiles.h"
#include "libs/device/Models.h"
#include "monitor/CheckPanel.h"
#include "monitor/UVMonitorFrame.h"
#include "soak/Soak.h"
#include "support/files/NativeBytes.h"
#include "support/legacy/OlderFiles.h"
#include "support/quantitation/TestRuns.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>

namespace
{
class SoakCorpus : public Soak
{
protected:
    /// Measures once in each way that the model offers, and keeps the methods and the results.
    void vMeasureWith(const SBenchSetup& setup)
    {
        vAttach(setup);
        vUseTable({"first"});
        for (const SMeasurementType& type : MeasurementTypes(setup.iModel))
        {
            vBegin(ModelInfo(setup.iModel).sSettingsKey + ", " + type.sName);
            vSetUp([&](CUVMethod& method) {
                method.vSetMeasurementType(type);
                method.m_instr.m_iReplicates = type.iMeasMode == MeasMode::Photometry ? 1 : 1 + dice.iBelow(2);
                method.m_process.m_steps.assign(dice.iBelow(2), {});
                method.m_sample.m_bAutoFile = true;
                method.m_sample.m_sFilePath = TempPath("run");
            });
            vWriteFile(TempPath("method.UVM"),
                       [this](QIODevice& file) { EXPECT_TRUE(Doc().Method().bSaveMethodFile(file)); });
            if (type.iOptionMode != OptionMode::GLP)
                vOperate(Command::StartSeries);
            else if (!std::exchange(m_bValidated, true))
                vRunEveryCheck();
            vDropWindows();
            vKeepFilesOf(TempPath({}));
            vKeepFilesOf(sFolder(Folder::Data));
        }
        vEnd();
    }

    /// With nothing in the beam, so that some pass and some fail. The summary comes last.
    void vRunEveryCheck()
    {
        const QWidget& panel = *static_cast<CUVMonitorFrame&>(*View().GetParentFrame()).pGetGLPMeasurementBar();
        QList<QPushButton*> buttons = panel.findChildren<QPushButton*>();
        std::ranges::stable_partition(buttons, [](const QPushButton* p) { return p->text() != "Summary Report"; });
        bench->vInsert(SampleKind::Empty);
        CClock::vSetRate(3000);
        for (QRadioButton* pSet : panel.findChildren<QRadioButton*>())
        {
            pSet->click();
            for (QPushButton* pButton : buttons)
            {
                if (!pButton->isVisibleTo(&panel))
                    continue;
                vBegin(pButton->text());
                pButton->click();
                vAwaitRest();
                vDropWindows();
            }
        }
        vKeepFilesOf(Doc().Method().m_glp.sGetGLPFolder());
    }

    void vKeepFilesOf(const QString& sFolder)
    {
        for (const QFileInfo& file : QDir(sFolder).entryInfoList(QDir::Files, QDir::Name))
        {
            bKeep(Bytes(file.filePath()), '.' + file.suffix());
            QFile::remove(file.filePath());
        }
    }

    /// Keeps the file if the program opens it.
    bool bKeep(const QByteArray& bytes, const QString& sExtension)
    {
        const QString sPath = sJoinPath(sCorpusFolder(), QString::number(++m_iFiles) + sExtension);
        vWriteFile(sPath, bytes);
        const bool bOpens = bMatchFileContent(sPath) && theApp().OpenDocumentFile(sPath);
        vDropWindows();
        if (!bOpens)
            QFile::remove(sPath);
        return bOpens;
    }

    void vKeepOlderFiles()
    {
        for (const LegacyLine line : {LegacyLine::Q4700, LegacyLine::Q6900, LegacyLine::Q86X, LegacyLine::Q91})
        {
            using enum LegacyKind;
            for (const LegacyKind kind : {Wavelength, Time, Quantitation, ColorProcessed, AppliProcessed})
            {
                SOlderScan scan{.pairs = {}};
                for (double dX = 380; dX <= 780; dX += 10)
                    scan.pairs.insert(scan.pairs.end(), {dX, 0.5 + 0.4 * std::sin(dX / 30)});
                const QByteArray bytes =
                    kind == Quantitation ? OlderFile(line, SOlderQuant()) : OlderFile(line, kind, scan);
                for (const CDocTemplate* pTemplate : FileTemplates())
                    bKeep(bytes, pTemplate->Type().sExtension);
            }
        }
    }

    void vKeepPhotometryRuns()
    {
        STestRun().sSave("curve.UDQ");
        STestRun().TableSamples({{0.1, 0.11}, {0.2, std::nullopt}}).Statistics(2).sSave("table.UDQ");
        STestRun().OnStage({{0.1, 0.2}, {0.15, 0.05}}).sSave("stage.UDQ");
        STestRun().WithoutStandards(CalibType::Second).sSave("manual.UDQ");
        for (const QuantType iType : {QuantType::PeakArea, QuantType::PeakHeight, QuantType::Derivative})
            STestRun().Scanning(iType).sSave(sFormat("scanning%d.UDQ", static_cast<int>(iType)));
        vKeepFilesOf(TempPath({}));
    }

    void vKeepEditedFiles()
    {
        const CUVSampleTableFile table({.m_entries = {{"tea", "green"}, {"coffee"}}, .m_bConcRevision = true});
        EXPECT_TRUE(bKeep(NativeBytes(table), ".UVS"));

        vWriteFile(TempPath("sheet.TXT"), "Sample\tAbs\ntea\t0.25\n");
        EXPECT_TRUE(theApp().bOpenReportFile(TempPath("sheet.UDS"), TempPath("sheet.TXT")));
        vDropWindows();
        vKeepFilesOf(TempPath({}));
    }

private:
    int m_iFiles = 0;
    bool m_bValidated = false;
};
} // namespace

TEST_F(SoakCorpus, IsMade)
{
    analyst.Improvise(CMonkey::vAgree);
    vMeasureWith({.iModel = Model::Q8800});
    vMeasureWith({.iModel = Model::Q9100, .iAccessory = Accessory::Sipper});
    vMeasureWith({.iModel = Model::Q2600, .iAccessory = Accessory::SixCell});

    vStart({.bForClient = true});
    vBegin("the other files");
    vKeepOlderFiles();
    vKeepPhotometryRuns();
    vKeepEditedFiles();

    auto corpus = Corpus();
    for (const CDocTemplate* pTemplate : FileTemplates())
    {
        const QString& sExtension = pTemplate->Type().sExtension;
        figures["sound files " + sExtension] = corpus[sExtension.mid(1)].size();
        EXPECT_FALSE(corpus[sExtension.mid(1)].isEmpty()) << "Nothing here makes a " << sExtension.toStdString();
    }
}
