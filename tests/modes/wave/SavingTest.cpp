#include "app/Vantrel.h"
#include "libs/processing/FilterSteps.h"
#include "modes/scan/SaveData.h"
#include "support/wave/WaveWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstring>

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(WaveWindow, SavedSmoothingIsRecordedAndNotRepeated)
{
    Open(Write("tea.UDS", *pTestScan("tea", TwoBands().WithNoise(0.01))));
    const std::vector<double> raw = Copied(Doc().DataAt(0).YValues());
    analyst.Run(Command::Smooth, Fill("Function type", "Mean"), Fill("Number of points", "7"),
                Fill("Number of times", "2"), Press("Calculate"));
    const std::vector<double> smoothed = Copied(Doc().DataAt(0).YValues());
    EXPECT_NE(smoothed, raw);
    EXPECT_TRUE(Doc().IsModified());

    analyst.Run(Command::SaveAs, ChooseFile(TempPath("smooth.uds")));
    EXPECT_THAT(WindowTitles(), ElementsAre("smooth.uds"));
    EXPECT_FALSE(analyst.Enabled(Command::ResetData));
    analyst.Run(Command::Close);

    const CUVScanData& data = Open(TempPath("smooth.uds")).DataAt(0);
    EXPECT_THAT(StepTexts(data), ElementsAre("Mean Smoothed, 7, 2"));
    EXPECT_EQ(Copied(data.YValues()), smoothed);
    EXPECT_EQ(data.m_sFileName, "smooth.uds");
}

TEST_F(WaveWindow, ASavedDerivativeGivesBackThePeakTable)
{
    Open(Write("tea.UDS", *pTea()));
    analyst.Run(Command::Derivative, Press("Calculate"));
    EXPECT_FALSE(Frame().ShownPane());
    analyst.Run(Command::Save);
    EXPECT_EQ(Frame().ShownPane(), Command::PeakTable);

    // A pane that the analyst put away stays away.
    analyst.Run(Command::PeakTable);
    analyst.Run(Command::Derivative, Press("Calculate"));
    analyst.Run(Command::Save);
    EXPECT_FALSE(Frame().ShownPane());
}

TEST_F(WaveWindow, AFailedSaveKeepsTheOldFileAndTheProcessing)
{
    const QString sPath = Write("tea.UDS", *pTea());
    const QByteArray before = Bytes(sPath);
    Open(sPath);
    analyst.Run(Command::Smooth, Press("Calculate"));

    FailWritesAfter(100);
    analyst.Run(Command::Save, ExpectPlainMessage("tea.UDS"));
    analyst.Run(Command::SaveAs, ChooseFile(TempPath("new.UDS")), ExpectPlainMessage("new.UDS"));
    // The message of a failed export, and why it failed.
    analyst.Run(Command::SaveAs, ChooseFile(TempPath("tea.DX")),
                ExpectPlainMessage("tea.DX : Problem to save file to target disk.  Check your target disk.\n" +
                                   QString::fromLocal8Bit(std::strerror(EFBIG))));
    EXPECT_THROW(Doc().bFileSave(sPath), CFileException);
    AllowWrites();

    EXPECT_EQ(Bytes(sPath), before);
    EXPECT_EQ(Doc().GetPathName(), sPath);
    EXPECT_EQ(Doc().DataAt(0).m_sFileName, "tea.UDS");
    EXPECT_TRUE(analyst.Enabled(Command::ResetData));
}

