#include "libs/device/AutoSamplerInstrument.h"

#include "libs/device/Protocol.h"
#include "libs/device/UVInstrument.h"

CAutoSamplerInstrument::CAutoSamplerInstrument(const QString& sPort)
{
    bConnect(sPort, ModelInfo(Model::RT900).iBaudRate,
             [](const SIdentity& identity) { return identity.iModel == Model::RT900; });
}

CAutoSamplerInstrument::~CAutoSamplerInstrument()
{
    vRequestTermination();
    vPairWith(nullptr);
}

void CAutoSamplerInstrument::vPairWith(CUVInstrument* pInstrument)
{
    if (CUVInstrument* pFormer = m_pInstrument.exchange(pInstrument))
        pFormer->m_pAutoSampler = nullptr;
    if (CAutoSamplerInstrument* pRival = pInstrument ? pInstrument->m_pAutoSampler.exchange(this) : nullptr)
        pRival->m_pInstrument = nullptr;
}

QString CAutoSamplerInstrument::GetInstrName() const
{
    return ModelInfo(Model::RT900).sName;
}

RequestStatus CAutoSamplerInstrument::iRequestInitialization(CEvent& done)
{
    return iRequest(done, {Operation::Initialize});
}

RequestStatus CAutoSamplerInstrument::iRequestSample(CEvent& done, const CRT900Parameters& params, int iVial)
{
    return iRequest(done, {.iOperation = Operation::Sample, .iNumber = iVial, .rt900 = params});
}
