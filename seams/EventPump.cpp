#include "seams/EventPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <thread>

namespace gf {

void pauseUntil(const Clock& clock, EventPump& pump, Nanos start, Nanos limit, bool inclusive) {
    for (;;) {
        const Nanos elapsed = clock.now() - start;
        if (inclusive ? elapsed >= limit : elapsed > limit)
            return;
        if (pump.quitting())
            return;
        // A timer may end early: the loop checks the clock again before it returns.
        pump.pause(limit - elapsed + 1us);
    }
}

void QtEventPump::processEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

// Runs the event loop for about `d` with `flags`. Below a couple of milliseconds a timer's granularity is too
// coarse, and without an application there is no loop: a plain sleep is exact enough then.
void runEventsFor(Nanos d, QEventLoop::ProcessEventsFlags flags) {
    if (d < 2ms || !QCoreApplication::instance()) {
        std::this_thread::sleep_for(d);
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(std::chrono::duration_cast<std::chrono::milliseconds>(d));
    loop.exec(flags);
}

} // namespace

void QtEventPump::pause(Nanos d) {
    if (!m_quitting && d > Nanos::zero())
        runEventsFor(d, QEventLoop::ExcludeUserInputEvents);
}

void QtEventPump::rest(Nanos d) {
    if (!m_quitting && d > Nanos::zero())
        runEventsFor(d, QEventLoop::AllEvents);
}

void QtEventPump::quit() {
    m_quitting = true;
    QCoreApplication::exit(0);
}

} // namespace gf
