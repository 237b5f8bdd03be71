#include "libs/files/Container.h"

#include <QCborValue>
#include <QFileDevice>
#include <QIODevice>
#include <QtEndian>
#include <atomic>
#include <bit>
#include <cerrno>
#include <future>
#include <linux/mman.h>
#include <map>
#include <memory>
#include <numeric>
#include <string_view>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <xxhash.h>
#if defined(__x86_64__) && __has_include(<xxh_x86dispatch.h>)
#include <xxh_x86dispatch.h> // The same sums, with the processor's widest vectors.
#endif

using namespace std::string_view_literals;

static_assert(std::endian::native == std::endian::little, "blocks are stored as they lie in memory");

namespace Container
{
namespace
{

// The self-describing tag, the start of an open-ended array, and the text "Vantrel".
constexpr auto kMagic = "\xD9\xD9\xF7\x9F\x67Vantrel"sv;
constexpr auto kSectionTag = "\xD8\x18"sv; // embedded CBOR
constexpr auto kBlockTag = "\xD8\x56"sv;   // little-endian doubles
constexpr char kByteStringHead = '\x5A';   // followed by a 32-bit length
constexpr char kChecksumHead = '\x1B';     // followed by a 64-bit number
constexpr char kEnd = '\xFF';
constexpr int kLargestOneByteNumber = 23;
constexpr unsigned char kOneMoreByte = 0x18; // heads of unsigned integers that follow them in that many bytes
constexpr unsigned char kTwoMoreBytes = 0x19;
constexpr unsigned char kFourMoreBytes = 0x1A;

class CChecksum
{
public:
    CChecksum() { XXH3_64bits_reset(m_pState.get()); }

    void vAdd(const void* pBytes, qint64 iCount) { XXH3_64bits_update(m_pState.get(), pBytes, iCount); }

    /// The bytes that end a file.
    QByteArray Trailer() const
    {
        const quint64 iSum = qToBigEndian<quint64>(XXH3_64bits_digest(m_pState.get()));
        return kChecksumHead + QByteArray(reinterpret_cast<const char*>(&iSum), sizeof iSum) + kEnd;
    }

private:
    std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> m_pState{XXH3_createState(), &XXH3_freeState};
};

/// Walks the heads of CBOR items (RFC 8949) without decoding them: what the tree parser would take memory for.
class CItemWalk
{
public:
    static constexpr int kMaxDepth = 24;

    CItemWalk(QByteArrayView bytes, qsizetype iMaps) : m_bytes(bytes), m_iMapsLeft(iMaps) {}

    /// Whether one item follows, well formed, nested less deeply than kMaxDepth and with no more maps than allowed.
    bool bItem(int iDepth)
    {
        int iMajor = 0;
        quint64 iArgument = 0;
        do // tags come before their item
        {
            if (!bHead(iMajor, iArgument))
                return false;
        } while (iMajor == kTag);
        switch (iMajor)
        {
        case kBytes:
        case kText:
            if (iArgument != kIndefinite)
                return bSkip(iArgument);
            while (!bBreak())
                if (int iChunk = 0; !bHead(iChunk, iArgument) || iChunk != iMajor || !bSkip(iArgument))
                    return false;
            return true;
        case kArray:
        case kMap: {
            if (iDepth == kMaxDepth || (iMajor == kMap && --m_iMapsLeft < 0))
                return false;
            const int iPerEntry = iMajor == kMap ? 2 : 1;
            if (iArgument == kIndefinite)
            {
                while (!bBreak())
                    for (int k = 0; k < iPerEntry; ++k)
                        if (!bItem(iDepth + 1))
                            return false;
                return true;
            }
            // Each item takes a byte at least.
            if (iArgument > quint64(m_bytes.size() - m_iAt))
                return false;
            for (quint64 i = 0; i < iArgument * iPerEntry; ++i)
                if (!bItem(iDepth + 1))
                    return false;
            return true;
        }
        default: // numbers and simple values; a break outside a container that it ends is not an item
            return iArgument != kIndefinite;
        }
    }

