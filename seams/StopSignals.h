#pragma once

#include <functional>
#include <memory>

namespace gf {

// Turns a request to stop from outside into one that the event loop delivers, so that a run in progress ends
// soundly (stops sending, keeps what arrived, releases the port, reports) instead of dying in the middle of a
// file: SIGINT, SIGTERM, SIGHUP and SIGPIPE on Unix; Ctrl+C, Ctrl+Break and closing the console window on
// Windows, which count as SIGINT. A second request ends the program at once, the way it would have ended
// uncaught, except a second SIGPIPE, which every write to a closed pipe raises. A signal that was ignored stays
// ignored. One at a time per program.
class StopSignals {
public:
    // `onStop` runs on the event loop, once, at the first request.
    explicit StopSignals(std::function<void()> onStop);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop, 0 if none has. Sees one that the event loop has not delivered yet (and
    // runs `onStop` for it then).
    int caught();

private:
    // This platform's way of catching them (one file per platform).
    struct Catcher;

    void take();
    // Records the first request and runs `onStop` for it.
    void stopFor(int number);

    std::function<void()> m_onStop;
    std::unique_ptr<Catcher> m_catcher;
    int m_caught = 0;
};

} // namespace gf
