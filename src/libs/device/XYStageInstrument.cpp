#include "libs/device/XYStageInstrument.h"

#include "framework/CrossThread.h"
#include "framework/Event.h"
#include "libs/device/Ports.h"
#include "libs/device/Protocol.h"
#include "libs/device/UVInstrument.h"

CXYStageInstrument::CXYStageInstrument()
{
    for (const QString& sPort : SerialPortNames())
    {
        if (bConnect(sPort, kBaudRate, [](const SIdentity& identity) { return identity.bIsStage; }))
            break;
    }
}

CXYStageInstrument::~CXYStageInstrument()
{
    vRequestTermination();
    vSetInstrument(nullptr);
}

bool CXYStageInstrument::bIsConnect() const
{
    return Identity().bIsStage;
}

CDeviceStatus CXYStageInstrument::Status() const
{
    const std::scoped_lock lock(m_mutex);
    return m_status;
}

QString CXYStageInstrument::GetInstrName() const
{
    return sSamplingDeviceName(SamplingDevice::XYStage);
}

void CXYStageInstrument::vSetInstrument(CUVInstrument* pInstrument, CEvent* pDone)
{
    if (CUVInstrument* pFormer = m_pInstrument.exchange(nullptr))
        pFormer->m_pXYStage = nullptr;
    if (pInstrument)
        m_iBindResult = iBind(pInstrument->iGetInstrAttached());
    if (pInstrument && m_iBindResult == StageError::None)
    {
        m_pInstrument = pInstrument;
        pInstrument->m_pXYStage = this;
    }
    if (pDone)
        pDone->SetEvent();
}

StageError CXYStageInstrument::iBind(Model iModel)
{
    if (!bModelHas(iModel, Feature::XYStage))
        return StageError::WrongModel;
    const SOutcome outcome = Await([&](CEvent& done) {
        return iRequest(done, {.iOperation = Operation::Bind, .iNumber = static_cast<int>(iModel)});
    });
    if (outcome.bSucceeded())
        return StageError::None;
    return outcome.bNotResponding() ? StageError::NotResponding : StageError::Refused;
}

QString CXYStageInstrument::sGetErrorText(StageError iError)
{
    switch (iError)
    {
    case StageError::WrongModel: return "The XY stage cannot be used with this instrument.";
    case StageError::Refused: return "The XY stage has refused the connection.";
    case StageError::NotResponding: return "The XY stage is not responding. Check its cable and its power.";
    case StageError::None: break;
    }
    return {};
}

QString CXYStageInstrument::sGetAssociation(AssociationOf iRow) const
{
    if (iRow == AssociationOf::Instrument)
        return GetInstrName() + " on " + GetComPorNumber();
    const CUVInstrument* pInstrument = m_pInstrument;
    return pInstrument ? pInstrument->GetInstNameForSelectType() + " on " + pInstrument->GetComPorNumber() : QString();
}

RequestStatus CXYStageInstrument::iRequestInitialization(CEvent& done)
{
    return iRequest(done, {Operation::Initialize});
}

RequestStatus CXYStageInstrument::iRequestOrigin(CEvent& done)
{
    return iRequest(done, {Operation::Origin});
}

RequestStatus CXYStageInstrument::iRequestMove(CEvent& done, CDoublePt target)
{
    return iRequest(done, {.iOperation = Operation::Move, .aValues = {target.x, target.y}});
}

void CXYStageInstrument::OnReport(const SReport& report)
{
    if (!report.stage)
        return;
    CDeviceStatus status = *report.stage;
    status.m_bConnected = true;
    vSetStatus(status);
}

void CXYStageInstrument::OnLinkLost()
{
    CDeviceStatus status = Status();
    status.m_bConnected = false;
    vSetStatus(status);
}

void CXYStageInstrument::vSetStatus(const CDeviceStatus& status)
{
    std::unique_lock lock(m_mutex);
    const bool bChanged = std::exchange(m_status, status) != status;
    lock.unlock();
    if (bChanged)
        vHandOver(this, [&] { emit StatusChanged(status); });
}
