#include "libs/device/Protocol.h"

#include "framework/Fields.h"
#include "framework/Numbers.h"
#include "libs/device/Models.h"

#include <QtEndian>
#include <algorithm>
#include <xxhash.h>

namespace
{

constexpr char kFlag = 0x7E;
constexpr char kEscape = 0x7D;
constexpr char kEscapeMask = 0x20;
constexpr qsizetype kHeaderLength = 3;
constexpr qsizetype kChecksumLength = 4;
constexpr qsizetype kMaxFrameLength = 1 << 17;

/// The first byte tells the direction, so that an echo on the line is not taken for an answer.
template <class Message>
constexpr char kKind = std::is_same_v<Message, SCommand> ? 'C' : 'R';

template <class T>
QByteArray LittleEndian(T value)
{
    QByteArray bytes(sizeof value, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

/// No instrument, a spectrophotometer of the model table (added rows too) or the autosampler.
bool bIsAnsweringModel(Model iModel)
{
    return iModel == Model::None || iModel == Model::RT900 || bIsSpectrophotometer(iModel);
}

QByteArray Checksum(const QByteArray& bytes)
{
    return LittleEndian<quint32>(XXH32(bytes.constData(), bytes.size(), 0));
}

template <class Message>
QByteArray Encode(const SFrame<Message>& frame)
{
    QByteArray body = kKind<Message> + LittleEndian(frame.iSequence) + ToCbor(frame.message).toCbor();
    body += Checksum(body);

    QByteArray wire(1, kFlag);
    for (const char c : std::as_const(body))
    {
        if (c == kFlag || c == kEscape)
            wire.append(kEscape).append(char(c ^ kEscapeMask));
        else
            wire.append(c);
    }
    return wire.append(kFlag);
}

/// What lies between two flags, unescaped, when the line has left it whole.
std::optional<QByteArray> IntactBody(const QByteArray& wire)
{
    QByteArray body;
    for (qsizetype i = 0; i < wire.size(); ++i)
        body.append(wire[i] == kEscape && i + 1 < wire.size() ? char(wire[++i] ^ kEscapeMask) : wire[i]);
    if (body.size() < kHeaderLength + kChecksumLength || !body.endsWith(Checksum(body.chopped(kChecksumLength))))
        return std::nullopt;
    return body;
}

template <class Message>
std::optional<SFrame<Message>> Decode(const QByteArray& body)
{
    if (body[0] != kKind<Message>)
        return std::nullopt;

    try
    {
        SFrame<Message> frame{qFromLittleEndian<quint16>(body.constData() + 1)};
        vFromCbor(QCborValue::fromCbor(body.chopped(kChecksumLength).sliced(kHeaderLength)), frame.message);
        return frame;
    }
    catch (const CArchiveException&)
    {
        return std::nullopt;
    }
}

/// A field that is left out while it holds its default, which keeps polls short on a slow line.
template <class T>
void vUnlessDefault(CFields& f, const QString& sName, T& value)
{
    bool bIsSet = false;
    if constexpr (requires { value.has_value(); })
        bIsSet = value.has_value();
    else
        bIsSet = value != T{};
    if (bIsSet || f.bIsLoading())
        f(sName, value);
}

} // namespace

int SCommand::iCurves() const
{
    return params && params->bIsMultiCellTimeScan() ? params->m_multiCell.m_iCells : 1;
}

int SCommand::iReadings() const
{
    if (iOperation == Operation::Photometry)
        return int(aValues.size());
    const bool bScan = iOperation == Operation::Scan || iOperation == Operation::TimeScan;
    return bScan && params ? std::min(params->iGetNumberOfSamples(), params->kMaxPoints) * iCurves() : 0;
}

double SCommand::dX(int iReading) const
{
    constexpr int kDecimals = 6; // Takes away the error of the multiplication.
    if (iOperation == Operation::Photometry)
        return aValues.at(iReading);
    if (iOperation == Operation::TimeScan)
        return dRoundDecimals(iReading / iCurves() * params->m_dTimeInterval, kDecimals);
    return dRoundDecimals(params->m_dStartWL - iReading * params->m_dSampleInt, kDecimals);
}

void SCommand::vFields(CFields& f)
{
    f("Op", iOperation);
    vUnlessDefault(f, "Request", iRequest);
    vUnlessDefault(f, "First", iFirstReading);
    vUnlessDefault(f, "Max", iMaxReadings);
    vUnlessDefault(f, "Number", iNumber);
    vUnlessDefault(f, "Real", dNumber);
    vUnlessDefault(f, "Values", aValues);
    vUnlessDefault(f, "Text", sText);
    vUnlessDefault(f, "Params", params);
    vUnlessDefault(f, "Sipper", sipper);
    vUnlessDefault(f, "RT900", rt900);
    vUnlessDefault(f, "Part", part);
    vUnlessDefault(f, "Whole", iWholeLength);
}

void SIdentity::vFields(CFields& f)
{
    f("Model", iModel, bIsAnsweringModel);
    f("Stage", bIsStage);
    f("Simulated", bSimulated);
    f("Serial", sSerialNumber);
    f("Rom", sRomVersion);
    f("Revision", iRevision);
    f("Type", iInstType);
    f("D2", bHasD2Lamp);
    f("Mip", bHasMipLamp);
    vUnlessDefault(f, "Parts", bTakesParts);
}

void SReport::vFields(CFields& f)
{
    f("Phase", iPhase, Phase::Unknown, Phase::Stopped);
    vUnlessDefault(f, "Result", iStatus);
    vUnlessDefault(f, "Expected", dExpectedMs);
    vUnlessDefault(f, "Elapsed", dElapsedMs);
    vUnlessDefault(f, "First", iFirstReading);
    vUnlessDefault(f, "Taken", iReadingsTaken);
    vUnlessDefault(f, "Ratios", aRatios);
    vUnlessDefault(f, "Held", iPartsHeld);
    vUnlessDefault(f, "Identity", identity);
    vUnlessDefault(f, "Status", status);
    vUnlessDefault(f, "Stage", stage);
}

QByteArray EncodeFrame(const SFrame<SCommand>& frame)
{
    return Encode(frame);
}

QByteArray EncodeFrame(const SFrame<SReport>& frame)
{
    return Encode(frame);
}

QByteArray EncodeMessage(const SCommand& command)
{
    return ToCbor(command).toCbor();
}

std::optional<SCommand> DecodeCommand(const QByteArray& message)
{
    try
    {
        SCommand command;
        vFromCbor(QCborValue::fromCbor(message), command);
        return command;
    }
    catch (const CArchiveException&)
    {
        return std::nullopt;
    }
}

std::optional<SCommand> CPartsAssembly::Add(const SCommand& part)
{
    if (part.iWholeLength <= 0 || part.iWholeLength > kMaxFrameLength)
        return std::nullopt;
    if (part.iRequest != m_iRequest || part.iWholeLength != m_iWholeLength)
    {
        if (part.iFirstReading != 0)
            return std::nullopt;
        *this = {};
        m_iRequest = part.iRequest;
        m_iWholeLength = part.iWholeLength;
    }
    if (part.iFirstReading == m_message.size() && !m_whole)
        m_message += part.part.first(std::min(part.part.size(), m_iWholeLength - m_message.size()));
    if (m_message.size() < m_iWholeLength)
        return std::nullopt;
    if (!m_whole)
        m_whole = DecodeCommand(m_message);
    if (!m_whole || m_whole->iOperation == Operation::Part)
    {
        *this = {};
        return std::nullopt;
    }
    SCommand whole = *m_whole;
    whole.iMaxReadings = part.iMaxReadings;
    return whole;
}

template <class Message>
std::vector<SFrame<Message>> CFrameReader<Message>::Feed(const QByteArray& bytes)
{
    QByteArrayList aPieces = (m_unfinished + bytes).split(kFlag);
    m_unfinished = aPieces.takeLast();
    if (m_unfinished.size() > kMaxFrameLength)
    {
        m_unfinished.clear();
        m_bDamaged = true;
    }

    std::vector<SFrame<Message>> aFrames;
    for (const QByteArray& piece : std::as_const(aPieces))
    {
        // Between two frames the flags meet; and an echo of the other side is whole, though no frame of ours.
        const std::optional<QByteArray> body = IntactBody(piece);
        if (std::optional<SFrame<Message>> frame = body ? Decode<Message>(*body) : std::nullopt)
            aFrames.push_back(std::move(*frame));
        else if (!piece.isEmpty() && !body)
            m_bDamaged = true;
    }
    return aFrames;
}

template class CFrameReader<SCommand>;
template class CFrameReader<SReport>;
