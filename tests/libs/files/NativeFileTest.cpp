#include "framework/Fields.h"
#include "framework/File.h"
#include "libs/files/UVMethodFile.h"
#include "libs/files/UVPhotFile.h"
#include "libs/files/UVProcScanFile.h"
#include "libs/files/UVSampleTable.h"
#include "support/Analyst.h"
#include "support/files/NativeBytes.h"

#include <QCborArray>
#include <QCborValue>
#include <QTemporaryDir>
#include <bit>
#include <cstring>
#include <gmock/gmock.h>
#include <numeric>

namespace
{

CUVProcScanFile TwoScans(const QString& sType = FileType::Wavelength, const QString& sKind = DataKind::Raw)
{
    CUVProcScanFile file{CMasterDirObj(sType, sKind)};
    file.m_scans.resize(2);

    CScanDataObj& even = file.m_scans[0].m_data;
    even.m_sName = "緑茶";
    even.m_sComment = "two\nlines";
    even.m_sDateTime = "09:05:03, 07/04/2023";
    even.m_run = {{"Ann", "0001", "1.02", "Micro cell", "tea.UVM"},
                  {8, 1, 2, "Q-8800 Spectrophotometer", true, {{"StartWL", 700.5}}},
                  {{"Graph", false}}};
    even.m_iRepIndex = 2;
    even.m_bAverageRep = true;
    even.m_iCell = 3;
    even.m_iYMode = 4;
    even.m_dFirstX = 700;
    even.m_dStepX = -0.1;
    even.m_y = {0.1, 1.0 / 3, -7};
    file.m_scans[0].m_display = {{12, "Serif"},           {1, 2}, {3, 4},     5, 6, 7,   8,  9,  0.5, 0.25, "nm", "Abs",
                                 {"Mean Smoothed, 7, 2"}, "Sum",  {"a", "b"}, 2, 3, 0.7, 11, 12, 13,  14};
    file.m_scans[0].m_modeRecords = {{"Color", QCborMap{{"Observer", 10}}}};

    file.m_scans[1].m_data.m_x = {0, 1, 5};
    file.m_scans[1].m_data.m_y = {3, 2, 1};
    return file;
}

CUVSampleTable Samples()
{
    return {{{"A", "first", "/data/a", true, true, true, true, true, 0.5, 25, 10, 0.98}, {"B"}}, 17, true, "mg", "l"};
}

CUVPhotFile PhotometryRun()
{
    CPhotParamsObj run;
    run.m_unknowns.m_samples.resize(2);
    for (SPhotSample& sample : run.m_unknowns.m_samples)
        sample.m_measurements = {{.m_readings{0.25, 0.5}}};
    return {CMasterDirObj(FileType::Photometry), run};
}

/// A file of the system is read by its handle, in other steps than a device in memory; both must judge alike.
template <class TFile>
bool bReadsAs(const QByteArray& bytes)
{
    const bool bInMemory = TFile(*CMemoryFile(bytes)).bIsGood();
    EXPECT_EQ(TFile(*CHandleFile(bytes)).bIsGood(), bInMemory);
    return bInMemory;
}

struct SKind
{
    QByteArray bytes;
    bool (*bReads)(const QByteArray&);
};

std::vector<SKind> OneOfEachKind()
{
    return {{NativeBytes(TwoScans()), bReadsAs<CUVProcScanFile>},
            {NativeBytes(PhotometryRun()), bReadsAs<CUVPhotFile>},
            {NativeBytes(CUVMethodFile({{7}, "Time Scan", {{"Operator", "Ann"}}})), bReadsAs<CUVMethodFile>},
            {NativeBytes(CUVSampleTableFile(Samples())), bReadsAs<CUVSampleTableFile>}};
}

/// A well-formed file of the wavelength type with any fields at all.
QByteArray Forged(const QCborMap& fields, const std::vector<std::span<const double>>& blocks = {}, int iMinor = 1)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Container::bWrite(buffer, {iMinor, ToCbor(CMasterDirObj(FileType::Wavelength)).toMap()}, fields, blocks);
    return buffer.data();
}

} // namespace

