#pragma once

#include <QCborMap>
#include <optional>
#include <span>
#include <vector>

class QIODevice;

/// The framing that all native files share; docs/formats.md gives its bytes. The readers start at the beginning
/// of a random-access device, and never allocate much more than the device holds.
namespace Container
{

/// A reader takes every minor version of its own major version.
inline constexpr int kMajorVersion = 1;
inline constexpr int kMinorVersion = 1;

struct SHead
{
    int iMinorVersion = kMinorVersion;
    QCborMap header;
};

struct SContents
{
    SHead head;
    QCborMap fields;
    std::vector<std::vector<double>> blocks;
};

/// Reads no further than the header, so the checksum is not verified.
std::optional<SHead> ReadHead(QIODevice& file);

/// Nothing unless the whole file is well formed and its checksum is right.
std::optional<SContents> Read(QIODevice& file);

/// False if the device did not take every byte.
bool bWrite(QIODevice& file, const SHead& head, const QCborMap& fields,
            std::span<const std::span<const double>> blocks = {});

} // namespace Container
