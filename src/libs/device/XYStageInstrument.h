#pragma once

#include "libs/device/InstrLink.h"

#include <atomic>
#include <mutex>

class CUVInstrument;

enum class StageError
{
    None = 0,
    WrongModel = 1,
    Refused = 2,
    NotResponding = 16,
};

/// Whose row of a list an association is shown in.
enum class AssociationOf
{
    Instrument = 0,
    Stage = 1,
};

/// The link to the XY stage. CInstrLink tells how requests work.
class CXYStageInstrument : public CInstrLink
{
    Q_OBJECT

public:
    /// How far it travels along each axis, in mm.
    static constexpr CDoubleRange kTravel{0, 300};
    static constexpr int kBaudRate = 38400;

    /// Looks for the stage on all serial ports that are free.
    CXYStageInstrument();
    ~CXYStageInstrument() override;

    /// A stage was found.
    bool bIsConnect() const;
    bool bIsInitialized() const { return Status().m_bInitialized; }
    CDeviceStatus Status() const;
    QString GetInstrName() const;

    /// Binds the stage to a spectrophotometer, or with null unbinds it. The event, if any, is always signalled; then
    /// GetCommandResult tells whether the stage is bound.
    void vSetInstrument(CUVInstrument* pInstrument, CEvent* pDone = nullptr);
    StageError GetCommandResult() const { return m_iBindResult; }
    static QString sGetErrorText(StageError iError);

    bool bIsConnectUVInstr() const { return pGetUVInstrument() != nullptr; }
    CUVInstrument* pGetUVInstrument() const { return m_pInstrument; }

    /// The partner's name, " on " and its port; for the stage's row, empty while it is unbound.
    QString sGetAssociation(AssociationOf iRow) const;

    RequestStatus iRequestInitialization(CEvent& done);
    RequestStatus iRequestOrigin(CEvent& done);

    /// To a point in mm. vRequestStop leaves the stage where it then is.
    RequestStatus iRequestMove(CEvent& done, CDoublePt target);

signals:
    void StatusChanged(const CDeviceStatus& status);

private:
    void OnReport(const SReport& report) override;
    void OnLinkLost() override;
    void vSetStatus(const CDeviceStatus& status);
    StageError iBind(Model iModel);

    mutable std::mutex m_mutex;
    CDeviceStatus m_status;
    std::atomic<CUVInstrument*> m_pInstrument = nullptr;
    std::atomic<StageError> m_iBindResult = StageError::None;
};
