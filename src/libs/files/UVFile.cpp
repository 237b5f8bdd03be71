#include "libs/files/UVFile.h"

#include "framework/Fields.h"

#include <QIODevice>
#include <QScopeGuard>

namespace
{

/// Empty for anything but a native file.
CMasterDirObj PeekHeader(QIODevice& file)
{
    if (!file.isReadable())
        return {};
    const auto goBack = qScopeGuard([&file, iPosition = file.pos()] { file.seek(iPosition); });

    CMasterDirObj header;
    if (const auto head = Container::ReadHead(file))
    {
        CFields fields(CFields::Mode::LoadWhatFits, head->header);
        header.vFields(fields);
    }
    return header;
}

bool bHasType(QIODevice& file, const QStringList& types)
{
    return types.contains(PeekHeader(file).m_sFileType);
}

} // namespace

bool CUVFile::bIsWavelengthFile(QIODevice& file)
{
    return bHasType(file, {FileType::Wavelength, FileType::GLPWavelength});
}

bool CUVFile::bIsTimeScanFile(QIODevice& file)
{
    return bHasType(file, {FileType::TimeScan, FileType::GLPTimeScan});
}

bool CUVFile::bIsPhotometryFile(QIODevice& file)
{
    return bHasType(file, {FileType::Photometry, FileType::GLPPhotometry});
}

bool CUVFile::bIsMethodFile(QIODevice& file)
{
    return bHasType(file, {FileType::Method});
}

bool CUVFile::bIsSampleTableFile(QIODevice& file)
{
    return bHasType(file, {FileType::SampleTable});
}

bool CUVFile::bIsReportFile(QIODevice& file)
{
    return bHasType(file, {FileType::Report});
}

bool CUVFile::bIsGLPReportFile(QIODevice& file)
{
    return bHasType(file, {FileType::GLPReport});
}

bool CUVFile::bIsGLPHardInitilizeFile(QIODevice& file)
{
    return bHasType(file, {FileType::GLPHardInitilize});
}

bool CUVFile::bIsProcessedDataFile(QIODevice& file)
{
    return PeekHeader(file).m_sDataKind == DataKind::Processed;
}

void CUVFile::vCheckGood() const
{
    if (!m_bGood)
        throw CArchiveException();
}

QString CUVFile::GetVersion() const
{
    return QString("Vantrel native %1.%2").arg(Container::kMajorVersion).arg(m_iMinorVersion);
}

bool CUVFile::bWrite(QIODevice& file) const
{
    std::vector<std::span<const double>> blocks;
    for (const std::vector<double>* pBlock : const_cast<CUVFile&>(*this).Blocks())
        blocks.emplace_back(*pBlock);
    return Container::bWrite(file, {m_iMinorVersion, ToCbor(m_header).toMap()}, ToCbor(*this).toMap(), blocks);
}

void CUVFile::vRead(QIODevice& file, bool (*bIsOfKind)(QIODevice&), int iOldestMinorVersion)
{
    m_bGood = false;
    auto contents = bIsOfKind(file) ? Container::Read(file) : std::nullopt;
    if (!contents || contents->head.iMinorVersion < iOldestMinorVersion)
        return;
    try
    {
        vFromCbor(contents->head.header, m_header);
        vFromCbor(contents->fields, *this);
    }
    catch (const CArchiveException&)
    {
        return;
    }

    // Blocks beyond the known ones belong to a later minor version.
    const auto blocks = Blocks();
    if (contents->blocks.size() < blocks.size())
        return;
    for (size_t i = 0; i < blocks.size(); ++i)
        *blocks[i] = std::move(contents->blocks[i]);

    m_iMinorVersion = contents->head.iMinorVersion;
    m_bGood = bIsConsistent();
}