TEST_F(WaveWindow, SaveAsWritesWhatTheExtensionAndTheFilterAskFor)
{
    Open(Write("tea.UDS", *pTea()));
    const auto Export = [&](const QString& sName, const QString& sFilter) {
        analyst.Run(Command::SaveAs, ChooseFile(TempPath(sName), sFilter));
        return Bytes(TempPath(sName));
    };

    EXPECT_TRUE(Export("a.dx", "Type1").startsWith("##TITLE="));
    EXPECT_EQ(Export("b.WMF", "Meta").mid(40, 4), " EMF");
    // A text file is read as it stands; only a sheet takes the apostrophe that keeps a word from becoming a number.
    const QByteArray report = Export("c.txt", "ASCII Text");
    EXPECT_TRUE(report.contains("Sample:\ttea\n"));
    EXPECT_FALSE(report.contains('\''));
    EXPECT_TRUE(Doc().sGetReportText(Doc().AllData()).contains("Sample:\t'tea\n"));
    EXPECT_FALSE(report.contains("699.0"));
    EXPECT_TRUE(Export("d.txt", "Type2").contains("699.0"));
    EXPECT_TRUE(Export("f.wmf", "Type2").contains("699.0"));
    // The filter chooses only between formats of one extension; under any other the name's extension decides.
    for (const auto& [pName, pFilter] : {std::pair{"g.wmf", "JCAMP"}, {"h.wmf", "ASCII Text"}})
        EXPECT_EQ(Export(pName, pFilter).mid(40, 4), " EMF") << pName;
    for (const auto& [pName, pFilter] : {std::pair{"i.txt", "JCAMP"}, {"j.txt", "Meta"}})
        EXPECT_TRUE(Export(pName, pFilter).startsWith("Sample:\ttea\n")) << pName;
    EXPECT_TRUE(Export("k.dx", "Meta").startsWith("##TITLE="));
    EXPECT_THAT(WindowTitles(), ElementsAre("tea.UDS"));

    analyst.Run(Command::SaveAs, ChooseFile(TempPath("l.doc"), "JCAMP"),
                ExpectPlainMessage("File name:l.doc is not correct."));
    analyst.Run(Command::SaveAs, ChooseFile(TempPath("e.doc")), ExpectPlainMessage("File name:e.doc is not correct."));
    EXPECT_FALSE(Doc().bFileSaveAs(TempPath(".uds")));
    EXPECT_FALSE(QFile::exists(TempPath("e.doc")));
}

TEST_F(WaveWindow, SaveAsOffersEveryExportFormatAndWritesItWithItsOwnWriter)
{
    Open(Write("tea.UDS", *pTea()));
    QDir(TempPath({})).mkpath("direct");
    QStringList offered;
    for (const SFileFilter& filter : theApp().GetFileFilter(DataType::Wavelength).Filters())
        offered << filter.sName;
    QStringList formats{NativeFilter(DataType::Wavelength).sName};
    QSet<QByteArray> contents;
    for (const SExportFormat& format : ExportFormats())
    {
        SCOPED_TRACE(format.pFilterName);
        formats << format.pFilterName;
        // The name alone gives back the first format with this extension.
        const QString sName =
            QString("saved%1").arg(static_cast<int>(format.id)) + QString(format.pExtension).toLower();
        const SExportFormat* pNamed = pExportFormatFor(sName);
        ASSERT_TRUE(pNamed);
        EXPECT_EQ(pNamed, &*std::ranges::find_if(ExportFormats(), [&](const SExportFormat& first) {
                      return QString(first.pExtension) == format.pExtension;
                  }));

        analyst.Run(Command::SaveAs, ChooseFile(TempPath(sName), format.pFilterName));
        const QString sDirect = TempPath("direct/" + sName);
        ASSERT_TRUE((Doc().*format.write)(sDirect));
        const QByteArray saved = Bytes(TempPath(sName));
        EXPECT_FALSE(saved.isEmpty());
        EXPECT_EQ(saved, Bytes(sDirect));
        contents.insert(saved);
    }
    EXPECT_EQ(offered, formats);
    // Each format has a writer of its own.
    EXPECT_EQ(contents.size(), static_cast<qsizetype>(ExportFormats().size()));
}

TEST_F(WaveWindow, TheLastDotOfAPathMayStandAtPosition251)
{
    Open(Write("tea.UDS", *pTea()));
    const auto sWithDotAt = [](int iPosition) { return TempPath("x").leftJustified(iPosition, 'x') + ".UDS"; };
    analyst.Run(Command::SaveAs, ChooseFile(sWithDotAt(252)), ExpectMessage("is over 255 characters."));
    EXPECT_FALSE(QFile::exists(sWithDotAt(252)));
    analyst.Run(Command::SaveAs, ChooseFile(sWithDotAt(251)));
    EXPECT_TRUE(QFile::exists(sWithDotAt(251)));

    // A short name that ends in a dot is of no known kind, not too long.
    analyst.Run(Command::SaveAs, ChooseFile(TempPath("short.")), ExpectMessage("File name:short. is not correct."));
    EXPECT_FALSE(QFile::exists(TempPath("short.")));
}

