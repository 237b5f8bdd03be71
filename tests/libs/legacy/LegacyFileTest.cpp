#include "framework/File.h"
#include "libs/legacy/LegacyLines.h"
#include "support/Analyst.h"
#include "support/files/NativeBytes.h"
#include "support/legacy/OlderFiles.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using enum LegacyKind;
using enum LegacyLine;

namespace
{

struct SCase
{
    LegacyLine line;
    LegacyKind kind;
    bool (*bIs)(QIODevice&);

    QByteArray Bytes() const { return kind == Quantitation ? OlderFile(line, SOlderQuant()) : OlderFile(line, kind); }

    bool bReads(const QByteArray& bytes) const
    try
    {
        if (kind == Quantitation)
            CLegacyQuantFile(*CMemoryFile(bytes), line);
        else
            CLegacyScanFile(*CMemoryFile(bytes), line, kind);
        return true;
    }
    catch (const CArchiveException&)
    {
        return false;
    }
};

const SCase kCases[] = {
    {Q4700, Wavelength, CQ4700WaveDataFile::bIsQ4700WavelengthFile},
    {Q4700, ColorProcessed, CQ4700WaveDataFile::bIsQ4700ColorProcFile},
    {Q4700, AppliProcessed, CQ4700WaveDataFile::bIsQ4700AppliProcFile},
    {Q4700, Time, CQ4700TimeDataFile::bIsQ4700TimeFile},
    {Q4700, Quantitation, CQ4700QuantDataFile::bIsQ4700QuantFile},
    {Q6900, Wavelength, [](QIODevice& file) { return CLegacyFile::bIs(file, Q6900, Wavelength); }},
    {Q6900, ColorProcessed, [](QIODevice& file) { return CLegacyFile::bIs(file, Q6900, ColorProcessed); }},
    {Q6900, AppliProcessed, [](QIODevice& file) { return CLegacyFile::bIs(file, Q6900, AppliProcessed); }},
    {Q6900, Time, [](QIODevice& file) { return CLegacyFile::bIs(file, Q6900, Time); }},
    {Q6900, Quantitation, CQ6900QuantDataFile::bIsQ6900QuantFile},
    {Q86X, Wavelength, [](QIODevice& file) { return CLegacyFile::bIs(file, Q86X, Wavelength); }},
    {Q86X, Time, [](QIODevice& file) { return CLegacyFile::bIs(file, Q86X, Time); }},
    {Q86X, Quantitation, CQ86XQuantDataFile::bIsQ86XQuantFile},
    {Q91, Wavelength, CQ91WaveDataFile::bIsQ91WavelengthFile},
    {Q91, Time, CQ91TimeDataFile::bIsQ91TimeFile},
};

} // namespace

TEST(LegacyFile, EachTestAndReaderTakesItsOwnFileOnly)
{
    for (const SCase& written : kCases)
        for (const SCase& asked : kCases)
        {
            CMemoryFile file(written.Bytes());
            file.seek(3);
            EXPECT_EQ(asked.bIs(file), &asked == &written);
            EXPECT_EQ(file.pos(), 3);
            EXPECT_EQ(asked.bReads(written.Bytes()), &asked == &written);
        }
}

TEST(LegacyFile, ScansOfEveryLineGiveTheirValues)
{
    const SOlderScan scan{{.sName = "Café = 5 µg", .iDataMode = 0}, 300, {700, 99.5, 699.5, -0.25, 699, 1e-7}};
    for (const auto& [line, cSeparator] : {std::pair{Q4700, ' '}, {Q6900, ' '}, {Q86X, ' '}, {Q91, ','}, {Q91, '\t'}})
    {
        const CLegacyScanFile file(*CMemoryFile(OlderFile(line, Wavelength, scan, cSeparator)), line, Wavelength);
        EXPECT_EQ(file.m_sName, "Café = 5 µg");
        EXPECT_EQ(file.m_sComment, "from the archive");
        EXPECT_EQ(file.m_sDateTime, "09:30:00, 03/14/1998");
        EXPECT_EQ(file.m_sSerialNumber, line == Q86X || line == Q91 ? "0815-007" : "");
        EXPECT_EQ(file.m_iDataMode, 0);
        EXPECT_EQ(file.m_dScanSpeed, 300);
        EXPECT_THAT(file.m_x, ElementsAre(700, 699.5, 699));
        EXPECT_THAT(file.m_y, ElementsAre(99.5, -0.25, 1e-7));
    }
}

