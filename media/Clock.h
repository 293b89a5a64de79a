// The millisecond clock the game asks for time; virtual in headless runs.
#pragma once

#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; wraps like a 32-bit tick count.
    virtual uint32_t Ticks() = 0;
    // Blocks for ms milliseconds (a virtual clock just advances).
    virtual void Sleep(uint32_t ms) = 0;
};

// A clock that only moves when told to: headless runs and replays.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(uint32_t start = 0) : now_(start) {}
    uint32_t Ticks() override { return now_; }
    void Sleep(uint32_t ms) override { now_ += ms; }
    void Advance(uint32_t ms) { now_ += ms; }
    void Set(uint32_t now) { now_ = now; }

private:
    uint32_t now_;
};