TEST_F(WaveWindow, AWindowKeepsOthersFromWritingItsFileAlsoAfterASave)
{
    const QString sSaved = Write("saved.UDS", *pTea());
    const QString sRenamed = TempPath("renamed.UDS");
    CScanDoc& saved = Open(sSaved);
    analyst.Run(Command::Save);
    CScanDoc& renamed = Open(Write("other.UDS", *pTea()));
    analyst.Run(Command::SaveAs, ChooseFile(sRenamed));
    const QByteArray before = Bytes(sSaved) + Bytes(sRenamed);

    analyst.Run(Command::SaveAs, ChooseFile(sSaved), ExpectMessage("", "Yes"),
                ExpectPlainMessage("It is open in another window"));
    EXPECT_THROW(renamed.bFileSaveAs(sSaved), CFileException);
    EXPECT_THROW(saved.bFileSaveAs(sRenamed), CFileException);
    EXPECT_EQ(Bytes(sSaved) + Bytes(sRenamed), before);

    // Neither does a window whose changes could not be saved as it was closing.
    saved.SetModifiedFlag();
    FailWritesAfter(100);
    bool bMayClose = true;
    analyst.Do([&] { bMayClose = saved.SaveModified(); }, ExpectMessage("Save changes", "Yes"),
               ExpectMessage("saved.UDS"));
    AllowWrites();
    EXPECT_FALSE(bMayClose);
    EXPECT_THROW(renamed.bFileSaveAs(sSaved), CFileException);
    EXPECT_EQ(Bytes(sSaved) + Bytes(sRenamed), before);

    // Nor one that saved its changes for a closing that the next window then cancelled.
    saved.SetModifiedFlag();
    renamed.SetModifiedFlag();
    bool bClosing = true;
    analyst.Do([&] { bClosing = theApp().SaveAllModified(); }, ExpectMessage("saved.UDS", "Yes"),
               ExpectMessage("renamed.UDS", "Cancel"));
    EXPECT_FALSE(bClosing);
    EXPECT_FALSE(saved.IsModified());
    const QByteArray kept = Bytes(sSaved);
    EXPECT_THROW(renamed.bFileSaveAs(sSaved), CFileException);
    EXPECT_EQ(Bytes(sSaved), kept);
}

TEST_F(WaveWindow, SpectraOfAnOverlayKeepTheNamesOfTheirFiles)
{
    CScanDoc& doc = Open(Write("a.UDS", *pTea()));
    doc.bAppendFile(Write("b.UDS", *pTea()));
    doc.AddSpectrum(pTea());
    ASSERT_TRUE(doc.bFileSaveAs(TempPath("all.UDS")));

    QStringList files;
    for (const CUVScanData* pData : doc.AllData())
        files << pData->m_sFileName;
    EXPECT_THAT(files, ElementsAre("a.UDS", "b.UDS", "all.UDS"));
}

TEST_F(WaveWindow, AWindowWithoutAPathProposesTheFirstWordOfItsTitle)
{
    CDocTemplate& wave = *theApp().pGetWaveTemplate();
    for (const auto& [sTitle, sProposal] :
         {std::pair{"Run #1 data", "Run.UDS"}, {"Run%1", "Run.UDS"}, {"a;b", "a.UDS"}, {"Overlay3", "Overlay3.UDS"}})
    {
        auto& doc = static_cast<CUVWaveDoc&>(*wave.CreateNewDocument());
        doc.AddSpectrum(pTea());
        doc.SetTitle(sTitle);
        wave.pOpenFrame(doc);
        analyst.Run(Command::SaveAs, Inspect([&](QWidget& dialog) {
                        EXPECT_EQ(sFileName(static_cast<QFileDialog&>(dialog).selectedFiles().value(0)), sProposal);
                    }),
                    Escape());
        analyst.Run(Command::Close, ExpectMessage("has not been saved", "No"));
    }
}

