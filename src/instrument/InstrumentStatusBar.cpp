#include "instrument/InstrumentStatusBar.h"
#include "framework/TextFit.h"

#include "app/Monitor.h"
#include "framework/Clock.h"
#include "framework/Numbers.h"
#include "instrument/MiniStatusFrame.h"
#include "instrument/Strings.h"
#include "instrument/VacuumMonitorBar.h"
#include "libs/device/XYStageInstrument.h"
#include "libs/method/UVMethod.h"
#include "libs/utility/NumberText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace
{
constexpr int kPanelWidth = 236;
constexpr int kValueWidth = 146;
constexpr double kValueScale = 2.9;
constexpr int kProgressSteps = 10000;
constexpr QColor kReady(0, 255, 0);
constexpr QColor kBusy(255, 255, 0);
constexpr QColor kBaselineWarning(0, 255, 255);
constexpr QColor kFault(0xC6, 0x28, 0x28);
constexpr QColor kLampLit(255, 200, 50);

/// An invalid colour removes the highlight.
void vHighlight(QLabel& label, const QColor& background, const QColor& text = Qt::black)
{
    QPalette colors;
    if (background.isValid())
    {
        colors.setColor(QPalette::Window, background);
        colors.setColor(QPalette::WindowText, text);
    }
    label.setAutoFillBackground(background.isValid());
    label.setPalette(colors);
}

QLabel* pCreateLabel(const QString& sText, Qt::Alignment alignment, double dScale = 1, bool bBold = false)
{
    auto* pLabel = new QLabel(sText);
    QFont font = pLabel->font();
    font.setPointSizeF(font.pointSizeF() * dScale);
    font.setBold(bBold);
    pLabel->setFont(font);
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setAlignment(alignment | Qt::AlignVCenter);
    return pLabel;
}

QLabel* pCreateBanner(double dScale)
{
    QLabel* pBanner = pCreateLabel({}, Qt::AlignHCenter, dScale, true);
    pBanner->setWordWrap(true);
    pBanner->setMargin(6);
    pBanner->hide();
    return pBanner;
}

/// So that what follows it does not jump when it comes and goes.
void vKeepRoom(QWidget& widget)
{
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

QString sAttenuation(int iStep)
{
    return QStringList{IDS_ATTENUATION_10, IDS_ATTENUATION_100, IDS_ATTENUATION_1000, IDS_ATTENUATION_10000}.value(
        iStep - 1);
}

QString sCount(int iNumber, const QString& sZero)
{
    if (iNumber < 0)
        return {};
    return iNumber == 0 ? sZero : QString::number(iNumber);
}

bool bUsesBaseline(const CUVMethod& method, MeasMode iMode)
{
    switch (iMode)
    {
    case MeasMode::TimeScan: return false;
    case MeasMode::Photometry: return method.m_quant.bScans();
    case MeasMode::XYPhotometry: return !method.m_instr.bHas(Feature::OwnZero);
    default: return true;
    }
}
} // namespace

void CInstrumentStatusBar::SRow::vShow(bool bShow, const QString& sText) const
{
    pCaption->setVisible(bShow);
    pValue->setVisible(bShow);
    pValue->setText(sText);
}

CInstrumentStatusBar::CInstrumentStatusBar(QWidget* pParent)
    : QFrame(pParent), m_pMessage(pCreateBanner(1.5)), m_pProgress(new QProgressBar), m_pWarnings(pCreateBanner(1))
{
    setFixedWidth(kPanelWidth);
    m_pMessage->setMinimumHeight(48);
    m_pProgress->setRange(0, kProgressSteps);
    m_pProgress->setTextVisible(false);
    m_pProgress->setFixedHeight(10);
    m_pProgress->hide();
    vKeepRoom(*m_pMessage);
    vKeepRoom(*m_pProgress);
    vHighlight(*m_pWarnings, kFault, Qt::white);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pCreateDisplay());
    pLayout->addWidget(m_pMessage);
    pLayout->addWidget(m_pProgress);
    pLayout->addLayout(pCreateLamps());
    pLayout->addSpacing(4);
    pLayout->addLayout(pCreateRows());
    pLayout->addWidget(m_pWarnings);
    pLayout->addStretch();
    vRefresh();
}

