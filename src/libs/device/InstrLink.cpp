#include "libs/device/InstrLink.h"

#include "framework/Event.h"
#include "libs/device/LinkThread.h"

CInstrLink::CInstrLink() : m_pThread(std::make_unique<CLinkThread>()) {}

CInstrLink::~CInstrLink() = default;

bool CInstrLink::bConnect(const QString& sPort, int iBaudRate, std::function<bool(const SIdentity&)> accepts)
{
    const auto onLinkChanged = [this](bool bOnline) {
        if (!bOnline)
            OnLinkLost();
        emit CommunicationChanged(bOnline);
    };
    return m_pThread->bStart(sPort, iBaudRate,
                             {std::move(accepts), [this](const SReport& report) { OnReport(report); }, onLinkChanged});
}

SIdentity CInstrLink::Identity() const
{
    return m_pThread->State().identity;
}

Model CInstrLink::iGetInstrAttached() const
{
    return Identity().iModel;
}

QString CInstrLink::GetComPorNumber() const
{
    return m_pThread->State().sPort;
}

bool CInstrLink::bIsCommunicating() const
{
    return m_pThread->State().bOnline;
}

std::stop_token CInstrLink::OnlineToken() const
{
    return m_pThread->OnlineToken();
}

SOutcome CInstrLink::Outcome() const
{
    return m_pThread->State().outcome;
}

double CInstrLink::dGetExpectedMs() const
{
    return m_pThread->State().dExpectedMs;
}

std::optional<double> CInstrLink::ElapsedMs() const
{
    return m_pThread->State().dElapsedMs;
}

RequestStatus CInstrLink::iRequest(CEvent& done, SCommand command, ReportSink sink)
{
    return m_pThread->iRequest(done, std::move(command), std::move(sink));
}

SOutcome CInstrLink::Await(const std::function<RequestStatus(CEvent&)>& request)
{
    CEvent done;
    if (const RequestStatus iRefusal = request(done); iRefusal != 0)
        return {(iRefusal & Reason::NotResponding) != 0 ? SOutcome::LinkLost : SOutcome::Failed, iRefusal};
    done.bWait();
    return Outcome();
}

void CInstrLink::vRequestStop()
{
    m_pThread->vRequestStop();
}

void CInstrLink::vRequestTermination()
{
    m_pThread->vTerminate();
}

bool CInstrLink::operator==(const CInstrLink& other) const
{
    return iGetInstrAttached() == other.iGetInstrAttached() && GetComPorNumber() == other.GetComPorNumber();
}