TEST_F(WaveWindow, ARunWithoutAFileAsksBeforeItCloses)
{
    CScanDoc& doc = Open(Write("tea 1.5.UDS", *pTea()));
    doc.vDetachFromFile();
    ASSERT_TRUE(QFile::remove(TempPath("tea 1.5.UDS")));
    EXPECT_FALSE(analyst.Enabled(Command::Save));

    const QString sQuestion = "tea 1.5 has not been saved. Would you like to save the data now ?";
    const auto proposesItsName = Inspect([](QWidget& dialog) {
        EXPECT_EQ(sFileName(static_cast<QFileDialog&>(dialog).selectedFiles().value(0)), "tea 1.5.UDS");
    });
    analyst.Run(Command::Close, ExpectMessage(sQuestion, "Cancel"));
    analyst.Run(Command::Close, ExpectMessage(sQuestion, "Yes"), proposesItsName, ChooseFile(TempPath("kept.txt")));
    EXPECT_EQ(WindowTitles().size(), 1);

    FailWritesAfter(100);
    analyst.Run(Command::Close, ExpectMessage(sQuestion, "Yes"), ChooseFile(TempPath("kept.UDS")),
                ExpectPlainMessage("kept.UDS"));
    AllowWrites();
    EXPECT_EQ(WindowTitles().size(), 1);

    analyst.Run(Command::Close, ExpectMessage(sQuestion, "Yes"), ChooseFile(TempPath("kept.UDS")));
    EXPECT_THAT(WindowTitles(), IsEmpty());
    EXPECT_THAT(Names(Open(TempPath("kept.UDS"))), ElementsAre("tea"));
}

TEST_F(WaveWindow, SaveAsProposesTheWindowsOwnFileUnderItsOwnName)
{
    // On a file system that tells the case of names apart, another case of the extension names another file.
    const struct
    {
        const char* pFile;
        QByteArray content;
        const char* pProposal;
    } cases[] = {{"tea.uds", {}, "tea.uds"},
                 {"tea.UDS", {}, "tea.UDS"},
                 {"old.WDT", Older(LegacyLine::Q91, LegacyKind::Wavelength), "old.UDS"}};
    for (const auto& c : cases)
    {
        c.content.isEmpty() ? Open(Write(c.pFile, *pTea())) : Open(Write(c.pFile, c.content));
        analyst.Run(
            Command::SaveAs, Inspect([&](QWidget& dialog) {
                EXPECT_EQ(sFileName(static_cast<QFileDialog&>(dialog).selectedFiles().value(0)), QString(c.pProposal))
                    << c.pFile;
            }),
            Escape());
        analyst.Run(Command::Close);
    }
}

TEST_F(WaveWindow, AWindowStaysWhileItsReportRuns)
{
    CScanDoc& doc = Open(Write("tea.UDS", *pTea()));
    doc.m_bReportRunning = true;
    analyst.Run(Command::Close);
    EXPECT_EQ(WindowTitles().size(), 1);
    doc.m_bReportRunning = false;
    analyst.Run(Command::Close);
    EXPECT_THAT(WindowTitles(), IsEmpty());
}

TEST_F(WaveWindow, TheFileOfAnOlderInstrumentIsNeverOverwritten)
{
    const QByteArray old = Older(LegacyLine::Q91, LegacyKind::Wavelength);
    Open(Write("old.WDT", old)).SetModifiedFlag();
    EXPECT_FALSE(analyst.Enabled(Command::Save));

    analyst.Run(Command::Close, ExpectMessage("Save changes", "Yes"), ChooseFile(TempPath("new.UDS")));
    EXPECT_EQ(Bytes(TempPath("old.WDT")), old);
    EXPECT_THAT(Names(Open(TempPath("new.UDS"))), ElementsAre("old"));
}

TEST_F(WaveWindow, AResultIsSavedAsTheKindOfItsSourceAndNotOverAnOpenFile)
{
    const QString sOpen = Write("open.UDS", *pTea());
    Open(sOpen);
    CUVWaveDoc result;
    result.AddSpectrum(pTea());
    analyst.Do([&] { result.vFileSaveAs(); }, ChooseFile(sOpen), ExpectMessage("", "Yes"),
               ExpectPlainMessage("cannot give a file the same name as an open data file"));

    result.DataAt(0).m_sFileName = "glass.uda";
    analyst.Do([&] { result.vFileSaveAs(); }, ChooseFile(TempPath("r.UDS")), ExpectMessage("r.UDS is not correct"));
    analyst.Do([&] { result.vFileSaveAs(); }, ChooseFile(TempPath("r")));
    EXPECT_TRUE(bHasExtension(result.GetPathName(), "UDA"));
    EXPECT_TRUE(QFile::exists(result.GetPathName()));
}

