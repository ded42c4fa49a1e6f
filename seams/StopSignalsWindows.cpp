#include "seams/StopSignals.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <windows.h>

namespace gf {

namespace {

// When the console window is closed the system ends the program as soon as the handler returns (and after
// about 5 seconds in any case): the handler holds it this long, so the run can stop and report first.
constexpr std::chrono::milliseconds kCloseGrace{4500};

// What the handler, on a thread of the system's, shares with the event loop.
std::atomic<int> g_pending{0};
std::atomic<bool> g_stopping{false};
std::atomic<QObject*> g_receiver{nullptr};
std::atomic<StopSignals*> g_owner{nullptr};
// Held while the handler posts, so that the receiver cannot go away under it.
std::mutex g_posting;

BOOL WINAPI onConsoleControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    // Asked again while stopping: the system's own handler ends the program at once.
    if (g_stopping.exchange(true))
        return FALSE;
    g_pending = SIGINT;
    {
        const std::lock_guard<std::mutex> lock(g_posting);
        if (QObject* receiver = g_receiver.load())
            QMetaObject::invokeMethod(
                receiver, [] { g_owner.load()->caught(); }, Qt::QueuedConnection);
    }
    if (event == CTRL_CLOSE_EVENT)
        QThread::msleep(static_cast<unsigned long>(kCloseGrace.count()));
    return TRUE;
}

} // namespace

// The console's control handler; a receiver on the event loop's thread that it posts the request to.
struct StopSignals::Catcher {
    QObject receiver;
};

StopSignals::StopSignals(std::function<void()> onStop) : m_onStop(std::move(onStop)) {
    m_catcher = std::make_unique<Catcher>();
    g_pending = 0;
    g_stopping = false;
    g_owner = this;
    g_receiver = &m_catcher->receiver;
    if (!::SetConsoleCtrlHandler(onConsoleControl, TRUE)) {
        g_receiver = nullptr;
        g_owner = nullptr;
        m_catcher.reset();
    }
}

StopSignals::~StopSignals() {
    if (!m_catcher)
        return;
    ::SetConsoleCtrlHandler(onConsoleControl, FALSE);
    const std::lock_guard<std::mutex> lock(g_posting);
    g_receiver = nullptr;
    g_owner = nullptr;
}

void StopSignals::take() {
    if (m_catcher)
        stopFor(g_pending.exchange(0));
}

} // namespace gf