    bool bAtEnd() const { return m_iAt == m_bytes.size(); }

private:
    enum : int
    {
        kBytes = 2,
        kText = 3,
        kArray = 4,
        kMap = 5,
        kTag = 6,
    };
    static constexpr quint64 kIndefinite = ~quint64(0);
    static constexpr unsigned char kBreak = 0xFF;

    /// The major type and the argument of the next head: its value, length or count; kIndefinite for none.
    bool bHead(int& iMajor, quint64& iArgument)
    {
        if (bAtEnd())
            return false;
        const auto head = static_cast<unsigned char>(m_bytes[m_iAt++]);
        iMajor = head >> 5;
        const int iInfo = head & 0x1F;
        constexpr int kOneByte = 24, kEightBytes = 27, kNone = 31;
        if (iInfo < kOneByte || iInfo == kNone)
        {
            iArgument = iInfo == kNone ? kIndefinite : quint64(iInfo);
            // Integers, tags and simple values have no indefinite form, except for the break.
            return iInfo != kNone || (iMajor >= kBytes && iMajor <= kMap) || iMajor == 7;
        }
        if (iInfo > kEightBytes)
            return false;
        const int nBytes = 1 << (iInfo - kOneByte);
        if (m_bytes.size() - m_iAt < nBytes)
            return false;
        iArgument = 0;
        for (int i = 0; i < nBytes; ++i)
            iArgument = iArgument << 8 | static_cast<unsigned char>(m_bytes[m_iAt++]);
        return true;
    }

    bool bSkip(quint64 iCount)
    {
        if (iCount > quint64(m_bytes.size() - m_iAt))
            return false;
        m_iAt += qsizetype(iCount);
        return true;
    }

    /// Takes the break that ends an item of indefinite length, if it is next.
    bool bBreak()
    {
        if (bAtEnd() || static_cast<unsigned char>(m_bytes[m_iAt]) != kBreak)
            return false;
        ++m_iAt;
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_iAt = 0;
    qsizetype m_iMapsLeft;
};

/// Whether a section may be handed to the tree parser, which reserves memory for the counts that it meets. Each
/// map can become a record of a kilobyte or so, so the bytes present must also account for the number of maps.
bool bIsModest(const QByteArray& section)
{
    constexpr int kMinBytesPerMap = 16;
    CItemWalk walk(section, CItemWalk::kMaxDepth + section.size() / kMinBytesPerMap);
    return walk.bItem(0) && walk.bAtEnd();
}

std::optional<QCborMap> Parse(const QByteArray& section)
{
    if (section.isEmpty() || !bIsModest(section))
        return std::nullopt;
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(section, &error);
    return error.error == QCborError::NoError && value.isMap() ? std::optional(value.toMap()) : std::nullopt;
}

constexpr std::uintptr_t kHugePage = 2 << 20;

/// The huge pages that lie wholly within neighbouring blocks, by their addresses.
std::vector<std::uintptr_t> HugePages(const std::vector<std::vector<double>>& blocks)
{
    constexpr std::uintptr_t kAllocatorGap = 4096;
    std::map<std::uintptr_t, std::uintptr_t> extents;
    for (const std::vector<double>& values : blocks)
        extents[reinterpret_cast<std::uintptr_t>(values.data())] = values.capacity() * sizeof(double);

    std::vector<std::uintptr_t> pages;
    for (auto next = extents.begin(); next != extents.end();)
    {
        std::uintptr_t iEnd = next->first;
        const std::uintptr_t iFirstPage = (iEnd + kHugePage - 1) / kHugePage * kHugePage;
        for (; next != extents.end() && next->first <= iEnd + kAllocatorGap; ++next)
            iEnd = next->first + next->second;
        for (std::uintptr_t iPage = iFirstPage; iPage + kHugePage <= iEnd; iPage += kHugePage)
            pages.push_back(iPage);
    }
    return pages;
}

/// Taking fresh memory in small pages costs several times as much as reading a cached file into it, so neighbouring
/// blocks are put on huge pages. It is only advice: where the system declines, reading is slower.
void vUseHugePage(std::uintptr_t iPage)
{
    madvise(reinterpret_cast<void*>(iPage), kHugePage, MADV_COLLAPSE);
}

void vUseHugePages(const std::vector<std::vector<double>>& blocks)
{
    for (const std::uintptr_t iPage : HugePages(blocks))
        vUseHugePage(iPage);
}

class CReader
{
public:
    explicit CReader(QIODevice& file) : m_file(file) {}

