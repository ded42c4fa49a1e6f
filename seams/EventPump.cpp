#include "seams/EventPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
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

void EventPump::restLooking(Nanos d, Nanos every, const std::function<bool()>& look) {
    for (Nanos rested{}; rested < d && !quitting();) {
        const Nanos slice = std::min(every, d - rested);
        rest(slice);
        rested += slice;
        if (look())
            return;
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

void QtEventPump::restLooking(Nanos d, Nanos every, const std::function<bool()>& look) {
    if (m_quitting || d <= Nanos::zero())
        return;
    if (every < 2ms || !QCoreApplication::instance()) {
        EventPump::restLooking(d, every, look);
        return;
    }
    // One loop for the whole rest, the looks made by a timer in it: cheaper than a loop for each.
    QEventLoop loop;
    QTimer end;
    end.setTimerType(Qt::PreciseTimer);
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer looks;
    looks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&looks, &QTimer::timeout, &loop, [&] {
        if (look())
            loop.quit();
    });
    end.start(std::chrono::duration_cast<std::chrono::milliseconds>(d));
    looks.start(std::chrono::duration_cast<std::chrono::milliseconds>(every));
    loop.exec(QEventLoop::AllEvents);
}

void QtEventPump::quit() {
    m_quitting = true;
    QCoreApplication::exit(0);
}

} // namespace gf