TEST_F(WaveWindow, ARunIsProcessedAndSavedWithoutAWindow)
{
    const QString sPath = Write("run.UDS", *pTea());
    CUVWaveDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(sPath));
    ASSERT_TRUE(doc.bApplyProcessSteps(
        {std::make_shared<CMedianSmoothStep>(1, 5), std::make_shared<CDerivativeStep>(7, 1, 2)}));
    ASSERT_TRUE(doc.bFileSave(sPath));

    EXPECT_THAT(StepTexts(Open(sPath).DataAt(0)), ElementsAre("Median Smoothed, 5, 1", "Derivative, 1, 2, 7"));
    // A derivative that is part of the stored values is data like any other.
    EXPECT_FALSE(View().bIsDerivativeData());
    EXPECT_EQ(Frame().ShownPane(), Command::PeakTable);
}

// How long each command takes is measured by the benchmark. Drawing measured the whole text again for each character,
// and the comment's editor wrapped it, each for minutes.
TEST_F(WaveWindow, ANameOfAMillionCharactersIsDrawnExportedAndListed)
{
    const QString sName = 'A' + QString(1'000'000, 'x') + 'Z';
    auto pScan = pTestScan(sName, TwoBands());
    pScan->m_sComment = QString(1'000'000, 'c');
    Open(Write("long.UDS", *pScan));
    View().grab();
    analyst.Run(Command::Copy);
    for (const auto& [sFile, sFilter] : {std::pair("a.WMF", "Meta"), {"b.dx", "Type1"}, {"c.txt", "ASCII Text"}})
        analyst.Run(Command::SaveAs, ChooseFile(TempPath(sFile), sFilter));
    analyst.Run(Command::DataTable);
    Frame().grab();
    analyst.Run(Command::Properties, Press("OK"));
    analyst.Run(Command::EditSampleComment, Press("Cancel"));
    analyst.Run(Command::Print, PrintInto(TempPath("long.pdf")));

    // A data system gets the record and its graph over the bus.
    const CServedItems record = FetchRecord();
    EXPECT_EQ(record["SampleName"], '\'' + sName);
    EXPECT_EQ(Bytes(record["WaveScanGraph"]).mid(40, 4), " EMF");

    // A picture shows what fits, with an ellipsis; the exports keep the whole name.
    const QString sPicture = MetafileAsSvg(Bytes(TempPath("a.WMF")), "long-name");
    EXPECT_TRUE(sPicture.contains(QString::fromUtf8("…")) && sPicture.contains("Axx") && sPicture.contains("xxZ"));
    EXPECT_LT(sPicture.size(), 100'000);
    EXPECT_TRUE(QString::fromLatin1(Bytes(TempPath("b.dx"))).remove(QRegularExpression("\\s")).contains(sName));
    EXPECT_TRUE(Bytes(TempPath("c.txt")).contains(sName.toLatin1()));
}

// Processing is a change of the spectra like any other: every way of closing the window asks, and Yes keeps it.
TEST_F(WaveWindow, EveryProcessingIsAskedAboutAndKept)
{
    vExpectEveryChangeKept(
        "tea.UDS", *pTea(),
        {{"smoothing",
          [&] {
              analyst.Run(Command::Smooth, Fill("Function type", "Mean"), Fill("Number of points", "7"),
                          Press("Calculate"));
          },
          [](auto& data) { return StepTexts(data) == QStringList{"Mean Smoothed, 7, 1"}; }},
         {"derivative", [&] { analyst.Run(Command::Derivative, Press("Calculate")); },
          [](auto& data) { return StepTexts(data).join(' ').contains("Derivative"); }},
         {"peak finding", [&] { analyst.Run(Command::FindPeaks, Fill("Sensitivity", "8"), Press("Calculate")); },
          [](auto& data) { return data.PeakSettings().iSensitivity == 3; }}});
}
