#include "ColorDNAWindow.h"
#include "framework/Profile.h"
#include "modes/colordna/UVDNAView.h"
#include "support/report/DataSystem.h"

using testing::AllOf;
using testing::ElementsAre;

namespace
{
class DNAWindow : public CColorDNAWindow<CUVDNADoc>
{
protected:
    /// Straight lines through 0.2 Abs at 230 nm, 0.5 at 260, 0.25 at 280, 0.05 at 320 and 0.15 at 495.
    static std::unique_ptr<CUVWaveData> pDNA(const QString& sName = "plasmid", double dLongest = 500,
                                             double dShortest = 220)
    {
        const std::vector<double> x{220, 230, 260, 280, 320, 495, 500}, y{0.4, 0.2, 0.5, 0.25, 0.05, 0.15, 0.15};
        return pTestScan(sName, STestCurve::Of([&](double nm) { return *ValueAt({x, y}, nm); }, dLongest, dShortest));
    }
    void vOpen(const CScanDataList& spectra) { Open(Write("sample.UDD", MakeRunFile(spectra))); }
    void vSet(std::convertible_to<SStep> auto... steps) { analyst.Run(Command::NucleicAcidParameter, steps...); }
};
} // namespace

TEST_F(DNAWindow, TheBackgroundIsSubtractedFromEveryReading)
{
    vOpen({pDNA().get()});
    EXPECT_THAT(Shown(), ElementsAre(ElementsAre("plasmid", "25.000", "2.000", "0.200", "0.500", "0.250")));

    vSet(Tick("Subtract a background"), Photo("dna-page"), Press("OK"));
    EXPECT_THAT(Shown(), ElementsAre(ElementsAre("plasmid", "22.500", "2.250", "0.150", "0.450", "0.200", "0.050")));

    vSet(Fill("Taken from", "Value"), Fill("Value", "0.1"), Fill("Method", "RNA"), Fill("Decimals", "1"), Press("OK"));
    EXPECT_THAT(Shown(), ElementsAre(ElementsAre("plasmid", "16.0", "2.7", "0.100", "0.400", "0.150")));

    vSet(Fill("Factor", "1"), Inspect([](QWidget&) { EXPECT_EQ(CProfile("Settings").iGet("Help Mode"), 9); }),
         Escape());
    EXPECT_EQ(Param().m_param1.m_dConcFactor, 40);
    EXPECT_EQ(CProfile("Settings").iGet("Help Mode"), 7);
}

TEST_F(DNAWindow, ApplyRefillsTheTableAndCancelKeepsWhatWasApplied)
{
    vOpen({pDNA().get()});
    vSet(Fill("Factor", "40"), Press("Apply"), Inspect([this](QWidget&) { EXPECT_EQ(Shown().at(0).at(1), "20.000"); }),
         Fill("Factor", "10"), Escape());
    EXPECT_EQ(Param().m_param1.m_dConcFactor, 40);
    EXPECT_EQ(Shown().at(0).at(1), "20.000");
}

TEST_F(DNAWindow, ProteinMolarityAndPurityHaveTheirColumnsAndItemsAndAreSaved)
{
    vOpen({pDNA().get()});
    vSet(Tick("Judge the purity"), Fill("Upper limit", "80"), Press("OK"), ExpectMessage("must not be below"),
         Fill("Upper limit", "110"), Tab("Protein and Molarity"),
         Tick("Calculate the protein: K0 × (K1 × A280 − K2 × A260)"), Fill("K0", "100"),
         Tick("Calculate the molar concentration"), Tick("Count the bases of a sequence"), Fill("Sequence", "ACGX"),
         Press("OK"), ExpectMessage("letters A, C, G, T and U"), Fill("Sequence", "aac gtu\nG"), Photo("dna-molarity"),
         Press("OK"));
    analyst.Run(Command::Save);
    Doc().OnCloseDocument();
    Open(TempPath("sample.UDD"));
    Picture(MainFrame(), "dna-window");

    // 100 (1.55 * 0.25 - 0.76 * 0.5), and 0.5 / (2 * 15.4 + 7.4 + 2 * 11.5 + 2 * 8.7) mM.
    EXPECT_EQ(
        Pane().sGetResultText(),
        "Sample\tConc (µg/ml)\tProtein (mg/ml)\tMolar Conc (µM)\tPurity (%)\tFlag\tA260/A280\tA230\tA260\tA280\t\n"
        "plasmid\t25.000\t0.750\t6.361\t111.1\tHigh\t2.000\t0.200\t0.500\t0.250");
    vExpectItems(FetchRecord(), {{"MeasurementMode", "Nucleic Acid Measurement"},
                                 {"DnaCalcMode", "dsDNA"},
                                 {"DnaBackground", "Off"},
                                 {"DnaConcFactor", "50.00"},
                                 {"DnaExpectedRatio", "1.800"},
                                 {"DnaPConcK0", "100.00"},
                                 {"DnaMConcK3", "8.70"},
                                 {"DnaSequenceT", "2"},
                                 {"DnaSequence", "AACGTUG"},
                                 {"DnaMConc", "6.361"},
                                 {"DnaCalcFlag", "High"},
                                 {"DnaDataWL2", "0.250"},
                                 {"DnaDataBackground", ""},
                                 {"DnaE1", ""}});
    EXPECT_THAT(ReportPages("dna-report").join(' ').simplified(),
                AllOf(Says("Sequence: AACGTUG"), Says("Purity (%): 111.1")));
}