TEST(LegacyFile, QuantitationGivesStandardsSamplesAndCalibration)
{
    const SOlderQuant quant{.iReplicates = 2,
                            .concentrations{1},
                            .standards{0.1, 0.2},
                            .sampleNumbers{7},
                            .samples{0.3, 0.4},
                            .iCalibOrder = 4,
                            .readings{0.5, 0.6},
                            .coefficients{1, 2, 3, 4}};
    const CQ86XQuantDataFile file(*CMemoryFile(OlderFile(Q86X, quant)));
    EXPECT_EQ(file.m_iReplicates, 2);
    EXPECT_EQ(file.m_sConcUnit, "ppm");
    EXPECT_THAT(file.m_standardValues, ElementsAre(0.1, 0.2));
    EXPECT_THAT(file.m_standardReadings, ElementsAre(0.5, 0.6));
    EXPECT_THAT(file.m_sampleNumbers, ElementsAre(7));
    EXPECT_THAT(file.m_sampleValues, ElementsAre(0.3, 0.4));
    EXPECT_EQ(file.m_iCalibOrderType, 4);
    EXPECT_THAT(file.m_coefficients, ElementsAre(1, 2, 3, 4));
}

TEST(LegacyFile, ImpossibleContentsAreRefused)
{
    const std::vector<double> curves[] = {
        {400, 1}, {400, 1, 401}, {400, 1, 400, 2}, {400, 1, 402, 2, 401, 3}, {400, 1, 401, qQNaN()}};
    for (const LegacyLine line : {Q4700, Q91})
        for (const auto& pairs : curves)
            EXPECT_FALSE(CLegacyScanFile::bIsValid(*CMemoryFile(OlderFile(line, Time, {.pairs = pairs})), line, Time));

    const SOlderQuant runs[] = {
        {.header{.iDataMode = 9}},      {.iReplicates = 2},      {.wavelengths{}}, {.standards{0, 1}},
        {.sampleNumbers{}, .samples{}}, {.sampleNumbers{1, 2.5}}};
    for (const LegacyLine line : {Q6900, Q86X})
        for (const SOlderQuant& run : runs)
            EXPECT_THROW(CLegacyQuantFile(*CMemoryFile(OlderFile(line, run)), line), CArchiveException);
}

TEST(LegacyFile, NoFileHoldsMoreThanAnInstrumentMeasures)
{
    const auto Pairs = [](std::size_t nPoints) {
        std::vector<double> pairs;
        for (std::size_t i = 0; i < nPoints; ++i)
            pairs.insert(pairs.end(), {200 + 0.01 * double(i), 0.5});
        return pairs;
    };
    const auto Run = [](std::size_t nStandards, std::size_t nSamples) {
        SOlderQuant run;
        run.concentrations.resize(nStandards, 1);
        run.standards = run.readings = std::vector<double>(nStandards, 0.1);
        run.sampleNumbers.resize(nSamples, 1);
        run.samples.resize(nSamples, 0.5);
        return run;
    };
    for (const SCase& each : kCases)
    {
        SCOPED_TRACE(each.Bytes().first(12).toStdString());
        if (each.kind != Quantitation)
        {
            constexpr std::size_t kMost = CLegacyScanFile::kMaxPoints;
            EXPECT_TRUE(each.bReads(OlderFile(each.line, each.kind, {.pairs = Pairs(kMost)})));
            EXPECT_FALSE(each.bReads(OlderFile(each.line, each.kind, {.pairs = Pairs(kMost + 1)})));
            continue;
        }
        constexpr std::size_t kStandards = CLegacyQuantFile::kMaxStandards;
        constexpr std::size_t kSamples = CLegacyQuantFile::kMaxSamples;
        EXPECT_TRUE(each.bReads(OlderFile(each.line, Run(kStandards, kSamples))));
        EXPECT_FALSE(each.bReads(OlderFile(each.line, Run(kStandards + 1, kSamples))));
        EXPECT_FALSE(each.bReads(OlderFile(each.line, Run(kStandards, kSamples + 1))));
    }

    // The keys of a text are some twenty; one of a million lines of keys is no instrument's.
    for (const LegacyLine line : {Q86X, Q91})
    {
        QByteArray bytes = OlderFile(line, Wavelength);
        QByteArray keys;
        for (int i = 0; i < 1000; ++i)
            keys += "Extra" + QByteArray::number(i) + "=1\n";
        bytes.insert(bytes.indexOf('\n') + 1, keys);
        EXPECT_FALSE(CLegacyScanFile::bIsValid(*CMemoryFile(bytes), line, Wavelength));
    }
}

TEST(LegacyFile, EveryTruncationIsRefusedAndNoMutationHarms)
{
    for (const SCase& each : kCases)
    {
        const QByteArray bytes = each.Bytes();
        for (int iLength = 0; iLength < bytes.size(); ++iLength)
            ASSERT_FALSE(each.bReads(bytes.first(iLength))) << bytes.first(iLength).toStdString();

        int iRead = 0;
        vForEachMutation(bytes, 2000, [&](const QByteArray& mutant) { iRead += each.bReads(mutant); });
        EXPECT_GT(iRead, 0);
        EXPECT_LT(iRead, 2000);
    }
}