QWidget* CInstrumentStatusBar::pCreateDisplay()
{
    auto* pDisplay = new QFrame;
    QPalette colors;
    colors.setColor(QPalette::Window, QColor(0x14, 0x23, 0x3C));
    colors.setColor(QPalette::WindowText, Qt::white);
    pDisplay->setPalette(colors);
    pDisplay->setAutoFillBackground(true);

    auto* pGrid = new QGridLayout(pDisplay);
    pGrid->setColumnStretch(1, 1);
    const auto AddRow = [&](const QString& sCaption, double dScale) {
        const SRow row{pCreateLabel(sCaption, Qt::AlignLeft, 1.2), pCreateLabel({}, Qt::AlignRight, dScale, true)};
        // Its size is the panel's, whatever the digits.
        row.pValue->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        row.pCaption->setBuddy(row.pValue);
        const int iRow = pGrid->rowCount();
        pGrid->addWidget(row.pCaption, iRow, 0);
        pGrid->addWidget(row.pValue, iRow, 1);
        return row;
    };
    m_value = AddRow({}, kValueScale);
    m_value.pValue->setFixedHeight(m_value.pValue->sizeHint().height());
    m_wavelength = AddRow("nm:", 2);
    return pDisplay;
}

QLayout* CInstrumentStatusBar::pCreateLamps()
{
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(3);
    for (const Lamp lamp : {Lamp::WI, Lamp::D2})
    {
        auto* pCheck = m_lampChecks[static_cast<int>(lamp)] =
            new QCheckBox(lamp == Lamp::D2 ? "D2 Lamp" : IDS_WI_LAMP.sText());
        pCheck->setEnabled(false);
        connect(pCheck, &QCheckBox::clicked, this, [this, lamp](bool bLit) { emit LampSwitched(lamp, bLit); });

        auto* pMarker = m_lampMarkers[static_cast<int>(lamp)] = new QLabel;
        pMarker->setFixedSize(10, 10);
        pMarker->setStyleSheet(
            sFormat("background: %s; border: 1px solid #a66f00; border-radius: 5px", kLampLit.name()));
        pMarker->setToolTip("This lamp is in use");
        vKeepRoom(*pMarker);
        pRow->addWidget(pCheck);
        pRow->addWidget(pMarker);
        pRow->addStretch();
    }
    m_pXeLamp = pCreateLabel("Xe Lamp", Qt::AlignHCenter);
    m_pXeLamp->setMargin(3);

    auto* pLamps = new QVBoxLayout;
    pLamps->addLayout(pRow);
    pLamps->addWidget(m_pXeLamp);
    return pLamps;
}

QLayout* CInstrumentStatusBar::pCreateRows()
{
    auto* pGrid = new QGridLayout;
    pGrid->setColumnStretch(1, 1);
    const auto AddRow = [&](const QString& sCaption) {
        const SRow row{pCreateLabel(sCaption, Qt::AlignLeft), pCreateLabel({}, Qt::AlignRight, 1.15, true)};
        row.pValue->setMargin(1);
        row.pCaption->setBuddy(row.pValue);
        const int iRow = pGrid->rowCount();
        pGrid->addWidget(row.pCaption, iRow, 0);
        pGrid->addWidget(row.pValue, iRow, 1, Qt::AlignRight);
        return row;
    };
    m_slit = AddRow("Slit:");
    m_baseline = AddRow("Baseline:");
    m_attenuator = AddRow("Attenuator:");
    m_temperature = AddRow("Temp:");
    m_cell = AddRow(IDS_CELL.sText() + ':');
    m_sample = AddRow(IDS_SAMPLE.sText() + ':');
    m_replicate = AddRow("Replicate:");
    m_x = AddRow(IDS_X_COORDINATE.sText() + ':');
    m_y = AddRow(IDS_Y_COORDINATE.sText() + ':');
    return pGrid;
}

