#include "seams/StopSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace gf {

namespace {

// Ctrl+C, a shutdown, a terminal or SSH session gone, and a reader of the output gone.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
constexpr int kSignalCount = sizeof kStopSignals / sizeof kStopSignals[0];

// What the handler may touch: plain values only, nothing that allocates or locks.
volatile std::sig_atomic_t g_writeEnd = -1;
volatile std::sig_atomic_t g_stopping = 0;
struct sigaction g_previous[kSignalCount];
bool g_caught[kSignalCount];

extern "C" void onStopSignal(int number) {
    // Every write to a pipe nobody reads raises another: what stops the program soundly must not end it.
    if (g_stopping && number == SIGPIPE)
        return;
    if (g_stopping) {
        // Asked again while stopping: end now, as an uncaught signal does. It is blocked while this handler
        // runs and strikes as soon as the handler returns.
        struct sigaction uncaught {};
        uncaught.sa_handler = SIG_DFL;
        sigemptyset(&uncaught.sa_mask);
        ::sigaction(number, &uncaught, nullptr);
        ::raise(number);
        return;
    }
    g_stopping = 1;
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = saved;
}

bool setFlags(int fd) {
    return ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) == 0;
}

} // namespace

// The handler writes the signal's number into a pipe that the event loop watches.
struct StopSignals::Catcher {
    std::unique_ptr<QSocketNotifier> notifier;
    int readEnd = -1;
};

StopSignals::StopSignals(std::function<void()> onStop) : m_onStop(std::move(onStop)) {
    int ends[2];
    if (::pipe(ends) != 0)
        return;
    if (!setFlags(ends[0]) || !setFlags(ends[1])) {
        ::close(ends[0]);
        ::close(ends[1]);
        return;
    }
    m_catcher = std::make_unique<Catcher>();
    m_catcher->readEnd = ends[0];
    g_writeEnd = ends[1];
    g_stopping = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // One handler at a time: a second signal arriving inside the first one's handler waits for it.
    for (const int number : kStopSignals)
        sigaddset(&action.sa_mask, number);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kSignalCount; ++i) {
        g_caught[i] = false;
        if (::sigaction(kStopSignals[i], nullptr, &g_previous[i]) != 0)
            continue;
        // A signal the caller chose to ignore (a job started in the background by a shell ignores SIGINT)
        // stays ignored.
        if (g_previous[i].sa_handler == SIG_IGN)
            continue;
        g_caught[i] = ::sigaction(kStopSignals[i], &action, nullptr) == 0;
    }
    m_catcher->notifier = std::make_unique<QSocketNotifier>(m_catcher->readEnd, QSocketNotifier::Read);
    QObject::connect(m_catcher->notifier.get(), &QSocketNotifier::activated, m_catcher->notifier.get(),
                     [this] { take(); });
}

StopSignals::~StopSignals() {
    if (!m_catcher)
        return;
    for (int i = 0; i < kSignalCount; ++i) {
        if (g_caught[i])
            ::sigaction(kStopSignals[i], &g_previous[i], nullptr);
    }
    m_catcher->notifier.reset();
    const int writeEnd = g_writeEnd;
    g_writeEnd = -1;
    ::close(writeEnd);
    ::close(m_catcher->readEnd);
}

void StopSignals::take() {
    if (!m_catcher)
        return;
    unsigned char number = 0;
    while (::read(m_catcher->readEnd, &number, 1) == 1)
        stopFor(number);
}

} // namespace gf
