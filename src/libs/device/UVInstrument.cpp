#include "libs/device/UVInstrument.h"

#include "framework/CrossThread.h"
#include "framework/Profile.h"
#include "libs/device/AutoSamplerInstrument.h"
#include "libs/device/Protocol.h"
#include "libs/device/Strings.h"
#include "libs/device/XYStageInstrument.h"

namespace
{

const QString kSerialNumberKey = "Serial Number";

/// A little less than the pause between two idle polls.
constexpr std::chrono::milliseconds kReadingPeriod{90};

/// Whether the two differ in more than what changes all the time.
bool bIsNews(const CInstrStatus& known, CInstrStatus status)
{
    status.m_dRatio = known.m_dRatio;
    status.m_dWavelength = known.m_dWavelength;
    return status != known;
}

CUVInstrParameters InMode(CUVInstrParameters params, MeasMode iMode)
{
    params.m_iMeasMode = iMode;
    return params;
}

} // namespace

CUVInstrument::CUVInstrument(const QString& sPort, int iBaudRate, Model iModel)
{
    const auto accepts = [iModel](const SIdentity& identity) {
        return bIsSpectrophotometer(identity.iModel) && (iModel == Model::None || identity.iModel == iModel);
    };
    if (!bConnect(sPort, iBaudRate, accepts))
        return;

    const SIdentity identity = Identity();
    const std::scoped_lock lock(m_mutex);
    m_sSerialNumber = identity.sSerialNumber;
    m_iInstType = identity.iInstType;
    if (!bModelHas(identity.iModel, Feature::OwnSerialNumber))
    {
        const CProfile profile(sSettingsSection());
        m_sSerialNumber = profile.sGet(kSerialNumberKey, m_sSerialNumber);
        m_iInstType = profile.iGet(IDS_INSTRUMENT_TYPE_KEY, m_iInstType);
    }
}

CUVInstrument::~CUVInstrument()
{
    vRequestTermination();
    if (CAutoSamplerInstrument* pAutoSampler = m_pAutoSampler)
        pAutoSampler->vPairWith(nullptr);
    if (CXYStageInstrument* pStage = m_pXYStage)
        pStage->vSetInstrument(nullptr);
}

QString CUVInstrument::sSettingsSection() const
{
    return GetComPorNumber() + '/' + ModelInfo(iGetInstrAttached()).sSettingsKey;
}

QString CUVInstrument::GetInstrName() const
{
    return ModelInfo(iGetInstrAttached()).sName;
}

QString CUVInstrument::GetInstNameForSelectType() const
{
    return GetInstModelForSelectType(iGetInstrAttached(), bGetInstType());
}

QString CUVInstrument::GetInstrRomVersion() const
{
    return Identity().sRomVersion;
}

QString CUVInstrument::GetInstrRevision() const
{
    return QString("%1").arg(iGetInstrRomRevision(), 2, 10, QChar('0'));
}

int CUVInstrument::iGetInstrRomRevision() const
{
    return Identity().iRevision;
}

QString CUVInstrument::GetSerialNumber() const
{
    const std::scoped_lock lock(m_mutex);
    return m_sSerialNumber;
}

void CUVInstrument::SetSerialNumber(const QString& sSerialNumber)
{
    CProfile(sSettingsSection()).vSet(kSerialNumberKey, sSerialNumber);
    const std::scoped_lock lock(m_mutex);
    m_sSerialNumber = sSerialNumber;
}

int CUVInstrument::bGetInstType() const
{
    const std::scoped_lock lock(m_mutex);
    return m_iInstType;
}

void CUVInstrument::SetInstType(int iType)
{
    CProfile(sSettingsSection()).vSet(IDS_INSTRUMENT_TYPE_KEY, iType);
    const std::scoped_lock lock(m_mutex);
    m_iInstType = iType;
}

CUVInstrParameters CUVInstrument::DefaultParameters() const
{
    const CInstrStatus status = Status();
    CUVInstrParameters params(iGetInstrAttached());
    params.m_iInstType = bGetInstType();
    params.m_iRevision = iGetInstrRomRevision();
    params.m_iSamplingDevice = iGetSamplingDevice();
    params.m_bCanUse12Cell = status.m_iAccessory == Accessory::TwelveCell;
    params.m_bRSReverse = status.m_bRSReversed;
    if (status.m_iAccessory == Accessory::ThermostattedSixCell)
        params.m_multiCell.m_iCellType = CMultiCellParam::CellType::Thermostatted;
    return params;
}

SamplingDevice CUVInstrument::iGetSamplingDevice() const
{
    if (m_pXYStage)
        return SamplingDevice::XYStage;
    return m_pAutoSampler ? SamplingDevice::AutoSampler : iSamplingDeviceOf(Status().m_iAccessory);
}

CInstrStatus CUVInstrument::Status() const
{
    const std::scoped_lock lock(m_mutex);
    return m_status;
}

SLampAges CUVInstrument::vGetLampAges() const
{
    const CInstrStatus status = Status();
    return {status.m_iD2Age, status.m_iWIAge};
}

bool CUVInstrument::bHasD2Lamp() const
{
    return Identity().bHasD2Lamp;
}

bool CUVInstrument::bHasMipLamp() const
{
    return Identity().bHasMipLamp;
}