void CInstrumentStatusBar::vSetDocument(CMonitorDocBase& document)
{
    m_pDocument = &document;
    CUVInstrument& instrument = *document.pGetInstrument();
    {
        const std::scoped_lock lock(m_mutex);
        m_iModel = instrument.iGetInstrAttached();
        m_format.iSlitDecimals = ModelInfo(m_iModel).iSlitDecimals;
    }
    const bool bVacuum = bModelHas(m_iModel, Feature::Vacuum);
    m_lampChecks[static_cast<int>(Lamp::WI)]->setText(bVacuum ? IDS_MIP_LAMP : IDS_WI_LAMP);
    if (m_pVacuumBar)
        m_pVacuumBar->setVisible(bVacuum);

    connect(&instrument, &CUVInstrument::StatusChanged, this, &CInstrumentStatusBar::vShowStatus);
    connect(&instrument, &CInstrLink::CommunicationChanged, this, &CInstrumentStatusBar::vSetOnline);
    if (CXYStageInstrument* pStage = instrument.m_pXYStage)
        vSetXYStage(*pStage);
    vShowStatus(instrument.Status());
}

void CInstrumentStatusBar::vSetXYStage(CXYStageInstrument& stage)
{
    m_pStage = &stage;
    connect(&stage, &CXYStageInstrument::StatusChanged, this, &CInstrumentStatusBar::vRefresh, Qt::UniqueConnection);
    vRefresh();
}

void CInstrumentStatusBar::vShowZoomWindow()
{
    // It is kept when it is closed, and so comes back in the same place.
    if (!m_pZoomWindow)
        m_pZoomWindow = new CMiniStatusFrame(m_value.pCaption->text(), bShowsTemperature(m_iModel, m_status), this);
    m_pZoomWindow->setWindowTitle(
        sShortened(IDS_STATUS_WINDOW_TITLE.Format(m_pDocument ? m_pDocument->GetTitle() : QString()), kMostInTitle));
    vRefresh();
    m_pZoomWindow->show();
    m_pZoomWindow->raise();
    m_pZoomWindow->activateWindow();
}

void CInstrumentStatusBar::vShowStatus(const CInstrStatus& status)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_status = status;
    }
    // The Q-2600 goes from sipping to waiting within one request.
    if (m_iModel == Model::Q2600 && status.m_iSamplingPhase == SamplingPhase::Waiting &&
        m_sMessage.compare(IDS_SIPPING.sText() + "...", Qt::CaseInsensitive) == 0)
        m_sMessage = IDS_TIME_DELAY.sText() + "...";
    vRefresh();
    if (m_pVacuumBar)
        m_pVacuumBar->vShowStatus(status);

    if (std::exchange(m_iLastState, status.m_iState) != status.m_iState)
        emit StateChanged();
    if (bAsksToStart(m_iModel, status, m_bRemoteStart))
        emit StartRequested();
}

void CInstrumentStatusBar::vRefresh()
{
    vShowReadings(m_status);
    vShowLamps(m_status);
    vShowBaseline(m_status);
    vShowSample(m_status);
    vShowWarnings(m_status);
    vShowMessage();
}

void CInstrumentStatusBar::vShowReadings(const CInstrStatus& status)
{
    if (!m_bOnline || !status.m_bInitialized || (m_iModel == Model::Q8800 && !status.m_bReadingValid))
        m_texts = {};
    else if (status.m_dWavelength >= 0)
        m_texts = ReadingTexts(m_iModel, status, m_format);

    const auto sWithUnit = [](const QString& sText, const QString& sUnit) {
        return sText.isEmpty() ? sText : sText + ' ' + sUnit;
    };
    const bool bTemperature = bShowsTemperature(m_iModel, status);
    m_value.pCaption->setText(m_format.sUnit + ':');
    m_value.vShow(true, m_texts.sValue);
    m_wavelength.vShow(true, m_texts.sWavelength);
    m_slit.vShow(true, sWithUnit(m_texts.sSlit, IDS_NM));
    m_temperature.vShow(bTemperature, sWithUnit(m_texts.sTemperature, "°C"));
    m_attenuator.vShow(status.m_iAttenuator >= 1, sAttenuation(status.m_iAttenuator));
    if (m_pZoomWindow)
        m_pZoomWindow->vSetTexts(m_value.pCaption->text(), m_texts, bTemperature);
}

