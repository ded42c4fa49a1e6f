#pragma once

#include "seams/Clock.h"

#include <functional>

namespace gf {

// How the long-running handlers give the windows a turn.
class EventPump {
public:
    virtual ~EventPump() = default;
    // Runs the pending window events, user input included: a click can start another handler here.
    virtual void processEvents() = 0;
    // Blocks for about `d` without using the processor. Windows may repaint, but no user input is handled
    // meanwhile (it waits for the next processEvents). May return early: callers check their clock.
    virtual void pause(Nanos d) = 0;
    // Runs the window events for about `d`, user input included as in processEvents, and returns: a loop
    // that reads a line in passes lets the line's input gather this way (with the line's background reads
    // held) while the windows stay responsive. May return early: callers check their clock.
    virtual void rest(Nanos d) = 0;
    // Rests as rest(d) does, calling `look` about every `every` meanwhile, and returns as soon as it returns
    // true: a cheap check for something that should end the rest early. This one rests in slices; a pump
    // that can call back during one rest does better.
    virtual void restLooking(Nanos d, Nanos every, const std::function<bool()>& look);
    // The program is ending: loops leave as soon as they see it.
    virtual bool quitting() const = 0;
    virtual void quit() = 0;
};

// Blocks, running no user input, until more than `limit` (at least `limit` when inclusive) has passed on
// `clock` since `start`, or the program is ending.
void pauseUntil(const Clock& clock, EventPump& pump, Nanos start, Nanos limit, bool inclusive = false);

// The real pump, on the Qt event loop.
class QtEventPump final : public EventPump {
public:
    void processEvents() override;
    void pause(Nanos d) override;
    void rest(Nanos d) override;
    void restLooking(Nanos d, Nanos every, const std::function<bool()>& look) override;
    bool quitting() const override { return m_quitting; }
    void quit() override;

private:
    bool m_quitting = false;
};

} // namespace gf
