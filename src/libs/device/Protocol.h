#pragma once

// What host and instrument say to each other; docs/protocol.md describes it. The host sends a command and the
// instrument answers with a report. Every command may be repeated without harm, which is all the error recovery needed.

#include "libs/device/Status.h"

enum class Operation
{
    Hello = 1,
    Poll = 2,
    Stop = 3,
    /// A piece of a command that is too long for the line to carry whole.
    Part = 4,

    // The requests.
    Initialize = 10,
    Parameters = 11,
    GoToWavelength = 12,
    AutoZero = 13,
    ScanZero = 14,
    Baseline = 15,
    Attenuator = 16,
    Scan = 17,
    TimeScan = 18,
    Photometry = 19,
    Lamps = 20,
    Sleep = 21,
    LampAges = 22,
    ResetLampAge = 23,
    Cell = 24,
    Sip = 25,
    Vacuum = 26,
    SerialNumber = 27,
    ClearKeys = 28,
    Sample = 40,
    Bind = 50,
    Origin = 51,
    Move = 52,
};

struct SCommand
{
    static constexpr int kD2LampBit = 1;
    static constexpr int kWILampBit = 2;

    Operation iOperation = Operation::Poll;
    std::uint32_t iRequest = 0; ///< The number of the request that it makes, polls or stops; 0 for none.
    int iFirstReading = 0;      ///< The first reading that the host lacks, or where a part begins in its command;
    int iMaxReadings = 0;       ///< and how many readings it takes at once.

    // Of a part: the bytes of the whole command's message that it carries, and how many that message has.
    QByteArray part;
    int iWholeLength = 0;

    // The arguments of a request.
    int iNumber = 0;
    double dNumber = 0;
    std::vector<double> aValues;
    QString sText;
    std::optional<CUVInstrParameters> params;
    std::optional<CUVSipperParameters> sipper;
    std::optional<CRT900Parameters> rt900;

    /// Of a measurement: how many curves are taken side by side, how many readings there are in all, and the
    /// wavelength or time of one of them.
    int iCurves() const;
    int iReadings() const;
    double dX(int iReading) const;

    void vFields(CFields& f);
};

struct SIdentity
{
    Model iModel = Model::None; ///< The XY stage has no model code.
    bool bIsStage = false;
    bool bSimulated = false;
    QString sSerialNumber;
    QString sRomVersion;
    int iRevision = 0;
    int iInstType = 0;
    bool bHasD2Lamp = false;
    bool bHasMipLamp = false;
    bool bTakesParts = false; ///< A long command may come in parts.

    void vFields(CFields& f);
};

struct SReport
{
    enum class Phase
    {
        Unknown = 0, ///< The instrument knows no request of that number.
        Refused = 1,
        Running = 2,
        Ended = 3,
        Stopped = 4,
    };

    Phase iPhase = Phase::Unknown;
    RequestStatus iStatus = 0;
    double dExpectedMs = 0;
    /// How much of that time has passed, on the instrument's own clock; nothing from an instrument that does not say.
    std::optional<double> dElapsedMs;
    int iFirstReading = 0;
    int iReadingsTaken = 0; ///< So far, of which aRatios is a part.
    std::vector<double> aRatios;
    int iPartsHeld = 0; ///< How much of a command that comes in parts the instrument has; all of it when complete.

    std::optional<SIdentity> identity; ///< In answer to Hello, and when a request has changed it.
    std::optional<CInstrStatus> status;
    std::optional<CDeviceStatus> stage;

    void vFields(CFields& f);
};

/// A command or a report with the sequence number that ties the two together.
template <class Message>
struct SFrame
{
    std::uint16_t iSequence = 0;
    Message message;
};

QByteArray EncodeFrame(const SFrame<SCommand>& frame);
QByteArray EncodeFrame(const SFrame<SReport>& frame);

/// A command's message alone, as its parts carry it; nothing when the bytes are not one.
QByteArray EncodeMessage(const SCommand& command);
std::optional<SCommand> DecodeCommand(const QByteArray& message);

/// The whole of a command that comes in parts, as the instrument puts it together. A part that does not follow on
/// what it has is left out, so a part sent again does no harm; the first part of another command starts that one.
class CPartsAssembly
{
public:
    /// The command once it is complete, with the taking of the part that completed it, or repeated it since.
    std::optional<SCommand> Add(const SCommand& part);
    int iHeld() const { return int(m_message.size()); }

private:
    std::uint32_t m_iRequest = 0;
    int m_iWholeLength = 0;
    QByteArray m_message;
    std::optional<SCommand> m_whole;
};

/// Finds the frames in a stream of bytes. What is damaged, overlong or malformed is dropped, and never harms the frame
/// that follows it.
template <class Message>
class CFrameReader
{
public:
    std::vector<SFrame<Message>> Feed(const QByteArray& bytes);

    /// Whether something was dropped since the last call.
    bool bTakeDamage() { return std::exchange(m_bDamaged, false); }

private:
    QByteArray m_unfinished;
    bool m_bDamaged = false;
};

extern template class CFrameReader<SCommand>;
extern template class CFrameReader<SReport>;