TEST_F(DNAWindow, ALabelledOligonucleotideIsSolvedForBothComponents)
{
    vOpen({pDNA().get()});
    vSet(Fill("Method", "Labelled oligonucleotide"), Fill("E2, label", "50000"), Photo("dna-labelled"), Press("OK"));

    // The label is 0.15 / 75000 = 2 µM, and gives 0.1 of the 0.5 Abs at 260 nm.
    EXPECT_THAT(Shown(), ElementsAre(ElementsAre("plasmid", "2.000", "2.000", "0.500", "0.150")));
    vSet(Fill("E1, oligonucleotide", "100000"), Fill("Unit", "nM"), Press("OK"));
    vExpectItems(FetchRecord(), {{"DnaCalcOConc", "4000.000"},
                                 {"DnaCalcLConc", "2000.000"},
                                 {"DnaDataWL", "0.500"},
                                 {"DnaCalcAfcp", "0.150"},
                                 {"DnaE2", "50000"},
                                 {"DnaFcp", "495.00"},
                                 {"DnaConcUnitLDNA", "nM"},
                                 {"DnaConc", ""}});
}

TEST_F(DNAWindow, RefusedSpectraKeepTheirRowAndGiveOneWarning)
{
    vOpen({pDNA("to 240", 500, 240).get(), pDNA("to 270", 500, 270).get()});
    EXPECT_THAT(Shown(), ElementsAre(ElementsAre("to 240", "25.000", "2.000", "*****", "0.500", "0.250"),
                                     ElementsAre("to 270", "*****", "*****", "*****", "*****", "*****")));
    vSet(Press("OK"), ExpectMessage("The data of wavelength necessary for the calculation doesn't exist."));

    Open(Write("energy.UDD", *pTestScan("lamp", TwoBands(), YMode::SampleEnergy)));
    vSet(Press("OK"), ExpectMessage("The data mode is not for Nucleic Acid Calculation."));
}

TEST_F(DNAWindow, HiddenSpectraAreCopiedAndPrintedButNotShown)
{
    vOpen({pDNA("hidden").get(), pDNA("shown").get()});
    Doc().GetAt(0).vSetVisible(false);
    Doc().UpdateAllViews();
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown().front().front(), "shown");
    EXPECT_THAT(Pane().sGetResultText(), Says("\t\nhidden\t25.000"));
    EXPECT_THAT(PrintedPane("dna-pane"), Says("A280 hidden 25.000"));
    EXPECT_THAT(Doc().sGetReportText(Doc().AllData()), Says("Measurement Type:\tNucleic Acid Measurement\n"));

    Doc().GetAt(1).vSetVisible(false);
    Doc().UpdateAllViews();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Pane().sGetResultText().startsWith("\nhidden\t"));
}

TEST_F(DNAWindow, TransmittancesAreReadAsAbsorbancesAndStaySo)
{
    const auto pTenth = pTestScan("tenth", STestCurve::Of([](double) { return 10; }, 400, 200), YMode::Transmittance);
    vOpen({pTenth.get(), pTenth.get()});
    for (int i : {0, 1})
    {
        EXPECT_EQ(Shown().at(i).at(1), "50.000");
        EXPECT_TRUE(Doc().DataAt(i).OfferedXModes().size() == 1 && Doc().DataAt(i).bIsYModeFixed());
    }
    EXPECT_LT(Doc().GetYRange().dHigh, 5);
}

