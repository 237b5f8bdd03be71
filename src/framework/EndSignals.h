#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <csignal>

#include <functional>
#include <memory>

/// The signals by which a session ends a program: SIGTERM (a logout, a shutdown, a kill), SIGHUP (a closed terminal)
/// and SIGINT (Ctrl+C). While this lasts, each becomes a call on the thread that made it, in its event loop; the
/// handler itself only writes the signal's number to a pipe. The earlier handling comes back at the end.
class CEndSignals : public QObject
{
    Q_OBJECT

public:
    explicit CEndSignals(std::function<void(int iSignal)> onSignal);
    ~CEndSignals() override;

    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

private:
    void vRead();

    std::function<void(int)> m_onSignal;
    std::unique_ptr<QSocketNotifier> m_pNotifier;
};
