#include "framework/EndSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{
/// The pipe's ends: the handler writes to the second.
std::array<int, 2> g_pipe{-1, -1};
std::array<struct sigaction, std::size(CEndSignals::kSignals)> g_earlier{};

void vOnSignal(int iSignal)
{
    const int iError = errno;
    const auto cSignal = static_cast<unsigned char>(iSignal);
    // A full pipe already holds a signal that has not been read: losing this one loses nothing.
    [[maybe_unused]] const ssize_t iWritten = write(g_pipe[1], &cSignal, 1);
    errno = iError;
}
} // namespace

CEndSignals::CEndSignals(std::function<void(int)> onSignal) : m_onSignal(std::move(onSignal))
{
    Q_ASSERT(g_pipe[0] < 0);
    if (pipe2(g_pipe.data(), O_NONBLOCK | O_CLOEXEC) != 0)
    {
        qWarning("The program cannot watch for the end of its session: %s", strerror(errno));
        g_pipe = {-1, -1};
        return;
    }
    m_pNotifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(m_pNotifier.get(), &QSocketNotifier::activated, this, &CEndSignals::vRead);

    struct sigaction action
    {
    };
    action.sa_handler = vOnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &g_earlier[i]);
}

CEndSignals::~CEndSignals()
{
    if (g_pipe[0] < 0)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &g_earlier[i], nullptr);
    m_pNotifier.reset();
    close(g_pipe[0]);
    close(g_pipe[1]);
    g_pipe = {-1, -1};
}

void CEndSignals::vRead()
{
    unsigned char cSignal = 0;
    while (read(g_pipe[0], &cSignal, 1) == 1)
        m_onSignal(cSignal);
}
