#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace gf {

// Turns SIGINT, SIGTERM, SIGHUP and SIGPIPE into a request to stop that the event loop delivers, so that a run
// in progress ends soundly (stops sending, keeps what arrived, releases the port, reports) instead of dying in
// the middle of a file. A second signal ends the program at once, the way it would have ended uncaught, except
// a second SIGPIPE, which every write to a closed pipe raises. A signal that was ignored stays ignored. One at
// a time per program; without POSIX signals (Windows) it catches nothing.
class StopSignals {
public:
    // `onStop` runs on the event loop, once, at the first signal.
    explicit StopSignals(std::function<void()> onStop);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop, 0 if none has. Sees one that the event loop has not delivered yet (and
    // runs `onStop` for it then).
    int caught();

private:
    void take();

    std::function<void()> m_onStop;
    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_readEnd = -1;
    int m_caught = 0;
};

} // namespace gf