void CUVInstrument::OnReport(const SReport& report)
{
    if (!report.status)
        return;
    const auto now = std::chrono::steady_clock::now();
    {
        const std::scoped_lock lock(m_mutex);
        m_status = *report.status;
    }
    if (bIsNews(m_toldStatus, *report.status) || now - m_toldAt >= kReadingPeriod)
    {
        m_toldStatus = *report.status;
        m_toldAt = now;
        vHandOver(this, [this] { emit StatusChanged(m_toldStatus); });
    }
}

RequestStatus CUVInstrument::iMeasure(CEvent& done, SCommand command, std::shared_ptr<CReadings> pReadings)
{
    const auto sink = [this, command, pReadings](const SReport& report) {
        std::vector<SReading> aReadings;
        for (int i = report.iFirstReading; const double dRatio : report.aRatios)
        {
            aReadings.push_back({command.dX(i), command.params->dToDataMode(dRatio), dRatio, i % command.iCurves()});
            ++i;
        }
        if (!aReadings.empty())
        {
            pReadings->vAppend(aReadings);
            emit ReadingsArrived();
        }
    };
    return iRequest(done, std::move(command), sink);
}

RequestStatus CUVInstrument::iRequestInitialization(CEvent& done)
{
    return iRequest(done, {Operation::Initialize});
}

RequestStatus CUVInstrument::iRequestParameters(CEvent& done, const CUVInstrParameters& params)
{
    return iRequest(done, {.iOperation = Operation::Parameters, .params = params});
}

RequestStatus CUVInstrument::iRequestGoToWavelength(CEvent& done, double dWavelength)
{
    return iRequest(done, {.iOperation = Operation::GoToWavelength, .dNumber = dWavelength});
}

bool CUVInstrument::bIsKeyDown() const
{
    return iGetInstStat() & (bModelHas(iGetInstrAttached(), Feature::Vacuum) ? StatusBit::StartKey : StatusBit::Keys);
}

RequestStatus CUVInstrument::iRequestAutoZero(CEvent& done)
{
    return iRequest(done, {Operation::AutoZero});
}

RequestStatus CUVInstrument::iRequestScanZero(CEvent& done, Beam beam)
{
    return iRequest(done, {.iOperation = Operation::ScanZero, .iNumber = static_cast<int>(beam)});
}

RequestStatus CUVInstrument::iRequestBaseline(CEvent& done, int iBaseline)
{
    return iRequest(done, {.iOperation = Operation::Baseline, .iNumber = iBaseline});
}

RequestStatus CUVInstrument::iRequestAttenuator(CEvent& done, int iStep)
{
    return iRequest(done, {.iOperation = Operation::Attenuator, .iNumber = iStep});
}

RequestStatus CUVInstrument::iRequestScan(CEvent& done, const CUVInstrParameters& params,
                                          std::shared_ptr<CReadings> pReadings)
{
    return iMeasure(done, {.iOperation = Operation::Scan, .params = InMode(params, MeasMode::WavelengthScan)},
                    std::move(pReadings));
}

RequestStatus CUVInstrument::iRequestTimeScan(CEvent& done, const CUVInstrParameters& params,
                                              std::shared_ptr<CReadings> pReadings)
{
    return iMeasure(done, {.iOperation = Operation::TimeScan, .params = InMode(params, MeasMode::TimeScan)},
                    std::move(pReadings));
}

RequestStatus CUVInstrument::iRequestPhotometry(CEvent& done, const CUVInstrParameters& params,
                                                std::vector<double> aWavelengths, double dIntegrationSeconds,
                                                std::shared_ptr<CReadings> pReadings)
{
    return iMeasure(done,
                    {.iOperation = Operation::Photometry,
                     .dNumber = dIntegrationSeconds,
                     .aValues = std::move(aWavelengths),
                     .params = InMode(params, MeasMode::Photometry)},
                    std::move(pReadings));
}

RequestStatus CUVInstrument::iRequestLamps(CEvent& done, bool bD2, bool bWI)
{
    return iRequest(done, {.iOperation = Operation::Lamps,
                           .iNumber = (bD2 ? SCommand::kD2LampBit : 0) | (bWI ? SCommand::kWILampBit : 0)});
}

RequestStatus CUVInstrument::iRequestSleep(CEvent& done)
{
    return iRequest(done, {Operation::Sleep});
}

RequestStatus CUVInstrument::iRequestLampsAgeInfo(CEvent& done)
{
    return iRequest(done, {Operation::LampAges});
}

RequestStatus CUVInstrument::iRequestResetLampsAge(CEvent& done, Lamp iLamp)
{
    return iRequest(done, {.iOperation = Operation::ResetLampAge, .iNumber = static_cast<int>(iLamp)});
}

RequestStatus CUVInstrument::iRequestCell(CEvent& done, int iCell)
{
    return iRequest(done, {.iOperation = Operation::Cell, .iNumber = iCell});
}

RequestStatus CUVInstrument::iRequestSip(CEvent& done, const CUVSipperParameters& sipper)
{
    return iRequest(done, {.iOperation = Operation::Sip, .sipper = sipper});
}

RequestStatus CUVInstrument::iRequestVacuum(CEvent& done, VacuumOperation iOperation)
{
    return iRequest(done, {.iOperation = Operation::Vacuum, .iNumber = static_cast<int>(iOperation)});
}

RequestStatus CUVInstrument::iRequestSrialNUmber(CEvent& done, int iInstType, const QString& sSerialNumber)
{
    return iRequest(done, {.iOperation = Operation::SerialNumber, .iNumber = iInstType, .sText = sSerialNumber});
}

RequestStatus CUVInstrument::iRequestClearStartBit(CEvent& done)
{
    return iRequest(done, {Operation::ClearKeys});
}