void CInstrumentStatusBar::vShowLamps(const CInstrStatus& status)
{
    const bool bXenon = bModelHas(m_iModel, Feature::XenonLamp);
    const Lamp inUse = status.m_iStatusBits & StatusBit::D2InUse ? Lamp::D2 : Lamp::WI;
    for (const Lamp lamp : {Lamp::D2, Lamp::WI})
    {
        m_lampChecks[static_cast<int>(lamp)]->setVisible(!bXenon);
        m_lampMarkers[static_cast<int>(lamp)]->setVisible(!bXenon && lamp == inUse);
    }
    m_pXeLamp->setVisible(bXenon);
    vHighlight(*m_pXeLamp, status.m_bXeLampLit ? kLampLit : QColor());

    if (m_pDocument && bModelHas(m_iModel, Feature::Vacuum) && m_pDocument->pGetMethod()->m_instr.m_bWILamp)
        vSetLampCheck(Lamp::WI, status.m_iStatusBits & StatusBit::MipLampLit);
}

void CInstrumentStatusBar::vShowBaseline(const CInstrStatus& status)
{
    if (!m_pDocument)
        return m_baseline.vShow(false, {});
    const CUVMethod& method = *m_pDocument->pGetMethod();
    const CUVInstrParameters& params = method.m_instr;
    const CMonitorViewBase* pView = m_pDocument->pGetMonitorView();

    const bool bCorrects = params.iGetBaselineMode() != params.iGetNoBaselineCode();
    m_baseline.vShow(bUsesBaseline(method, pView ? pView->iGetMeasurementMode() : method.iGetMeasMode()),
                     bCorrects ? params.GetBaselineCorrectionTxt() : QString());
    const bool bWarns = bCorrects && !bIsBaselineValid(params, status);
    vHighlight(*m_baseline.pValue, bWarns ? kBaselineWarning : QColor());
    m_baseline.pValue->setToolTip(bWarns ? "This baseline does not fit the method. Record it again." : "");
}

void CInstrumentStatusBar::vShowSample(const CInstrStatus& status)
{
    const CUVInstrParameters* pParams = m_pDocument ? &m_pDocument->pGetMethod()->m_instr : nullptr;
    const bool bOwnCellRow = bModelHas(m_iModel, Feature::BlankCell);

    QString sNumber = sCount(m_iSampleNumber, "0");
    if (m_sampleKind == MeasuredKind::Cell && !bOwnCellRow && status.m_iCell >= 1)
        sNumber = QString::number(status.m_iCell);
    if (pParams && pParams->bHas(Feature::Vacuum) && pParams->m_bInstrumentNumbering)
        sNumber = sCount(status.m_iSampleNumber, IDS_BLANK);
    m_sample.vShow(true, sNumber);
    m_replicate.vShow(m_iReplicate >= 1, QString::number(m_iReplicate));
    m_cell.vShow(bOwnCellRow && m_sampleKind >= MeasuredKind::StandardInCell, sCount(status.m_iCell, IDS_CELL_A));

    const bool bOnStage = pParams && pParams->iGetSamplingDevice() == SamplingDevice::XYStage;
    const CDeviceStatus stage = m_pStage ? m_pStage->Status() : CDeviceStatus();
    m_x.vShow(bOnStage, stage.m_bConnected ? sFixed(stage.Position().x, 1) : QString());
    m_y.vShow(bOnStage, stage.m_bConnected ? sFixed(stage.Position().y, 1) : QString());
}

void CInstrumentStatusBar::vShowWarnings(const CInstrStatus& status)
{
    QStringList warnings = StatusWarnings(m_iModel, status);
    if (const QString sFault = sHardwareMessage(m_iModel, status); !sFault.isEmpty())
        warnings.prepend(sFault);
    m_pWarnings->setText(warnings.join('\n'));
    m_pWarnings->setVisible(!warnings.isEmpty());
}

void CInstrumentStatusBar::vShowMessage()
{
    m_pMessage->setText(m_bOnline ? m_sMessage : IDS_OFF_LINE.sText());
    vHighlight(*m_pMessage, m_bOnline && !m_bBusy ? kReady : kBusy, m_bOnline ? Qt::black : kFault);
    m_pMessage->setVisible(!m_pMessage->text().isEmpty());
    m_pProgress->setVisible(m_bOnline && m_progressTimer.isActive());
}

