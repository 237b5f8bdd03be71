#pragma once

#include "libs/device/InstrLink.h"

#include <atomic>

class CUVInstrument;

/// The link to an RT-900 autosampler. CInstrLink tells how requests work.
class CAutoSamplerInstrument : public CInstrLink
{
public:
    explicit CAutoSamplerInstrument(const QString& sPort);
    ~CAutoSamplerInstrument() override;

    /// The spectrophotometer that it feeds, not owned.
    std::atomic<CUVInstrument*> m_pInstrument = nullptr;

    /// Points the two at each other, after parting both from earlier partners; null only parts.
    void vPairWith(CUVInstrument* pInstrument);

    QString GetInstrName() const;

    RequestStatus iRequestInitialization(CEvent& done);

    /// Washes the needle and the port, and fills the flow cell from a vial (from 1).
    RequestStatus iRequestSample(CEvent& done, const CRT900Parameters& params, int iVial);
};
