#pragma once

#include "framework/UiGate.h"
#include "instrument/InstrumentStatusBar.h"
#include "instrument/Prompts.h"
#include "instrument/StageControlDlg.h"
#include "libs/device/UVInstrument.h"
#include "monitor/UVMonitorDoc.h"

#include <mutex>

/// The steps of which everything that a monitor's worker does is made. Each shows itself on the status bar, waits for
/// its end and answers whether it was done. After Stop, and once the instrument's link has been lost, every step fails
/// at once, whatever it waits for: a request, a delay or the analyst. A lost link is a failure, also when it comes back
/// before the job has noticed. A failure is logged at once but told to the user only by vReportFailure, so that what
/// was measured can be saved first.
class CMonitorJob
{
public:
    /// What the window lends to its jobs.
    struct SContext
    {
        CUVMonitorDoc& doc;
        CInstrumentStatusBar& statusBar;
        CUiGate& gate;
        std::mutex& requestMutex; ///< Held during a request: the window's key watcher makes some too.
    };

    CMonitorJob(SContext context, std::stop_token stop);

    CUVMonitorDoc& Doc() const { return m_context.doc; }
    const CUVMethod& Method() const { return Doc().Method(); }
    CUVInstrument& Instrument() const { return *Doc().pGetInstrument(); }
    CUiGate& Gate() const { return m_context.gate; }
    /// After Stop, or the loss of the instrument's link.
    bool bIsStopped() const { return m_ended.stop_requested(); }

    /// Puts a method in place of the analyst's, which is not touched. When the job ends, however it does, the window
    /// and the instrument go back to the analyst's.
    bool bUseMethod(const CUVMethod& method);

    // The instrument

    /// Any request, under the name that the status bar shows.
    bool bRequest(const QString& sStep, CInstrLink& link, const std::function<RequestStatus(CEvent&)>& request);
    /// One of the spectrophotometer: bRequest("Zeroing", &CUVInstrument::iRequestAutoZero).
    template <class Request>
    requires std::is_member_function_pointer_v<Request>
    bool bRequest(const QString& sStep, Request request, const auto&... arguments)
    {
        return bRequest(sStep, Instrument(), [&](CEvent& done) { return (Instrument().*request)(done, arguments...); });
    }

    /// True if a key was down, and is no longer. Also after Stop, and without a word if it fails.
    bool bClearKeys();
    bool bInitialize();
    bool bSendInstParams() { return bSendInstParams(Method()); }
    bool bSendInstParams(const CUVMethod& method);
    bool bGoToWavelength(double dWavelength);
    bool bAutoZero();
    /// At each fixed wavelength of the method; a scanning method has none, and is zeroed where it stands.
    bool bZeroForMethod();
    /// The detector's zero, with a beam blocked.
    bool bScanZero(Beam beam = Beam::Sample);
    bool bRecordBaseline(int iBaseline);
    bool bScanAttenuator(int iStep);
    bool bMoveCell(int iCell);
    bool bMoveStage(const CStageMoveCmd& command);
    bool bTimeDelay(CClock::Duration delay);
    /// A pause before the live status is read, which is stale once the link is lost.
    bool bWaitOnLine(CClock::Duration delay);

    /// Measures a wavelength or time scan, as the method says, into curves from pMakeEmptyScan, and shows them growing.
    /// They keep what has arrived also when it fails, and are then not complete. While it goes on, keep is given copies
    /// of them as they are at least every kKeepEvery.
    bool bScan(CScans& curves, bool bKeepEarlierCurves, const std::function<void(const CScans&)>& keep = {});
    static constexpr CClock::Duration kKeepEvery = std::chrono::seconds(10);
    /// One value of the data mode for each wavelength.
    std::optional<std::vector<double>> Photometry(const std::vector<double>& wavelengths, double dIntegrationSeconds);

    // The analyst

    /// Shows the dialog that make() returns; read(dialog) runs if it ends with OK. Stop and a lost link close it.
    bool bAsk(auto make, auto read)
    {
        bool bAccepted = false;
        std::optional<std::stop_callback<std::function<void()>>> closeAtEnd;
        const auto show = [&] {
            auto pDialog = make();
            closeAtEnd.emplace(m_ended.get_token(), CloserOf(*pDialog));
            return pDialog;
        };
        bClearKeys();
        if (!bGoesOn())
            return false;
        const bool bAnswered = Gate().bPrompt(show, [&](auto& dialog, bool bOk) {
            if ((bAccepted = bOk))
                read(dialog);
        });
        return bGoesOn() && bAnswered && bAccepted;
    }
    /// A prompt that only OK or the instrument's key answers. Its first argument, the title, is supplied.
    template <class Prompt>
    bool bConfirm(const auto&... arguments)
    {
        return bAsk([&] { return std::make_unique<Prompt>(Doc().GetTitle(), arguments...); }, [](Prompt&) {});
    }

    /// A message for the analyst, while the instrument does nothing.
    Answer Tell(const QString& sText, MessageIcon icon = MessageIcon::Warning, Buttons buttons = Buttons::Ok);
    /// Numbers as they are shown; a replicate below 1 is left out.
    void vShowCurrentSample(MeasuredKind kind, int iNumber, int iReplicate);
    /// With a link, the progress bar follows the time that its instrument says has passed.
    void vShowStep(const QString& sStep, double dSeconds = 0, CInstrLink* pLink = nullptr);
    /// Fails the job for a reason of its own.
    bool bFail(const QString& sMessage, MessageIcon icon = MessageIcon::Warning);
    /// Fails the job because the instrument or an accessory, by its name, does not answer.
    bool bFailNotResponding(const QString& sName);
    /// Tells the user why a step has failed, if one has since the last call, and goes on without waiting for the box to
    /// be read. Stop is no failure.
    void vReportFailure();
    /// For a job to which the failure of a step is a finding.
    void vDropFailure() { m_sFailure.clear(); }

private:
    /// Ends the job's waits.
    struct SEnder
    {
        std::stop_source ended;
        void operator()() { ended.request_stop(); }
    };

    /// False once the job is to end. The first time after a lost link this fails the job.
    bool bGoesOn();
    std::function<void()> CloserOf(QDialog& dialog);

    SContext m_context;
    std::stop_token m_stop;
    std::stop_source m_ended;
    std::stop_callback<SEnder> m_endAtStop;
    std::stop_callback<SEnder> m_endAtLoss;
    bool m_bLossNoted = false;
    /// Called while a request waits, every kKeepEvery.
    std::function<void()> m_whileWaiting;
    QString m_sFailure;
    MessageIcon m_failureIcon = MessageIcon::Warning;
};
