#pragma once

#include "instrument/StatusTexts.h"
#include "instrument/VacuumMonitorBar.h"
#include "libs/device/UVInstrument.h"

#include <QFrame>
#include <QPointer>
#include <QTimer>

#include <mutex>

class CMiniStatusFrame;
class CMonitorDocBase;
class QCheckBox;
class QLabel;
class QProgressBar;

/// What is being measured.
enum class MeasuredKind
{
    Standard = 0,
    Sample = 1,
    Cell = 2,
    StandardInCell = 3, ///< In the positioner of the Q-2600, as is the next.
    SampleInCell = 4,
};

/// The panel at the right of a monitor window: the instrument's live state, and what the running series has to say.
/// It follows the link by itself. Workers call it through the window's gate, except where a comment says otherwise.
class CInstrumentStatusBar : public QFrame
{
    Q_OBJECT

public:
    /// The last status, and its photometric value in the data mode.
    struct SSnapshot
    {
        CInstrStatus status;
        double dValue = 0;
    };

    explicit CInstrumentStatusBar(QWidget* pParent = nullptr);

    /// Suits the panel to the document's model, and follows its instrument's status and link, and its stage.
    void vSetDocument(CMonitorDocBase& document);
    /// For a stage that is bound later.
    void vSetXYStage(CXYStageInstrument& stage);
    /// The vacuum panel gets every status, and is shown for the model that has a vacuum. Before vSetDocument.
    void vSetVacuumBar(CVacuumMonitorBar& bar) { m_pVacuumBar = &bar; }
    /// Opens the floating window of large figures, or brings it to the front.
    void vShowZoomWindow();

    /// Takes a status as if the instrument had just reported it.
    void vShowStatus(const CInstrStatus& status);
    /// Shows everything again, as after a change of the method.
    void vRefresh();

    void vSetDataFormat(YMode eDataMode, const QString& sUnit, int iDecimals, double dZeroAbsValue);
    void vSetSampleKind(MeasuredKind kind);
    /// A negative number is left blank.
    void vSetSampleNumber(int iNumber);
    /// Below 1 the row is hidden.
    void vSetReplicateCount(int iReplicate);
    /// Whether the sipper lever and the autosampler ask for a start, as the start key does.
    void vSetRemoteStartEnable(bool bEnable) { m_bRemoteStart = bEnable; }

    /// While the link is lost, "Off-line" shows in place of any other message.
    void vSetOnline(bool bOnline);
    /// Says among the warnings that the run being measured cannot be kept on the disk, since when and why; an empty
    /// cause takes that back.
    void vSetKeepFailure(const QString& sCause);
    /// The warning of vSetKeepFailure as it is shown; empty while there is none.
    QString sKeepFailure() const { return m_sKeepFailure; }
    /// Shows the text with three dots and, for more than 0 seconds, a progress bar. The bar goes by the seconds that
    /// elapsed() says have passed, if it says, or else by the replaceable clock.
    void vStartProgress(const QString& sText, double dSeconds = 0, std::function<std::optional<double>()> elapsed = {});
    void vEndProgress(bool bShowReady = true);

    void vEnableLampButtons(bool bEnable = true);
    void vDisableLampButtons() { vEnableLampButtons(false); }
    void vSetLampCheck(Lamp lamp, bool bLit);
    bool bIsLampChecked(Lamp lamp) const;

    // For any thread.

    SSnapshot Snapshot() const;
    /// "546.10nm"; empty while there is no wavelength.
    QString sFormatWavelength() const;
    /// "0.3010Abs", for a ratio of the beams.
    QString sFormatPhotoValue(double dRatio) const;

signals:
    /// With every status that reports the start key.
    void StartRequested();
    void StateChanged();
    /// The user has switched a lamp's check box.
    void LampSwitched(Lamp lamp, bool bLit);

private:
    /// A caption and its value.
    struct SRow
    {
        QLabel* pCaption = nullptr;
        QLabel* pValue = nullptr;

        void vShow(bool bShow, const QString& sText) const;
    };

    QWidget* pCreateDisplay();
    QLayout* pCreateLamps();
    QLayout* pCreateRows();

    void vShowReadings(const CInstrStatus& status);
    void vShowLamps(const CInstrStatus& status);
    void vShowBaseline(const CInstrStatus& status);
    void vShowSample(const CInstrStatus& status);
    void vShowWarnings(const CInstrStatus& status);
    void vShowMessage();

    QPointer<CMonitorDocBase> m_pDocument;
    QPointer<CXYStageInstrument> m_pStage;
    QPointer<CVacuumMonitorBar> m_pVacuumBar;
    CMiniStatusFrame* m_pZoomWindow = nullptr;

    /// Guards the next three. Only the user-interface thread writes them, so it reads them without the lock.
    mutable std::mutex m_mutex;
    Model m_iModel = Model::None;
    CInstrStatus m_status;
    SReadingFormat m_format;

    SReadingTexts m_texts;
    InstrState m_iLastState = InstrState::Idle;
    MeasuredKind m_sampleKind = MeasuredKind::Sample;
    int m_iSampleNumber = 1;
    int m_iReplicate = 1;
    bool m_bOnline = true;
    bool m_bRemoteStart = false;
    QString m_sMessage;
    QString m_sKeepFailure;
    QString m_sKeptUntil; ///< The time of the first keep that failed.
    bool m_bBusy = false;
    QTimer m_progressTimer;

    SRow m_value, m_wavelength, m_slit, m_baseline, m_attenuator, m_cell, m_sample, m_replicate, m_x, m_y,
        m_temperature;
    std::array<QCheckBox*, 2> m_lampChecks{};
    std::array<QLabel*, 2> m_lampMarkers{};
    QLabel* m_pXeLamp = nullptr;
    QLabel* m_pMessage;
    QProgressBar* m_pProgress;
    QLabel* m_pWarnings;
};