    std::optional<SHead> Head()
    {
        const char major[] = {kMajorVersion};
        if (!m_file.isReadable() || !m_file.seek(0) || !bSkip(kMagic) || !bSkip({major, sizeof major}))
            return std::nullopt;
        const auto iMinor = Number();
        const auto header = iMinor ? Parse(Section()) : std::nullopt;
        return header ? std::optional(SHead{*iMinor, *header}) : std::nullopt;
    }

    /// An unsigned integer of CBOR, up to the largest int: one byte up to 23, then a head byte and 1, 2 or 4 more.
    std::optional<int> Number()
    {
        unsigned char head = 0;
        if (!bRead(&head, 1))
            return std::nullopt;
        if (head <= kLargestOneByteNumber)
            return head;
        const int nBytes = head == kOneMoreByte ? 1 : head == kTwoMoreBytes ? 2 : head == kFourMoreBytes ? 4 : 0;
        unsigned char bytes[4] = {};
        if (nBytes == 0 || !bRead(bytes, nBytes))
            return std::nullopt;
        quint64 iValue = 0;
        for (int i = 0; i < nBytes; ++i)
            iValue = iValue << 8 | bytes[i];
        return std::in_range<int>(iValue) ? std::optional(int(iValue)) : std::nullopt;
    }

    /// Empty if there is none.
    QByteArray Section()
    {
        QByteArray bytes(Length(kSectionTag).value_or(0), Qt::Uninitialized);
        return bRead(bytes.data(), bytes.size()) ? bytes : QByteArray();
    }

    std::optional<std::vector<std::vector<double>>> Blocks()
    {
        // The lengths are looked up first, so that room can be made for all blocks at once.
        const qint64 iStart = m_file.pos();
        std::vector<std::vector<double>> blocks;
        std::vector<SPlace> places;
        for (CReader scout(m_file); m_file.peek(kBlockTag.size()) == QByteArrayView(kBlockTag);)
        {
            const auto iLength = scout.Length(kBlockTag);
            places.push_back({m_file.pos(), iLength.value_or(0)});
            if (!iLength || *iLength % sizeof(double) != 0 || !m_file.seek(m_file.pos() + *iLength))
                return std::nullopt;
            blocks.emplace_back().reserve(*iLength / sizeof(double));
        }
        m_file.seek(iStart);

        const auto* pFile = qobject_cast<QFileDevice*>(&m_file);
        const qint64 iBytes = std::accumulate(places.begin(), places.end(), qint64(0),
                                              [](qint64 iSum, const SPlace& place) { return iSum + place.iLength; });
        if (pFile && pFile->handle() >= 0 && std::ssize(blocks) >= kFewestBlocksToShare &&
            iBytes >= kFewestBytesToShare)
            return bReadSideBySide(pFile->handle(), blocks, places) ? std::optional(std::move(blocks)) : std::nullopt;

        vUseHugePages(blocks);
        for (std::vector<double>& values : blocks)
        {
            values.resize(Length(kBlockTag).value_or(0) / sizeof(double));
            if (!bRead(values.data(), std::ssize(values) * qint64(sizeof(double))))
                return std::nullopt;
        }
        return blocks;
    }

    bool bEndsSoundly()
    {
        const QByteArray trailer = m_checksum.Trailer();
        return m_file.read(trailer.size() + 1) == trailer;
    }

private:
    /// Below so many blocks or bytes, one thread reads them.
    static constexpr int kFewestBlocksToShare = 8;
    static constexpr qint64 kFewestBytesToShare = 4 << 20;
    static constexpr size_t kMostHelpers = 4;

    /// Where the values of a block lie in the file, in bytes.
    struct SPlace
    {
        qint64 iAt;
        qint64 iLength;
    };

