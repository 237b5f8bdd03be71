#pragma once

#include "framework/Dialog.h"
#include "instrument/Attachment.h"
#include "libs/device/Models.h"

#include <QPointer>

#include <memory>

class CAutoSamplerInstrument;
class CMonitorDocBase;
class CUVInstrument;
class CXYStageInstrument;
class QTreeWidget;

/// Tools > Instruments: everything that answers on a port, with the buttons that attach, pair and service it.
class CInstrumentListDialog : public CDialog
{
public:
    /// Searches the ports.
    explicit CInstrumentListDialog(QWidget* pParent = nullptr);
    ~CInstrumentListDialog() override;

private:
    /// One row of the list of spectrophotometers.
    struct SListed
    {
        QPointer<CUVInstrument> pInstrument;
        std::unique_ptr<CUVInstrument> pOwnLink; ///< Null while the application holds the link.
    };

    /// Tells of the ports that other programs hold.
    void vFindInstruments();
    void vProbeSerialPort(const QString& sPort);
    bool bListAttached(const QString& sPort);
    void vListNewLink(const QString& sPort, Model iModel);

    void vAddInstrumentButtons();
    void vAddAccessoryPanel();
    void vFillLists();
    void vFillRows();
    void vDropSelectedRow();

    SListed* pSelectedRow();
    CUVInstrument* pSelected();
    CMonitorDocBase* pSelectedMonitor();
    CAutoSamplerInstrument* pSelectedSampler() const;
    QString sSelectedAccessory() const;
    bool bSelectionIsAssociated();
    bool bCanAssociate();
    bool bCanOpenMonitor();
    bool bOffersService();
    bool bCanService();

    void OnOpenMonitor();
    void OnCloseMonitor();
    void OnAssociate();
    void OnXYStageAccess();
    void OnXYStageManualMode();

    std::vector<SListed> m_listed;
    CHeldPorts m_held;
    bool m_bXYMode; ///< There was a stage when the dialog opened; it then takes the autosamplers' place.
    bool m_bManualMode = false;
    QTreeWidget* m_pInstrumentList;
    QTreeWidget* m_pAccessoryList = nullptr;
};
