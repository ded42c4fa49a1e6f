#pragma once

#include <chrono>

namespace gf {

using Nanos = std::chrono::nanoseconds;
using namespace std::chrono_literals;

// A monotonic clock: every wait of the program is measured on it, so none can span midnight or a clock change.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Nanos now() const = 0;
};

class SteadyClock final : public Clock {
public:
    Nanos now() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
};

} // namespace gf