TEST(DNAParameters, ARecordWithAValueOutOfRangeIsNotTaken)
{
    const auto bIsTaken = [](auto change) {
        CUVDNACalcParam param;
        change(param.m_param1, param.m_param2);
        return SoundRecord<CUVDNACalcParam>({{"DNA", ToCbor(param)}}, "DNA").has_value();
    };
    EXPECT_TRUE(bIsTaken([](auto&, auto& labelled) { labelled.m_dE2 = 0; }));
    EXPECT_FALSE(bIsTaken([](auto&, auto& labelled) { labelled.m_dE3 = 0; }));
    EXPECT_FALSE(bIsTaken([](auto& plain, auto&) { plain.m_dConcFactor = -50; }));
    EXPECT_FALSE(bIsTaken([](auto& plain, auto&) { plain.m_molarK[3] = std::nan(""); }));
    EXPECT_FALSE(bIsTaken([](auto& plain, auto&) { plain.m_baseCounts[1] = -1; }));
}

TEST_F(DNAWindow, DamagedFilesAndThoseOfOlderCalculationsAreRefused)
{
    CUVDNADoc document;
    document.vLoadFile(Write("run.UDS", *pDNA()));
    ASSERT_TRUE(document.bFileSaveAs(TempPath("good.UDD")));

    QByteArray damaged = Bytes(TempPath("good.UDD"));
    damaged[damaged.size() - 100] ^= 1;
    for (const QByteArray& bytes : {damaged, Older(LegacyLine::Q4700, LegacyKind::ColorProcessed)})
        EXPECT_THROW(CUVDNADoc().vLoadFile(Write("bad.UDD", bytes)), CArchiveException);
}

TEST_F(DNAWindow, OlderSpectraOpenByTheirLineAndOlderCalculationsAreRefused)
{
    using enum LegacyLine;
    using enum LegacyKind;
    const std::tuple<const char*, LegacyLine, LegacyKind, bool> read[] = {{"a.uv1", Q6900, Wavelength, true},
                                                                          {"b.UDD", Q4700, Wavelength, false},
                                                                          {"c.uts", Q86X, Wavelength, true},
                                                                          {"d.UV5", Q4700, Wavelength, false}};
    for (const auto& [pName, line, kind, bFixed] : read)
    {
        CUVDNADoc document;
        document.vLoadFile(Write(pName, Older(line, kind)));
        ASSERT_EQ(document.GetSize(), 1) << pName;
        EXPECT_EQ(document.DataAt(0).OfferedXModes().size() == 1, bFixed) << pName;
        EXPECT_EQ(document.DataAt(0).bIsYModeFixed(), bFixed) << pName;
    }

    // The extensions of the older applied and colour files name no older spectrum here.
    const std::tuple<const char*, LegacyLine, LegacyKind> refused[] = {{"e.UV5", Q6900, Wavelength},
                                                                       {"f.UV4", Q6900, Wavelength},
                                                                       {"g.UV5", Q6900, AppliProcessed},
                                                                       {"h.UDD", Q4700, AppliProcessed}};
    for (const auto& [pName, line, kind] : refused)
        EXPECT_THROW(CUVDNADoc().vLoadFile(Write(pName, Older(line, kind))), CArchiveException) << pName;
}

TEST_F(DNAWindow, ResetBringsBackAPeakTableButNotAClosedResultPane)
{
    vOpen({pDNA().get()});
    ASSERT_EQ(Frame().ShownPane(), Command::NucleicAcidResult);
    analyst.Run(Command::PeakTable);
    analyst.Run(Command::Derivative, Press("Calculate"));
    EXPECT_FALSE(Frame().ShownPane());
    analyst.Run(Command::ResetData);
    EXPECT_EQ(Frame().ShownPane(), Command::PeakTable);

    analyst.Run(Command::NucleicAcidResult);
    analyst.Run(Command::NucleicAcidResult);
    ASSERT_FALSE(Frame().ShownPane());
    analyst.Run(Command::Derivative, Press("Calculate"));
    analyst.Run(Command::ResetData);
    EXPECT_FALSE(Frame().ShownPane());
}
