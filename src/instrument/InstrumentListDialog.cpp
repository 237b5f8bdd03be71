#include "instrument/InstrumentListDialog.h"

#include "app/Monitor.h"
#include "app/Strings.h"
#include "app/Vantrel.h"
#include "framework/MessageBox.h"
#include "instrument/Attachment.h"
#include "instrument/ServiceDialogs.h"
#include "instrument/Strings.h"
#include "libs/device/AutoSamplerInstrument.h"
#include "libs/device/InstrDetector.h"
#include "libs/device/Ports.h"
#include "libs/device/UVInstrument.h"
#include "libs/device/XYStageInstrument.h"
#include "libs/method/UVMethod.h"
#include "libs/utility/Service.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace
{
using enum Model;

CXYStageInstrument* pStage()
{
    return theApp().m_pXYStage.get();
}

CMonitorDocBase* pMonitorOfStage()
{
    return pStage() && pStage()->bIsConnectUVInstr() ? theApp().pFindMonitor(pStage()->pGetUVInstrument()) : nullptr;
}

QString sNameOnPort(const auto* pLink)
{
    return pLink ? sOnPort(pLink->GetInstrName(), pLink->GetComPorNumber()) : QString();
}

QString sAssociationOf(const CUVInstrument& instrument)
{
    const CXYStageInstrument* pItsStage = instrument.m_pXYStage;
    if (pItsStage && !instrument.m_pAutoSampler.load())
        return pItsStage->sGetAssociation(AssociationOf::Instrument);
    return sNameOnPort(instrument.m_pAutoSampler.load());
}

QTreeWidget* pCreateList(const QStringList& headings, int iRows)
{
    auto* pList = new QTreeWidget;
    pList->setHeaderLabels(headings);
    pList->setRootIsDecorated(false);
    pList->setAllColumnsShowFocus(true);
    pList->setFixedHeight(pList->fontMetrics().height() * (iRows + 3));
    return pList;
}

/// -1 while none is selected.
int iSelectedRow(const QTreeWidget* pList)
{
    return pList ? pList->indexOfTopLevelItem(pList->selectedItems().value(0)) : -1;
}

void vFill(QTreeWidget& list, const QList<QStringList>& rows, int iSelected)
{
    const QSignalBlocker quiet(list);
    list.clear();
    for (const QStringList& cells : rows)
    {
        auto* pItem = new QTreeWidgetItem(&list, cells.mid(0, list.columnCount()));
        for (int iColumn = 0; iColumn < list.columnCount(); ++iColumn)
            pItem->setTextAlignment(iColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    list.setCurrentItem(list.topLevelItem(iSelected));

    constexpr int kColumnGap = 16;
    constexpr int kMostWidth = 1200;
    list.header()->setStretchLastSection(false);
    for (int iColumn = 0; iColumn < list.columnCount(); ++iColumn)
    {
        list.resizeColumnToContents(iColumn);
        list.setColumnWidth(iColumn, list.columnWidth(iColumn) + kColumnGap);
    }
    list.setMinimumWidth(std::min(list.header()->length() + 2 * list.frameWidth(), kMostWidth));
    list.header()->setStretchLastSection(true);
}
} // namespace

CInstrumentListDialog::CInstrumentListDialog(QWidget* pParent)
    : CDialog("Connected Instruments", pParent, HelpTopic::ConnectedInstruments), m_bXYMode(pStage() != nullptr)
{
    if (CMonitorDocBase* pMonitor = pMonitorOfStage())
        m_bManualMode = pMonitor->pGetMethod()->m_bXYStageManual;
    vFindInstruments();

    const bool bHasAccessories = m_bXYMode || !theApp().m_aAutoSamplers.empty();
    QStringList headings{IDS_INSTRUMENT, IDS_VERSION, IDS_REVISION, IDS_PORT, IDS_SERIAL_NUMBER};
    if (bHasAccessories)
        headings << IDS_ASSOCIATED_WITH;
    m_pInstrumentList = pCreateList(headings, 4);
    connect(m_pInstrumentList, &QTreeWidget::itemSelectionChanged, &Form(), &CForm::vRefresh);
    connect(m_pInstrumentList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (bCanOpenMonitor())
            OnOpenMonitor();
    });
    Form().Add(m_pInstrumentList);
    vAddInstrumentButtons();
    if (bHasAccessories)
        vAddAccessoryPanel();
    vSetButtons("Clos&e", {});
    vFillLists();
}

CInstrumentListDialog::~CInstrumentListDialog()
{
    if (pStage() && !pMonitorOfStage())
        pStage()->vSetInstrument(nullptr);
}

void CInstrumentListDialog::vFindInstruments()
{
    const CWaitCursor wait;
    if (!bListAttached(kUsbPort))
        if (const Model iModel = CInstrDetector(kUsbPort, kFastBaudRate).m_iModel; bModelHas(iModel, Feature::Usb))
            vListNewLink(kUsbPort, iModel);

    for (const QString& sPort : SerialPortNames())
    {
        const auto bIsHere = [&](const auto& pLink) { return pLink && pLink->GetComPorNumber() == sPort; };
        if (!bIsHere(pStage()) && !bListAttached(sPort) && std::ranges::none_of(theApp().m_aAutoSamplers, bIsHere))
            vProbeSerialPort(sPort);
    }
    m_held.vTell();
}

void CInstrumentListDialog::vProbeSerialPort(const QString& sPort)
{
    // The slowest speed goes first; whatever answers ends the search on this port.
    for (const int iBaudRate : SerialBaudRates())
    {
        const CInstrDetector detector(sPort, iBaudRate);
        const Model iFound = detector.m_iModel;
        if (iFound == None && detector.m_heldBy)
        {
            m_held.vNote(sPort, detector.m_heldBy);
            return;
        }
        if (iFound == None)
            continue;
        if (bModelHas(iFound, Feature::FoundOnSerialPort) && ModelInfo(iFound).iBaudRate == iBaudRate)
            vListNewLink(sPort, iFound);
        if (iFound == RT900 && ModelInfo(RT900).iBaudRate == iBaudRate)
            if (auto pSampler = std::make_unique<CAutoSamplerInstrument>(sPort); pSampler->iGetInstrAttached() != None)
                theApp().m_aAutoSamplers.push_back(std::move(pSampler));
        return;
    }
}

bool CInstrumentListDialog::bListAttached(const QString& sPort)
{
    const auto& attached = theApp().m_aInstruments;
    const auto found = std::ranges::find(attached, sPort, &CUVInstrument::GetComPorNumber);
    if (found != attached.end())
        m_listed.push_back({found->get(), nullptr});
    return found != attached.end();
}

void CInstrumentListDialog::vListNewLink(const QString& sPort, Model iModel)
{
    auto pLink = std::make_unique<CUVInstrument>(sPort, ModelInfo(iModel).iBaudRate, iModel);
    if (pLink->iGetInstrAttached() != None)
        m_listed.push_back({pLink.get(), std::move(pLink)});
}

void CInstrumentListDialog::vAddInstrumentButtons()
{
    CForm& buttons = Form().Inline();
    buttons.Button("&Open Monitor", [this] { OnOpenMonitor(); }).EnabledIf([this] { return bCanOpenMonitor(); });
    buttons.Button("&Close Monitor", [this] { OnCloseMonitor(); }).EnabledIf([this] { return pSelectedMonitor(); });

    const auto AddService = [&](const QString& sText, void (*pService)(CUVInstrument&)) -> CField& {
        const auto vRun = [this, pService] {
            pService(*pSelected());
            vFillLists();
        };
        return buttons.Button(sText, vRun).VisibleIf([this] { return bOffersService(); });
    };
    AddService("&Serial Number...", vEditSerialNumber).EnabledIf([this] { return bCanService(); });
    AddService("Instrument &Name", vEditInstrumentName).EnabledIf([this] {
        return bCanService() && bHasVariants(*pSelected());
    });
}

void CInstrumentListDialog::vAddAccessoryPanel()
{
    m_pAccessoryList = pCreateList({IDS_ACCESSORY, IDS_PORT, IDS_ASSOCIATED_WITH}, 1);
    connect(m_pAccessoryList, &QTreeWidget::itemSelectionChanged, &Form(), &CForm::vRefresh);
    Form().Add(m_pAccessoryList);

    CForm& group = Form().Group("Association");
    group.Value("Instrument:", [this] { return pSelected() ? sDisplayTitle(*pSelected()) : QString(); });
    group.Value("Accessory:", [this] { return sSelectedAccessory(); });

    CForm& row = group.Inline();
    const auto vToggle = [this] {
        m_bXYMode ? OnXYStageAccess() : OnAssociate();
        vFillLists();
    };
    row.Button(IDS_ASSOCIATE, vToggle).VisibleIf([this] { return !bSelectionIsAssociated(); }).EnabledIf([this] {
        return bCanAssociate();
    });
    row.Button(IDS_BREAK, vToggle).VisibleIf([this] { return bSelectionIsAssociated(); });
    if (m_bXYMode && CXYStageParam::bControllable())
    {
        CField& manual = row.Check("XY stage &manual mode", m_bManualMode);
        manual.EnabledIf([this] { return iSelectedRow(m_pAccessoryList) >= 0; }).OnChange([this, &manual] {
            OnXYStageManualMode();
            manual.vLoad();
        });
    }
}

void CInstrumentListDialog::vFillLists()
{
    // The lists' columns fit their texts, and the dialog grows with them.
    vKeepCentreWhile([this] { vFillRows(); });
}

void CInstrumentListDialog::vFillRows()
{
    QList<QStringList> rows;
    for (const auto& [pInstrument, pOwnLink] : m_listed)
        rows.push_back({pInstrument->GetInstNameForSelectType(), pInstrument->GetInstrRomVersion(),
                        pInstrument->GetInstrRevision(), pInstrument->GetComPorNumber(), pInstrument->GetSerialNumber(),
                        sAssociationOf(*pInstrument)});
    const int iSelected = iSelectedRow(m_pInstrumentList);
    vFill(*m_pInstrumentList, rows, 0 <= iSelected && iSelected < rows.size() ? iSelected : 0);

    if (m_pAccessoryList)
    {
        rows.clear();
        if (m_bXYMode && pStage())
            rows.push_back({pStage()->GetInstrName(), pStage()->GetComPorNumber(),
                            pStage()->sGetAssociation(AssociationOf::Stage)});
        if (!m_bXYMode)
            for (const auto& pSampler : theApp().m_aAutoSamplers)
                rows.push_back({pSampler->GetInstrName(), pSampler->GetComPorNumber(),
                                sNameOnPort(pSampler->m_pInstrument.load())});
        vFill(*m_pAccessoryList, rows, std::max(iSelectedRow(m_pAccessoryList), 0));
    }
    Form().vRefresh();
}

void CInstrumentListDialog::vDropSelectedRow()
{
    m_listed.erase(m_listed.begin() + iSelectedRow(m_pInstrumentList));
    vFillLists();
    vWarn(IDS_CONNECTION_BROKEN);
}

CInstrumentListDialog::SListed* CInstrumentListDialog::pSelectedRow()
{
    const int iRow = iSelectedRow(m_pInstrumentList);
    return 0 <= iRow && iRow < std::ssize(m_listed) ? &m_listed[iRow] : nullptr;
}

CUVInstrument* CInstrumentListDialog::pSelected()
{
    return pSelectedRow() ? pSelectedRow()->pInstrument.get() : nullptr;
}

CMonitorDocBase* CInstrumentListDialog::pSelectedMonitor()
{
    return pSelected() ? theApp().pFindMonitor(pSelected()) : nullptr;
}

CAutoSamplerInstrument* CInstrumentListDialog::pSelectedSampler() const
{
    const int iRow = iSelectedRow(m_pAccessoryList);
    return m_bXYMode || iRow < 0 ? nullptr : theApp().m_aAutoSamplers.at(iRow).get();
}

QString CInstrumentListDialog::sSelectedAccessory() const
{
    if (m_bXYMode && pStage() && iSelectedRow(m_pAccessoryList) >= 0)
        return pStage()->sGetAssociation(AssociationOf::Instrument);
    return sNameOnPort(pSelectedSampler());
}

bool CInstrumentListDialog::bSelectionIsAssociated()
{
    if (!pSelected())
        return false;
    if (m_bXYMode)
        return pStage() && pSelected()->m_pXYStage == pStage();
    return pSelectedSampler() && pSelected()->m_pAutoSampler == pSelectedSampler();
}

bool CInstrumentListDialog::bCanAssociate()
{
    if (!pSelected())
        return false;
    const Model iModel = pSelected()->iGetInstrAttached();
    if (m_bXYMode)
        return bModelHas(iModel, Feature::XYStage) && pStage() && pStage()->bIsCommunicating();
    return bModelHas(iModel, Feature::AutoSampler) && pSelectedSampler();
}

bool CInstrumentListDialog::bCanOpenMonitor()
{
    return pSelected() && theApp().m_aInstruments.empty();
}

bool CInstrumentListDialog::bOffersService()
{
    const Model iModel = pSelected() ? pSelected()->iGetInstrAttached() : None;
    return iModel != Q2600 && (iModel != Q8800 || iGetService() != 0);
}

bool CInstrumentListDialog::bCanService()
{
    return pSelected() && (pSelected()->iGetInstrAttached() != Q8800 || theApp().bIsInstrumentIdle(*pSelected()));
}

void CInstrumentListDialog::OnOpenMonitor()
{
    if (pSelected()->bIsCommBroken())
        return vDropSelectedRow();
    CAttachment(theApp()).OpenMonitor(std::move(pSelectedRow()->pOwnLink), m_bManualMode);
    EndDialog(true);
}

void CInstrumentListDialog::OnCloseMonitor()
{
    SListed& row = *pSelectedRow();
    const Model iModel = row.pInstrument->iGetInstrAttached();
    const QString sPort = row.pInstrument->GetComPorNumber();
    CMonitorDocBase& monitor = *pSelectedMonitor();

    // A stage that is still bound would end with the monitor.
    if (row.pInstrument->m_pXYStage.load())
    {
        if (!monitor.pGetMonitorView()->bCloseInstrument(SamplingDevice::None, m_bManualMode, false))
            return;
        theApp().vDisconnectXYStage(false);
    }
    else if (CAutoSamplerInstrument* pSampler = row.pInstrument->m_pAutoSampler; pSampler && iModel == Q9100)
        vPairAutoSampler(*pSampler, nullptr);

    monitor.pGetMonitorFrame()->close();
    if (!row.pInstrument)
    {
        row.pOwnLink = std::make_unique<CUVInstrument>(sPort, ModelInfo(iModel).iBaudRate, iModel);
        row.pInstrument = row.pOwnLink.get();
        if (row.pInstrument->bIsCommBroken())
            return vDropSelectedRow();
    }
    vFillLists();
    m_pInstrumentList->setFocus();
}

void CInstrumentListDialog::OnAssociate()
{
    vPairAutoSampler(*pSelectedSampler(), bSelectionIsAssociated() ? nullptr : pSelected());
}

void CInstrumentListDialog::OnXYStageAccess()
{
    CMonitorViewBase* pView = pSelectedMonitor() ? pSelectedMonitor()->pGetMonitorView() : nullptr;
    if (bSelectionIsAssociated())
    {
        if (!pView || pView->bCloseInstrument(SamplingDevice::None, m_bManualMode, true))
            theApp().vDisconnectXYStage(false);
    }
    else if (bBindXYStage(*pStage(), *pSelected()) && pView)
    {
        if (pView->bCloseInstrument(SamplingDevice::XYStage, m_bManualMode, true))
            pView->vSetXYStageStatusEvent(*pStage());
        else
            pStage()->vSetInstrument(nullptr);
    }
}

void CInstrumentListDialog::OnXYStageManualMode()
{
    const CMonitorDocBase* pMonitor = pMonitorOfStage();
    if (pMonitor && !pMonitor->pGetMonitorView()->bCloseInstrument(SamplingDevice::XYStage, m_bManualMode, true))
        m_bManualMode = !m_bManualMode;
}