void CInstrumentStatusBar::vSetDataFormat(YMode eDataMode, const QString& sUnit, int iDecimals, double dZeroAbsValue)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_format = {eDataMode, sUnit, iDecimals, m_format.iSlitDecimals, dZeroAbsValue};
    }
    // Sized for the longest value of the format, so that no digit is cut off and the figures never change size.
    const QString sLongest = UVDATASTREX(eDataMode == YMode::Absorbance ? 10 : 100, iDecimals);
    QFont valueFont = m_value.pValue->font();
    valueFont.setPointSizeF(font().pointSizeF() * kValueScale);
    const double dFit = std::min(1.0, kValueWidth / QFontMetricsF(valueFont).horizontalAdvance(sLongest));
    valueFont.setPointSizeF(valueFont.pointSizeF() * dFit);
    m_value.pValue->setFont(valueFont);
    vRefresh();
}

void CInstrumentStatusBar::vSetSampleKind(MeasuredKind kind)
{
    m_sampleKind = kind;
    if (kind == MeasuredKind::Standard || kind == MeasuredKind::StandardInCell)
        m_sample.pCaption->setText(IDS_STANDARD.sText() + ':');
    else if (kind != MeasuredKind::Cell)
        m_sample.pCaption->setText(IDS_SAMPLE.sText() + ':');
    else if (!bModelHas(m_iModel, Feature::BlankCell))
        m_sample.pCaption->setText(IDS_CELL.sText() + ':');
    vRefresh();
}

void CInstrumentStatusBar::vSetSampleNumber(int iNumber)
{
    m_iSampleNumber = iNumber;
    vRefresh();
}

void CInstrumentStatusBar::vSetReplicateCount(int iReplicate)
{
    m_iReplicate = iReplicate;
    vRefresh();
}

void CInstrumentStatusBar::vSetOnline(bool bOnline)
{
    m_bOnline = bOnline;
    if (m_pVacuumBar)
        m_pVacuumBar->vSetOnline(bOnline);
    if (bOnline)
        vEndProgress();
    vRefresh();
}

void CInstrumentStatusBar::vStartProgress(const QString& sText, double dSeconds,
                                          std::function<std::optional<double>()> elapsed)
{
    m_sMessage = sText + "...";
    m_bBusy = true;
    m_progressTimer.stop();
    if (dSeconds > 0)
    {
        // A step that outlasts its estimate starts the bar again, so that it never seems to hang.
        m_progressTimer.disconnect();
        m_progressTimer.callOnTimeout(this, [this, dSeconds, elapsed = std::move(elapsed), start = CClock::Now()] {
            const std::optional<double> dReported = elapsed ? elapsed() : std::nullopt;
            const double dPassed = dReported.value_or((CClock::Now() - start).count());
            const double dDone = std::fmod(dPassed / dSeconds, 1);
            m_pProgress->setValue(iRoundHalfAway(dDone * kProgressSteps));
        });
        m_pProgress->setValue(0);
        m_progressTimer.start(100);
    }
    vShowMessage();
}

void CInstrumentStatusBar::vEndProgress(bool bShowReady)
{
    m_sMessage = bShowReady ? IDS_READY.sText() : QString();
    m_bBusy = false;
    m_progressTimer.stop();
    vShowMessage();
}

void CInstrumentStatusBar::vEnableLampButtons(bool bEnable)
{
    for (QCheckBox* pCheck : m_lampChecks)
        pCheck->setEnabled(bEnable);
}

void CInstrumentStatusBar::vSetLampCheck(Lamp lamp, bool bLit)
{
    m_lampChecks[static_cast<int>(lamp)]->setChecked(bLit);
}

bool CInstrumentStatusBar::bIsLampChecked(Lamp lamp) const
{
    return m_lampChecks[static_cast<int>(lamp)]->isChecked();
}

CInstrumentStatusBar::SSnapshot CInstrumentStatusBar::Snapshot() const
{
    const std::scoped_lock lock(m_mutex);
    return {m_status, m_format.dDisplayed(m_status.m_dRatio)};
}

QString CInstrumentStatusBar::sFormatWavelength() const
{
    const double dWavelength = Snapshot().status.m_dWavelength;
    return dWavelength < 0 ? QString() : sFixed(dWavelength, kWavelengthDecimals) + IDS_NM.sText();
}

QString CInstrumentStatusBar::sFormatPhotoValue(double dRatio) const
{
    const std::scoped_lock lock(m_mutex);
    return UVDATASTREX(m_format.dDisplayed(dRatio), m_format.iPhotoDecimals) + m_format.sUnit;
}
