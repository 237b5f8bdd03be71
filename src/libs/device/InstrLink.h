#pragma once

#include "libs/device/Status.h"

#include <QObject>
#include <functional>
#include <memory>
#include <stop_token>

class CEvent;
class CLinkThread;
struct SCommand;
struct SIdentity;
struct SReport;

/// The link to one instrument, served by a thread of its own. Every operation may be called from any thread.
///
/// A request (iRequest...) returns as soon as the instrument has taken or refused it. Zero means taken: the event is
/// then signalled exactly once, whether the request is done, fails or is stopped, or the link is lost or terminated,
/// and Outcome() tells which. By then the status and the readings are up to date. Any other result is the reason for
/// the refusal, and the event is left alone. An instrument works on one request at a time.
///
/// A lost link is sought again until the same instrument answers. Time-outs run on real time, never on the
/// replaceable clock. The signals come from the link's thread: give connect() a receiver, and Qt queues them.
class CInstrLink : public QObject
{
    Q_OBJECT

public:
    ~CInstrLink() override;

    /// The model that answered when the link was made; None when nothing did. It does not change with a lost link.
    Model iGetInstrAttached() const;

    QString GetComPorNumber() const;
    bool bIsCommunicating() const;
    bool bIsCommBroken() const { return !bIsCommunicating(); }
    /// Triggered, on the link's thread, when the link as it stands now is lost or terminated; already triggered while
    /// it is down. A link that comes back has a new one.
    std::stop_token OnlineToken() const;

    /// Of the last request that was taken and has ended.
    SOutcome Outcome() const;
    int iGetPreviousCommandExecutionStatus() const { return Outcome().iResult; }

    /// How long the instrument expects the last request that it took to last, on the replaceable clock.
    double dGetExpectedMs() const;
    /// How much of that time has passed by the instrument's clock, which is not ours when it is simulated faster;
    /// nothing when the instrument does not tell.
    std::optional<double> ElapsedMs() const;

    /// Makes a request and waits for its end; a refusal comes back as an outcome too:
    ///     instrument.Await([&](CEvent& done) { return instrument.iRequestAutoZero(done); })
    SOutcome Await(const std::function<RequestStatus(CEvent&)>& request);

    /// Ends the running request, if any, with SOutcome::Stopped. It does not wait.
    void vRequestStop();

    /// Ends the running request and the thread, and frees the port. Later requests are refused as not responding.
    void vRequestTermination();

    /// The same instrument: the same model on the same port.
    bool operator==(const CInstrLink& other) const;

signals:
    void CommunicationChanged(bool bOnline);

protected:
    /// Called on the link's thread with each answer to a request, before its event is signalled.
    using ReportSink = std::function<void(const SReport&)>;

    CInstrLink();

    /// Opens the port, and returns when an instrument that `accepts` likes has answered or the probe is over. A derived
    /// class that calls it calls vRequestTermination in its destructor.
    bool bConnect(const QString& sPort, int iBaudRate, std::function<bool(const SIdentity&)> accepts);

    SIdentity Identity() const;
    RequestStatus iRequest(CEvent& done, SCommand command, ReportSink sink = {});

    /// Called on the link's thread with each answer of the instrument, and when the link is lost.
    virtual void OnReport(const SReport&) {}
    virtual void OnLinkLost() {}

private:
    const std::unique_ptr<CLinkThread> m_pThread;
};