TEST(NativeFile, ScansAndTablesComeBackWhole)
{
    const CUVProcScanFile written = TwoScans();
    const CUVProcScanFile read(*CMemoryFile(NativeBytes(written)));
    ASSERT_TRUE(read.bIsGood());
    EXPECT_EQ(read.m_header, written.m_header);
    EXPECT_EQ(read.m_scans, written.m_scans);
    EXPECT_EQ(read.GetVersion().section(' ', -1), "1.1");
    EXPECT_EQ(CUVProcScanFile(*CHandleFile(NativeBytes(written))).m_scans, written.m_scans);
    // Many small blocks, whose heads come a page at a time, some across the end of one.
    CUVProcScanFile many = TwoScans();
    many.m_scans.resize(700, many.m_scans[1]);
    for (int i = 0; SStoredScan & scan : many.m_scans)
    {
        scan.m_data.m_x.resize(size_t(1 + i++ % 5));
        std::iota(scan.m_data.m_x.begin(), scan.m_data.m_x.end(), 0.5 * i);
        scan.m_data.m_y = scan.m_data.m_x;
    }
    EXPECT_EQ(CUVProcScanFile(*CHandleFile(NativeBytes(many))).m_scans, many.m_scans);

    EXPECT_EQ(CUVSampleTableFile(*CMemoryFile(NativeBytes(CUVSampleTableFile(Samples())))).m_table, Samples());
}

