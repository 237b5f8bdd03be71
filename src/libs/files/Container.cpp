#include "libs/files/Container.h"

#include <QCborValue>
#include <QFileDevice>
#include <QIODevice>
#include <QtEndian>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <future>
#include <linux/mman.h>
#include <map>
#include <memory>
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
        if (const auto* pFile = qobject_cast<QFileDevice*>(&m_file); pFile && pFile->handle() >= 0)
            return BlocksOfFile(pFile->handle());

        // The lengths are looked up first, so that room can be made for all blocks at once.
        const qint64 iStart = m_file.pos();
        std::vector<std::vector<double>> blocks;
        for (CReader scout(m_file); m_file.peek(kBlockTag.size()) == QByteArrayView(kBlockTag);)
        {
            const auto iLength = scout.Length(kBlockTag);
            if (!iLength || *iLength % sizeof(double) != 0 || !m_file.seek(m_file.pos() + *iLength))
                return std::nullopt;
            blocks.emplace_back().reserve(*iLength / sizeof(double));
        }
        m_file.seek(iStart);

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
    static constexpr size_t kMostHelpers = 8;

    /// The tag, the byte string's head and its 32-bit length.
    using BlockHead = std::array<char, kBlockTag.size() + 1 + sizeof(quint32)>;

    /// Where the values of a block lie in the file, in bytes, and the head that gave them.
    struct SPlace
    {
        qint64 iAt;
        qint64 iLength;
        BlockHead head;
    };

    /// Reads the blocks of a file by their places, without moving through the device: the heads first, so that room
    /// can be made for all blocks at once, then the values, which many blocks share out among helper threads. The
    /// checksum takes each head as it was found and each block as it was read, in the order of the file.
    std::optional<std::vector<std::vector<double>>> BlocksOfFile(int iHandle)
    {
        // The heads of many small blocks are read a page at a time.
        std::array<char, 4096> window;
        qint64 iWindowAt = 0;
        qint64 iWindowLength = 0;
        const auto iReadHead = [&](BlockHead& head, qint64 iHeadAt) {
            if (iHeadAt < iWindowAt || iHeadAt + qint64(head.size()) > iWindowAt + iWindowLength)
            {
                iWindowAt = iHeadAt;
                iWindowLength = std::max<qint64>(iReadAt(iHandle, window.data(), qint64(window.size()), iHeadAt), 0);
            }
            const qint64 iRead = std::min(qint64(head.size()), iWindowAt + iWindowLength - iHeadAt);
            std::copy_n(window.begin() + (iHeadAt - iWindowAt), iRead, head.begin());
            return iRead;
        };

        std::vector<SPlace> places;
        qint64 iAt = m_file.pos();
        qint64 iBytes = 0;
        for (BlockHead head;;)
        {
            const qint64 iRead = iReadHead(head, iAt);
            if (iRead < qint64(kBlockTag.size()) || std::string_view(head.data(), kBlockTag.size()) != kBlockTag)
                break;
            if (iRead != qint64(head.size()) || head[kBlockTag.size()] != kByteStringHead)
                return std::nullopt;
            const qint64 iLength = qFromBigEndian<quint32>(head.data() + kBlockTag.size() + 1);
            iAt += qint64(head.size());
            if (iLength % qint64(sizeof(double)) != 0 || iLength > m_iSize - iAt)
                return std::nullopt;
            places.push_back({iAt, iLength, head});
            iAt += iLength;
            iBytes += iLength;
        }

        std::vector<std::vector<double>> blocks(places.size());
        for (size_t i = 0; i < blocks.size(); ++i)
            blocks[i].reserve(size_t(places[i].iLength) / sizeof(double));
        const bool bShared = std::ssize(blocks) >= kFewestBlocksToShare && iBytes >= kFewestBytesToShare;
        if (!(bShared ? bReadSideBySide(iHandle, blocks, places) : bReadInTurn(iHandle, blocks, places)))
            return std::nullopt;
        return m_file.seek(iAt) ? std::optional(std::move(blocks)) : std::nullopt;
    }

    bool bReadInTurn(int iHandle, std::vector<std::vector<double>>& blocks, std::span<const SPlace> places)
    {
        vUseHugePages(blocks);
        for (size_t i = 0; i < blocks.size(); ++i)
        {
            blocks[i].resize(size_t(places[i].iLength) / sizeof(double));
            if (iReadAt(iHandle, blocks[i].data(), places[i].iLength, places[i].iAt) != places[i].iLength)
                return false;
            vSum(places[i], blocks[i]);
        }
        return true;
    }

    void vSum(const SPlace& place, const std::vector<double>& values)
    {
        m_checksum.vAdd(place.head.data(), qint64(place.head.size()));
        m_checksum.vAdd(values.data(), place.iLength);
    }

    /// Fills the blocks on other threads while this one sums them in order. The helpers take the blocks in the order
    /// of the file, whatever their lengths, and put the huge pages under each on before its values arrive: a page that
    /// is filled first would have to be copied.
    bool bReadSideBySide(int iHandle, std::vector<std::vector<double>>& blocks, std::span<const SPlace> places)
    {
        enum : int
        {
            kSmall,
            kClaimed,
            kHuge
        };
        const std::vector<std::uintptr_t> pages = HugePages(blocks);
        std::vector<std::atomic<int>> pageStates(pages.size());
        // The pages under a block, as a range of indices into the pages, which are in the order of their addresses.
        const auto pagesUnder = [&](size_t iBlock) {
            const auto iFrom = reinterpret_cast<std::uintptr_t>(blocks[iBlock].data());
            const auto iTo = iFrom + std::uintptr_t(places[iBlock].iLength);
            const auto first =
                std::ranges::upper_bound(pages, iFrom, {}, [](std::uintptr_t iPage) { return iPage + kHugePage - 1; });
            return std::pair(first - pages.begin(), std::ranges::lower_bound(first, pages.end(), iTo) - pages.begin());
        };
        const auto vPutOnHugePages = [&](size_t iBlock) {
            const auto [iFirst, iEnd] = pagesUnder(iBlock);
            for (auto k = iFirst; k < iEnd; ++k)
            {
                std::atomic<int>& state = pageStates[size_t(k)];
                if (int iState = kSmall; state.compare_exchange_strong(iState, kClaimed))
                {
                    vUseHugePage(pages[size_t(k)]);
                    state = kHuge;
                    state.notify_all();
                }
                else
                    for (; iState != kHuge; iState = state)
                        state.wait(iState);
            }
        };

        enum : int
        {
            kWaiting,
            kFilled,
            kFailed
        };
        std::vector<std::atomic<int>> states(blocks.size());
        std::atomic<bool> bAbandoned = false;
        std::atomic<size_t> iNext = 0;
        const auto fill = [&] {
            for (size_t i = iNext++; i < blocks.size(); i = iNext++)
            {
                bool bFilled = false;
                if (!bAbandoned)
                {
                    vPutOnHugePages(i);
                    std::vector<double>& values = blocks[i];
                    values.resize(size_t(places[i].iLength) / sizeof(double));
                    bFilled = iReadAt(iHandle, values.data(), places[i].iLength, places[i].iAt) == places[i].iLength;
                }
                states[i] = bFilled ? kFilled : kFailed;
                states[i].notify_one();
            }
        };
        const size_t iHelpers =
            std::clamp<size_t>(std::max(std::thread::hardware_concurrency(), 2U) - 1, 1, kMostHelpers);
        std::vector<std::future<void>> helpers;
        try
        {
            for (size_t k = 0; k < iHelpers; ++k)
                helpers.push_back(std::async(std::launch::async, fill));
        }
        catch (const std::system_error&) // no thread to be had: this one does what is left
        {
            if (helpers.empty())
                fill();
        }

        bool bGood = true;
        for (size_t i = 0; i < blocks.size() && bGood; ++i)
        {
            states[i].wait(kWaiting);
            bGood = states[i] == kFilled;
            if (bGood)
                vSum(places[i], blocks[i]);
        }
        bAbandoned = !bGood;
        for (std::future<void>& helper : helpers)
            helper.wait();
        return bGood;
    }

    /// Reads up to that many bytes from that place of the file, leaving its position; how many it read, or -1.
    static qint64 iReadAt(int iHandle, void* pBytes, qint64 iCount, qint64 iAt)
    {
        auto* pNext = static_cast<char*>(pBytes);
        for (qint64 iLeft = iCount; iLeft > 0;)
        {
            const ssize_t iRead = pread(iHandle, pNext, size_t(iLeft), off_t(iAt));
            if (iRead < 0 && errno == EINTR)
                continue;
            if (iRead < 0)
                return -1;
            if (iRead == 0)
                return iCount - iLeft;
            pNext += iRead;
            iAt += iRead;
            iLeft -= iRead;
        }
        return iCount;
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
