#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

/// A stream of bytes to an instrument: a serial port, or a pair of USB pipes. It is used by the thread that opened it.
class CTransport
{
public:
    /// Null when there is no such port, or it is in use.
    static std::unique_ptr<CTransport> pOpen(const QString& sPort, int iBaudRate);

    virtual ~CTransport() = default;

    /// Does not wait; a failure shows in the next Read.
    virtual void vWrite(const QByteArray& bytes) = 0;

    /// What has arrived, after waiting that long at most for the first byte; nothing when the port has failed for good.
    virtual std::optional<QByteArray> Read(std::chrono::milliseconds wait) = 0;

    /// How long that many bytes take on the line.
    virtual std::chrono::milliseconds WireTime(qsizetype iBytes) const = 0;

    /// How many readings to ask for in one report, so that a Stop never waits long behind it.
    virtual int iGetBatchSize() const = 0;
};