    /// Fills the blocks of a file on other threads while this one sums them in order.
    bool bReadSideBySide(int iHandle, std::vector<std::vector<double>>& blocks, std::span<const SPlace> places)
    {
        enum : int
        {
            kWaiting,
            kFilled,
            kFailed
        };
        std::vector<std::atomic<int>> states(blocks.size());
        std::atomic<bool> bAbandoned = false;

        // One helper puts the blocks on huge pages in their order, and the others fill each block once its pages are
        // ready: a page that is filled first would have to be copied.
        const auto bOverlaps = [&](size_t iBlock, std::uintptr_t iPage) {
            const auto iAt = reinterpret_cast<std::uintptr_t>(blocks[iBlock].data());
            return iAt < iPage + kHugePage && iPage < iAt + std::uintptr_t(places[iBlock].iLength);
        };
        std::vector<std::pair<size_t, std::uintptr_t>> order; // by the first block on each page
        for (const std::uintptr_t iPage : HugePages(blocks))
        {
            size_t iFirst = 0;
            while (iFirst < blocks.size() && !bOverlaps(iFirst, iPage))
                ++iFirst;
            order.emplace_back(iFirst, iPage);
        }
        std::ranges::sort(order);
        // For each block, how many pages must be ready before it is filled.
        std::vector<int> pagesNeeded(blocks.size(), 0);
        for (size_t i = 0; i < blocks.size(); ++i)
            for (int k = 0; k < std::ssize(order); ++k)
                if (bOverlaps(i, order[k].second))
                    pagesNeeded[i] = k + 1;
        std::atomic<int> iPagesReady = 0;
        const auto usePages = [&] {
            for (const auto& [iFirstBlock, iPage] : order)
            {
                if (!bAbandoned)
                    vUseHugePage(iPage);
                ++iPagesReady;
                iPagesReady.notify_all();
            }
        };

        // Each helper takes every so many blocks, so that they are filled about in the order in which they are summed.
        const size_t iHelpers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostHelpers);
        const auto fill = [&](size_t iFirst) {
            for (size_t i = iFirst; i < blocks.size(); i += iHelpers)
            {
                for (int iReady = iPagesReady; iReady < pagesNeeded[i]; iReady = iPagesReady)
                    iPagesReady.wait(iReady);
                std::vector<double>& values = blocks[i];
                values.resize(places[i].iLength / sizeof(double));
                const bool bFilled = !bAbandoned && bReadAt(iHandle, values.data(), places[i].iLength, places[i].iAt);
                states[i] = bFilled ? kFilled : kFailed;
                states[i].notify_one();
            }
        };
        std::vector<std::future<void>> helpers;
        try
        {
            helpers.push_back(std::async(std::launch::async, usePages));
            for (size_t k = 0; k < iHelpers; ++k)
                helpers.push_back(std::async(std::launch::async, fill, k));
        }
        catch (const std::system_error&) // no thread to be had: this one does what is left
        {
            if (helpers.empty())
                usePages();
            for (size_t k = helpers.empty() ? 0 : helpers.size() - 1; k < iHelpers; ++k)
                fill(k);
        }

        bool bGood = true;
        for (size_t i = 0; i < blocks.size() && bGood; ++i)
        {
            // The length must be the one that was found first, should the file have changed since.
            const auto iLength = Length(kBlockTag);
            states[i].wait(kWaiting);
            bGood = iLength == places[i].iLength && states[i] == kFilled && m_file.seek(m_file.pos() + *iLength);
            if (bGood)
                m_checksum.vAdd(blocks[i].data(), *iLength);
        }
        bAbandoned = !bGood;
        for (std::future<void>& helper : helpers)
            helper.wait();
        return bGood;
    }

    /// Reads that many bytes from that place of the file, leaving its position.
    static bool bReadAt(int iHandle, void* pBytes, qint64 iCount, qint64 iAt)
    {
        auto* pNext = static_cast<char*>(pBytes);
        while (iCount > 0)
        {
            const ssize_t iRead = pread(iHandle, pNext, size_t(iCount), off_t(iAt));
            if (iRead < 0 && errno == EINTR)
                continue;
            if (iRead <= 0)
                return false;
            pNext += iRead;
            iAt += iRead;
            iCount -= iRead;
        }
        return true;
    }

