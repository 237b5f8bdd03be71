#include "BareSpectra.h"
#include "framework/File.h"
#include "libs/processing/FilterSteps.h"
#include "libs/spectrum/TextWriter.h"
#include "libs/utility/NumberText.h"
#include "support/Analyst.h"

#include <QBuffer>

using testing::HasSubstr;
using testing::Not;

namespace
{

QString sWritten(const std::function<void(QIODevice&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    return QString::fromUtf8(buffer.data());
}

/// Reads a block as the JCAMP-DX standard tells a reader to.
struct SJcamp
{
    explicit SJcamp(const CUVScanData& data)
        : SJcamp(sWritten([&](QIODevice& out) { vWriteJCAMP(out, {&data}, "file"); }))
    {
    }
    explicit SJcamp(const QString& sBlock)
    {
        QString sLabel;
        for (const QString& sLine : sBlock.split('\n'))
        {
            EXPECT_LE(sLine.size(), 80);
            if (sLine.startsWith("##"))
                labels << (sLabel = sLine.mid(2).section('=', 0, 0));
            records[sLabel] << (sLine.startsWith("##") ? sLine.section('=', 1) : sLine).section("$$", 0, 0);
        }

        const double dStep = (dNumber("LASTX") - dNumber("FIRSTX")) / (dNumber("NPOINTS") - 1);
        const auto dNextX = [&] { return dNumber("FIRSTX") + dStep * static_cast<double>(curve.x.size()); };
        for (const QString& sLine : records["XYDATA"].mid(1))
        {
            if (records["XYDATA"][0] == "(XY..XY)")
            {
                vAdd(sLine.section(',', 0, 0).toDouble(), sLine.section(',', 1).toDouble());
                continue;
            }
            EXPECT_NEAR(sLine.section(' ', 0, 0).toDouble(), dNextX(), 1e-6);
            for (const QString& sValue : sLine.split(' ').mid(1))
                vAdd(dNextX(), sValue.toInt());
        }
        EXPECT_EQ(dNumber("NPOINTS"), curve.x.size());
    }

    double dNumber(const QString& sLabel) { return records[sLabel].value(0).toDouble(); }
    void vAdd(double dX, double dY)
    {
        curve.x.push_back(dX);
        curve.y.push_back(dY * dNumber("YFACTOR"));
    }

    QStringList labels;
    QMap<QString, QStringList> records;
    STestCurve curve;
};

TEST(Jcamp, ReadsBackWithoutLossInEveryMode)
{
    // The standard knows transmittance and reflectance as fractions, not in percent.
    const std::pair<std::function<void(CUVScanData&)>, double> changes[] = {
        {[](auto&) {}, 1},
        {[](auto& data) { data.bSetYMode(YMode::Transmittance); }, 0.01},
        {[](auto& data) { data.bSetXMode(XMode::Wavenumber); }, 1},
        {[](auto& data) { data.bApplyStep(std::make_shared<CDerivativeStep>(9, 2, 4)); }, 1},
        {[](auto& data) { data.m_display.iAbsDecimals = 7, data.bStandardization(550, 9999); }, 1}};
    for (const STestCurve& curve : {TwoBands(0.1), TwoBands(0.5).Reversed()})
        for (const auto& [change, dFraction] : changes)
        {
            const auto pData = pTestScan("tea", curve.WithNoise(0.01));
            change(*pData);
            const SJcamp read(*pData);
            std::vector<double> expected = Copied(pData->YValues());
            for (double& dValue : expected)
                dValue *= dFraction;
            EXPECT_THAT(read.curve.x, AreNear(Copied(pData->XValues()), 1e-6));
            EXPECT_THAT(read.curve.y, AreNear(expected, dFraction * std::pow(10, -pData->iGetYPrecision() - 1)));
        }
}

TEST(Jcamp, SeveralSpectraMakeACompoundFileOfNumberedBlocks)
{
    const auto pTea = pTestScan("tea", TwoBands(0.1)), pCoffee = pTestScan("coffee", TwoBands(0.5).Reversed());
    const auto sFile = [](const CScanDataList& spectra) {
        return sWritten([&](QIODevice& out) { vWriteJCAMP(out, spectra, "overlay"); });
    };
    // The records that make the structure, in their order.
    const auto Frame = [](const QString& sText) {
        QStringList frame;
        for (const QString& sLine : sText.split('\n'))
            for (const char* pLabel : {"##TITLE=", "##DATA TYPE=", "##BLOCKS=", "##BLOCK_ID=", "##END="})
                if (sLine.startsWith(pLabel))
                    frame << sLine.mid(2);
        return frame;
    };

    EXPECT_EQ(Frame(sFile({pTea.get()})), (QStringList{"TITLE=tea", "DATA TYPE=UV/VIS SPECTRUM", "END="}));
    const QString sCompound = sFile({pTea.get(), pCoffee.get()});
    EXPECT_EQ(Frame(sCompound), (QStringList{"TITLE=overlay", "DATA TYPE=LINK", "BLOCKS=2", "TITLE=tea",
                                             "DATA TYPE=UV/VIS SPECTRUM", "BLOCK_ID=1", "END=", "TITLE=coffee",
                                             "DATA TYPE=UV/VIS SPECTRUM", "BLOCK_ID=2", "END=", "END="}));

    // Each inner block holds its own spectrum whole.
    for (const CUVScanData* pData : {pTea.get(), pCoffee.get()})
    {
        const QString sBlock = "##TITLE=" + pData->m_sName + sCompound.section("##TITLE=" + pData->m_sName, 1);
        const SJcamp read(sBlock.left(sBlock.indexOf("##END=") + 7));
        EXPECT_THAT(read.curve.y, AreNear(Copied(pData->YValues()), 1e-4));
    }
}

TEST(Jcamp, UsesTheUnitsOfTheStandard)
{
    const auto pTransmittance = pTestScan("glass", {{500, 501, 502}, {50, 25, 100}}, YMode::Transmittance);
    SJcamp read(*pTransmittance);
    EXPECT_EQ(read.records["YUNITS"], QStringList{"TRANSMITTANCE"});
    EXPECT_THAT(read.curve.y, AreNear(std::vector<double>{0.5, 0.25, 1}, 1e-9));
    EXPECT_DOUBLE_EQ(read.dNumber("FIRSTY"), 0.5);
    EXPECT_DOUBLE_EQ(read.dNumber("MAXY"), 1);

    const auto pAbsorbance = pTestScan("tea", {{500, 501, 502}, {0.5, 1.25, 2}});
    EXPECT_EQ(SJcamp(*pAbsorbance).records["YUNITS"], QStringList{"ABSORBANCE"});
    EXPECT_EQ(SJcamp(*pAbsorbance).records["XUNITS"], QStringList{"NANOMETERS"});
}

TEST(Jcamp, TextsCannotForgeRecordsAndMissingValuesAreLeftOut)
{
    const auto pData = pTestScan("a $$ b", {{4, 3, 2, 1}, {1, NAN, 3, 4}});
    pData->m_sComment = "one\n##END=\n" + QString(100, '#');
    SJcamp read(*pData);

    EXPECT_EQ(read.labels.mid(0, 5), (QStringList{"TITLE", "JCAMP-DX", "DATA TYPE", "ORIGIN", "OWNER"}));
    EXPECT_EQ(read.labels.indexOf("END"), read.labels.size() - 1);
    EXPECT_TRUE(read.records["TITLE"][0].endsWith('b'));
    EXPECT_EQ(read.records["DATE"][0], "23/07/04");
    EXPECT_EQ(read.curve.x, (std::vector<double>{4, 2, 1}));
}

TEST(Ascii, Type1ListsSpectraInTurnAndType2MergesTheirX)
{
    // Values keep the two decimals more than are shown that the JCAMP-DX export keeps too.
    const auto pFirst = pTestScan("A", {{502, 501, 500}, {0.123456, NAN, -0.0001}});
    const auto pSecond = pTestScan("B\tb", {{500, 500.5, 503}, {10, 20, 30}}, YMode::Transmittance);
    const auto sExport = [&](AsciiLayout eLayout) {
        return sWritten([&](QIODevice& out) {
            vWriteASCII(out, eLayout, {pFirst.get(), pSecond.get()}, {"a\n", "b\n"});
        });
    };

    EXPECT_EQ(sExport(AsciiLayout::Type1), "a\nData Points\nnm\tAbs\n502.0\t0.12346\n501.0\t*****\n500.0\t-0.00010\n\n"
                                           "b\nData Points\nnm\t%T\n500.0\t10.000\n500.5\t20.000\n503.0\t30.000\n\n");
    EXPECT_EQ(sExport(AsciiLayout::Type2),
              "a\nb\nData Points\nnm\tA (Abs)\tB b (%T)\n503.0\t\t30.000\n502.0\t0.12346\t\n"
              "501.0\t*****\t\n500.5\t\t20.000\n500.0\t-0.00010\t10.000\n");
    EXPECT_DOUBLE_EQ(SJcamp(*pFirst).dNumber("YFACTOR"), 1e-5);
}

TEST(Ascii, NumbersAreTheOnesThatTheScreenShows)
{
    std::vector<double> values = STestCurve::Of([](double x) { return x; }, -2, 2, 0.0005).y;
    // Ties and near ties, values that round to a negative zero or carry into another digit, both sides of the
    // largest value that is scaled, and no value at all.
    values.insert(values.end(), {1.005,       999999.9995, -3e9,        1e40,     1e-300,    INFINITY,  -INFINITY,
                                 NAN,         0.00005,     -0.00005,    0.000049, -0.00004,  -0.0,      1.00005,
                                 0.12345,     -0.12345,    9.99995,     -9.99995, 99999.5,   999.99995, 1000.00005,
                                 0.999999995, 1234567.25,  -1234567.25, 5e-7,     0.1 + 0.2, 2147.48364});
    for (const int iDecimals : {0, 2, 3, 4, 6, 7, 9, 12})
        for (const double dValue : values)
            ASSERT_EQ(sWritten([&](QIODevice& out) { CTextWriter(out).vPutFixed(dValue, iDecimals); }),
                      UVDATASTREX(dValue, iDecimals))
                << dValue << " at " << iDecimals << " decimals";
}

TEST(Ascii, TextLongerThanOnePieceArrivesWhole)
{
    // Many short values, then texts that fill a piece exactly, overflow it, and are larger than a piece on their own.
    QByteArray expected;
    const QString written = sWritten([&](QIODevice& out) {
        CTextWriter text(out);
        for (int i = 0; i < 100'000; ++i)
        {
            const double dValue = (i - 50'000) / 7.0;
            text.vPutFixed(dValue, 4);
            text.vPut('\t');
            expected += UVDATASTREX(dValue, 4).toUtf8() + '\t';
        }
        for (const qsizetype iLength : {1, 1 << 18, (1 << 18) - 3, 3 << 18, 17})
        {
            const QString sText(iLength, QChar(u'\u00e9'));
            text.vPut(sText);
            text.vEndLine();
            expected += sText.toUtf8() + '\n';
        }
    });
    EXPECT_TRUE(written == QString::fromUtf8(expected));
}

// Spectra at the same X values are written piece by piece side by side; the pieces must join in their order.
TEST(Ascii, SpectraAtTheSameXGiveALineForEachPointInOrder)
{
    const STestCurve falling = STestCurve::Of([](double) { return 0; }, 900, 100, 0.02);
    std::vector<std::unique_ptr<CUVScanData>> spectra;
    for (int s = 0; s < 3; ++s)
    {
        STestCurve curve = falling.WithNoise(std::pow(10.0, 2 * s), s);
        curve.y[17] = NAN;
        curve.y[40'000] = 1e12;
        spectra.push_back(pTestScan(QString::number(s), curve, s == 1 ? YMode::Transmittance : YMode::Absorbance));
    }
    for (const AsciiLayout eLayout : {AsciiLayout::Type1, AsciiLayout::Type2})
    {
        const bool bTogether = eLayout == AsciiLayout::Type2;
        CScanDataList list;
        QStringList expected;
        for (size_t s = 0; s < spectra.size(); ++s)
            list.push_back(spectra[s].get());
        for (size_t s = 0; s < (bTogether ? 1 : spectra.size()); ++s)
            for (size_t i = 0; i < falling.x.size(); ++i)
            {
                QString sLine = UVDATASTREX(falling.x[i], 1);
                for (size_t k = bTogether ? 0 : s; k < (bTogether ? spectra.size() : s + 1); ++k)
                    sLine += '\t' +
                             UVDATASTREX(spectra[k]->YValues()[i], spectra[k]->iGetYPrecision() + kExportSpareDecimals);
                expected << sLine;
            }
        const QStringList lines = sWritten([&](QIODevice& out) { vWriteASCII(out, eLayout, list, {}); }).split('\n');
        QStringList values;
        for (const QString& sLine : lines)
            if (!sLine.isEmpty() && (sLine[0].isDigit()))
                values << sLine;
        ASSERT_EQ(values.size(), expected.size());
        EXPECT_TRUE(values == expected);
    }
}

TEST(Ascii, AFullDiskIsReportedAndKeepsTheOldFile)
{
    CBareSpectra spectra;
    spectra.AddSpectrum(pTestScan("tea", TwoBands(0.01))).pGetData()->ReportParam().m_bDataList = true;
    const QString sPath = TempPath("tea.txt");
    spectra.vSaveASCII(sPath, AsciiLayout::Type1);
    const QByteArray before = Bytes(sPath);
    EXPECT_TRUE(before.startsWith("Sample:\ttea\n"));
    EXPECT_EQ(before.count("Data Points"), 1);

    FailWritesAfter(100000);
    EXPECT_THROW(spectra.vSaveASCII(sPath, AsciiLayout::Type2), CFileException);
    EXPECT_THROW(spectra.vSaveJCAMP(sPath), CFileException);
    AllowWrites();
    EXPECT_EQ(Bytes(sPath), before);
}

TEST(ReportText, FollowsTheReportItemsAndProtectsWordsFromTheSpreadsheet)
{
    const auto pData = pTestScan("=1+1", TwoBands());
    pData->m_sComment = "two\nlines";
    pData->bApplyStep(std::make_shared<CMeanSmoothStep>(2, 7));
    const CScanReport results{{SReportBlock::Kind::Fields, {.sTitle = "Colour", .rows = {{"L*", "72.4"}}}}};

    const std::string sFull = sReportText(pData->Report(results)).toStdString();
    for (const char* pPart : {"Sample:\t'=1+1\n", "Run Date:\t'09:05:03, 07/04/2023\n", "Comment:\t'two lines\n",
                              "Measurement Type:\tWavelength Scan\n", "Mean Smoothed\nNumber of points:\t7\n",
                              "\t550.0\t", "Colour\nL*:\t72.4\n"})
        EXPECT_THAT(sFull, HasSubstr(pPart));
    EXPECT_THAT(sFull, Not(HasSubstr("Data Points")));

    CMethodReportParam& items = pData->ReportParam();
    items.m_bRunDate = items.m_bInstrumentBlock = items.m_bProcessing = items.m_bPeakTable = false;
    EXPECT_EQ(sReportText(pData->Report(), ReportText::Plain),
              "Sample:\t=1+1\nFile name:\t\nOperator:\tAda\nComment:\ttwo lines\n\n");
}

} // namespace