TEST(NativeFile, ALargeFileComesBackWholeOrNotAtAll)
{
    CUVProcScanFile written = TwoScans();
    written.m_scans.resize(99, written.m_scans[0]);
    for (double dValue = 0; SStoredScan & scan : written.m_scans | std::views::drop(2))
        std::generate_n(std::back_inserter(scan.m_data.m_y), 10000, [&] { return ++dValue; });

    const QByteArray bytes = NativeBytes(written);
    QByteArray changed = bytes;
    changed[bytes.size() / 2] = char(~bytes.at(bytes.size() / 2));
    QByteArray changedLength = bytes; // of the last block: the checksum must cover what is read
    const qsizetype iLastBlock = bytes.lastIndexOf(QByteArray::fromHex("d8565a"));
    changedLength[iLastBlock + 6] = char(bytes.at(iLastBlock + 6) - 8);
    // A file on a disk is read by several threads at once.
    const QTemporaryDir folder;
    const auto fromDisk = [&](const QByteArray& contents) {
        QFile file(folder.filePath("large.UDS"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size());
        file.close();
        return CUVProcScanFile(*pOpenFile(file.fileName()));
    };
    EXPECT_TRUE(CUVProcScanFile(*CMemoryFile(bytes)).m_scans == written.m_scans);
    EXPECT_TRUE(fromDisk(bytes).m_scans == written.m_scans);
    for (const QByteArray& spoilt : {changed, changedLength, bytes.chopped(9), Resealed(changedLength)})
    {
        EXPECT_FALSE(bReadsAs<CUVProcScanFile>(spoilt));
        EXPECT_FALSE(fromDisk(spoilt).bIsGood());
    }
}

TEST(NativeFile, ValuesComeBackBitForBit)
{
    const std::vector<quint64> bits{0x7FF8'0000'0000'1234, 0x8000'0000'0000'0000, 1, 0xFFF0'0000'0000'0000};
    CUVProcScanFile file = TwoScans();
    file.m_scans[0].m_data.m_y.clear();
    for (const quint64 iBits : bits)
        file.m_scans[0].m_data.m_y.push_back(std::bit_cast<double>(iBits));

    const CUVProcScanFile read(*CMemoryFile(NativeBytes(file)));
    std::vector<quint64> found;
    for (const double dValue : read.m_scans.at(0).m_data.m_y)
        found.push_back(std::bit_cast<quint64>(dValue));
    EXPECT_EQ(found, bits);
}

TEST(NativeFile, IsOneItemToAnyCborReader)
{
    QCborParserError error;
    const QCborArray items = QCborValue::fromCbor(NativeBytes(TwoScans()), &error).taggedValue().toArray();
    ASSERT_EQ(error.error, QCborError::NoError);
    ASSERT_EQ(items.size(), 10);
    EXPECT_EQ(items[0].toString(), "Vantrel");
    EXPECT_EQ(QCborValue::fromCbor(items[3].taggedValue().toByteArray())["FileType"].toString(), "UV Wavelength Scan");
    EXPECT_EQ(items[8].tag(), QCborTag(86));
    EXPECT_EQ(items[8].taggedValue().toByteArray().first(8), QByteArray::fromHex("0000000000000840"));
}

TEST(NativeFile, ContentTestsTellTheKindsApartAndStayInPlace)
{
    const std::pair<QStringList, bool (*)(QIODevice&)> tests[] = {
        {{"UV Wavelength Scan", "UV GLP/GMP Wavelength Scan"}, CUVFile::bIsWavelengthFile},
        {{"UV Time Scan", "UV GLP/GMP Time Scan"}, CUVFile::bIsTimeScanFile},
        {{"UV Photometry", "UV GLP/GMP Photometry"}, CUVFile::bIsPhotometryFile},
        {{"UV Method"}, CUVFile::bIsMethodFile},
        {{"UV Sample Table"}, CUVFile::bIsSampleTableFile},
        {{"GLP/GMP Report"}, CUVFile::bIsGLPReportFile},
        {{"GLP/GMP Hard Initilize"}, CUVFile::bIsGLPHardInitilizeFile},
    };
    for (const auto& written : tests)
        for (const QString& sType : written.first)
            for (const auto& [types, bIs] : tests)
            {
                CMemoryFile file(NativeBytes(TwoScans(sType)));
                file.seek(5);
                EXPECT_EQ(bIs(file), types.contains(sType)) << sType.toStdString();
                EXPECT_EQ(file.pos(), 5);
                EXPECT_FALSE(bIs(*CMemoryFile("UV Wavelength Scan")));
            }

    for (const QString sKind : {"Raw Data", "Processed Data", "Processed Save Data"})
    {
        CMemoryFile file(NativeBytes(TwoScans(FileType::TimeScan, sKind)));
        EXPECT_EQ(CUVFile::bIsProcessedDataFile(file), sKind == "Processed Data");
    }
}

TEST(NativeFile, AReaderTakesItsOwnKindOnly)
{
    const std::vector<SKind> kinds = OneOfEachKind();
    for (const SKind& written : kinds)
        for (const SKind& reader : kinds)
            EXPECT_EQ(reader.bReads(written.bytes), &reader == &written);
}

TEST(NativeFile, EveryTruncationAndEveryChangedByteIsRefused)
{
    for (const auto& [bytes, bReads] : OneOfEachKind())
    {
        EXPECT_FALSE(bReads(bytes + '\0'));
        for (int i = 0; i < bytes.size(); ++i)
        {
            ASSERT_FALSE(bReads(bytes.first(i))) << i;
            QByteArray altered = bytes;
            altered[i] = char(altered.at(i) ^ 1);
            ASSERT_FALSE(bReads(altered)) << i;
        }
    }
}

TEST(NativeFile, MutationsBehindARightChecksumAreRefusedOrReadSoundly)
{
    for (const auto& [bytes, bReads] : OneOfEachKind())
    {
        ASSERT_EQ(Resealed(bytes), bytes);
        int iRead = 0;
        vForEachMutation(bytes, 3000, [&](const QByteArray& mutant) { iRead += bReads(Resealed(mutant)); });
        EXPECT_GT(iRead, 100) << "the parser was hardly reached";
        EXPECT_LT(iRead, 2900);
    }
}

TEST(NativeFile, ALaterMinorVersionOpensWithoutItsNews)
{
    const CUVProcScanFile known = TwoScans();
    QCborMap fields = ToCbor(known).toMap();
    fields[QString("Signature")] = QCborMap{{"By", "Ann"}};
    QCborArray scans = fields.value("Scans").toArray();
    scans[0][QString("Data")][QString("Humidity")] = 41.5;
    fields[QString("Scans")] = scans;

    const std::vector<double> extra{1, 2};
    const CScanDataObj &first = known.m_scans[0].m_data, &second = known.m_scans[1].m_data;
    // The minor version is a CBOR number like any other, of one byte up to 23 and longer beyond (RFC 8949).
    for (const auto& [iMinor, encoded] :
         {std::pair(7, "07"), {23, "17"}, {24, "1818"}, {300, "19012c"}, {70'000, "1a00011170"}})
    {
        SCOPED_TRACE(iMinor);
        const QByteArray bytes = Forged(fields, {first.m_x, first.m_y, second.m_x, second.m_y, extra}, iMinor);
        EXPECT_EQ(bytes.mid(12, std::strlen(encoded) / 2 + 1).toHex(), "01" + QByteArray(encoded));
        QCborParserError error;
        QCborValue::fromCbor(bytes, &error);
        EXPECT_EQ(error.error, QCborError::NoError);
        const CUVProcScanFile read(*CMemoryFile(bytes));
        EXPECT_EQ(read.m_scans, known.m_scans);
        EXPECT_TRUE(read.GetVersion().endsWith(QString(" 1.%1").arg(iMinor))) << qPrintable(read.GetVersion());
    }

    QByteArray bytes = Forged(fields, {first.m_x, first.m_y, second.m_x, second.m_y, extra}, 7);
    bytes[12] = 2;
    EXPECT_FALSE(bReadsAs<CUVProcScanFile>(Resealed(bytes))) << "another major version";
}

TEST(NativeFile, MeasuredDataOfTheFirstMinorVersionAreRefusedByEveryReader)
{
    const std::vector<SKind> kinds = OneOfEachKind();
    const bool bData[] = {true, true, false, false}; // scans, a photometry run, a method, a sample table
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        QByteArray bytes = kinds[i].bytes;
        bytes[13] = 0;
        EXPECT_EQ(kinds[i].bReads(Resealed(bytes)), !bData[i]) << i;
        EXPECT_TRUE(kinds[i].bReads(kinds[i].bytes)) << i;
    }
}

TEST(NativeFile, ContradictoryScansAreRefusedAsAWhole)
{
    const std::function<void(CScanDataObj&)> faults[] = {
        [](auto& scan) { scan.m_x.pop_back(); },
        [](auto& scan) {
            scan.m_x = {0, 5, 1};
        },
        [](auto& scan) { scan.m_x[1] = qQNaN(); },
        [](auto& scan) { scan.m_x.clear(), scan.m_dStepX = 0; },
        [](auto& scan) { scan.m_x.clear(), scan.m_dFirstX = qInf(); },
    };
    for (const auto& spoil : faults)
    {
        CUVProcScanFile file = TwoScans();
        spoil(file.m_scans[1].m_data);
        const CUVProcScanFile read(*CMemoryFile(NativeBytes(file)));
        EXPECT_THROW(read.vCheckGood(), CArchiveException);
        EXPECT_EQ(read.iGetNumScans(), 0);
    }
    EXPECT_FALSE(bReadsAs<CUVProcScanFile>(Forged(ToCbor(TwoScans()).toMap()))) << "no values";
}

TEST(NativeFile, ASmallFileCannotAskForMuchMemoryOrStack)
{
    QCborArray emptyRecords;
    for (int i = 0; i < 10000; ++i)
        emptyRecords.append(QCborMap());
    QCborValue nested = 0;
    for (int i = 0; i < 100; ++i)
        nested = QCborArray{nested, 0};

    EXPECT_TRUE(Container::Read(*CMemoryFile(Forged({{"Scans", QCborArray{QCborMap()}}}))));
    EXPECT_FALSE(Container::Read(*CMemoryFile(Forged({{"Scans", emptyRecords}}))));
    EXPECT_FALSE(Container::Read(*CMemoryFile(Forged({{"Scans", nested}}))));
}

// Other writers may give lengths at the end (RFC 8949, 3.2), and a reader must still see what they ask of it.
TEST(NativeFile, FieldsOfAnyWellFormedCborAreTakenWithinTheSameBounds)
{
    const QByteArray emptyFields = QByteArray::fromHex("d8185a00000001a0");
    const QByteArray bytes = Forged({});
    ASSERT_EQ(bytes.count(emptyFields), 1);
    const auto bTaken = [&](const QByteArray& fields) {
        QByteArray forged = bytes;
        forged.replace(emptyFields,
                       QByteArray::fromHex("d8185a") +
                           QByteArray::fromHex(QByteArray::number(fields.size(), 16).rightJustified(8, '0')) + fields);
        return Container::Read(*CMemoryFile(Resealed(forged))).has_value();
    };
    const auto deeply = [](int iDepth) {
        return QByteArray("\xa1\x61\x61", 3) + QByteArray(iDepth, '\x9f') + QByteArray(iDepth, '\xff');
    };
    const struct
    {
        const char* pszHex;
        bool bTaken;
    } cases[] = {
        {"bf61619f0102ffff", true},   // {_ "a": [_ 1, 2]}
        {"bf7f61616162ff01ff", true}, // {_ (_ "a" "b"): 1}
        {"a16161c11a00000001", true}, // {"a": 1(1)}, a tagged number
        {"a16161f93c00", true},       // {"a": 1.0} as a half
        {"a16161ff", false},          // a break that ends nothing
        {"bf6161ff", false},          // a key without its value
        {"a0 00", false},             // more than one item
        {"ba7fffffff", false},        // more entries than bytes
        {"a1616159ffff", false},      // a string longer than the section
        {"a161617f6161", false},      // a string that never ends
        {"a161617f0161ff", false},    // a piece of a string of another kind
        {"a161611c", false},          // a reserved length
        {"a16161df", false},          // a tag without a number
        {"a16161c1", false},          // a tag without its item
    };
    for (const auto& c : cases)
        EXPECT_EQ(bTaken(QByteArray::fromHex(QByteArray(c.pszHex).replace(' ', ""))), c.bTaken) << c.pszHex;
    EXPECT_TRUE(bTaken(deeply(23)));
    EXPECT_FALSE(bTaken(deeply(24))) << "deeper than a reader goes";
    QByteArray manyMaps = QByteArray::fromHex("a161619f") + QByteArray(10000, '\xa0') + '\xff';
    EXPECT_FALSE(bTaken(manyMaps)) << "more empty maps than the bytes account for";
}

TEST(NativeFile, AWriteThatFailsSaysSo)
{
    QFile full("/dev/full");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    EXPECT_FALSE(TwoScans().bWrite(full));
}

TEST(NativeFile, ATablesUnitsAreNoLongerThanTheEditorAllows)
{
    auto contents = *Container::Read(*CMemoryFile(NativeBytes(CUVSampleTableFile(CUVSampleTable()))));
    contents.fields[QString("SolventUnit")] = QString(5000, 'W');
    QBuffer file;
    file.open(QIODevice::ReadWrite);
    ASSERT_TRUE(Container::bWrite(file, contents.head, contents.fields));
    EXPECT_EQ(CUVSampleTableFile(file).m_table.m_sSolventUnit, "WWWWWWWW");
}