    bool bRead(void* pBytes, qint64 iCount)
    {
        if (iCount > 0 && m_file.read(static_cast<char*>(pBytes), iCount) != iCount)
            return false;
        m_checksum.vAdd(pBytes, iCount);
        return true;
    }

    bool bSkip(std::string_view expected)
    {
        std::string found(expected.size(), '\0');
        return bRead(found.data(), std::ssize(found)) && found == expected;
    }

    /// Of a tagged byte string that the rest of the file can hold.
    std::optional<qint64> Length(std::string_view tag)
    {
        quint32_be iLength;
        if (!bSkip(tag) || !bSkip({&kByteStringHead, 1}) || !bRead(&iLength, sizeof iLength) ||
            iLength > m_iSize - m_file.pos())
            return std::nullopt;
        return iLength;
    }

    QIODevice& m_file;
    const qint64 m_iSize = m_file.size();
    CChecksum m_checksum;
};

class CWriter
{
public:
    explicit CWriter(QIODevice& file) : m_file(file) {}

    void vWrite(QByteArrayView bytes)
    {
        m_bGood = m_bGood && (bytes.empty() || m_file.write(bytes.data(), bytes.size()) == bytes.size());
        m_checksum.vAdd(bytes.data(), bytes.size());
    }

    void vWriteTagged(std::string_view tag, QByteArrayView bytes)
    {
        m_bGood = m_bGood && std::in_range<quint32>(bytes.size());
        const quint32_be iLength(static_cast<quint32>(bytes.size()));
        vWrite(tag);
        vWrite({&kByteStringHead, 1});
        vWrite({reinterpret_cast<const char*>(&iLength), sizeof iLength});
        vWrite(bytes);
    }

    bool bFinish()
    {
        vWrite(m_checksum.Trailer());
        return m_bGood;
    }

private:
    QIODevice& m_file;
    CChecksum m_checksum;
    bool m_bGood = true;
};

} // namespace

std::optional<SHead> ReadHead(QIODevice& file)
{
    return CReader(file).Head();
}

std::optional<SContents> Read(QIODevice& file)
{
    CReader reader(file);
    const auto head = reader.Head();
    if (!head)
        return std::nullopt;

    // The fields of many scans take about as long to parse as their blocks take to read.
    constexpr int kWorthAThread = 1 << 15;
    const QByteArray section = reader.Section();
    auto parsing =
        std::async(section.size() > kWorthAThread ? std::launch::async : std::launch::deferred, Parse, section);
    auto blocks = reader.Blocks();
    const auto fields = blocks && reader.bEndsSoundly() ? parsing.get() : std::nullopt;
    if (!fields)
        return std::nullopt;
    return SContents{*head, *fields, std::move(*blocks)};
}

bool bWrite(QIODevice& file, const SHead& head, const QCborMap& fields, std::span<const std::span<const double>> blocks)
{
    QByteArray version(1, char(kMajorVersion));
    const auto iMinor = static_cast<quint32>(std::max(head.iMinorVersion, 0));
    if (iMinor <= kLargestOneByteNumber)
        version += char(iMinor);
    else
    {
        const int nBytes = iMinor <= 0xFF ? 1 : iMinor <= 0xFFFF ? 2 : 4;
        version += char(nBytes == 1 ? kOneMoreByte : nBytes == 2 ? kTwoMoreBytes : kFourMoreBytes);
        for (int i = nBytes - 1; i >= 0; --i)
            version += char(iMinor >> (8 * i));
    }

    CWriter writer(file);
    writer.vWrite(kMagic);
    writer.vWrite(version);
    writer.vWriteTagged(kSectionTag, head.header.toCborValue().toCbor());
    writer.vWriteTagged(kSectionTag, fields.toCborValue().toCbor());
    for (const auto block : blocks)
        writer.vWriteTagged(kBlockTag, std::as_bytes(block));
    return writer.bFinish();
}

} // namespace Container
