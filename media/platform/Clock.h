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

// The clock the game reads: it stands still during a frame and moves only at frame
// starts (Sample) and by the waits the game makes itself (Sleep), so that a frame's
// reads repeat exactly in a replay. Waits still take their real time.
class FrameClock final : public Clock {
public:
    explicit FrameClock(Clock& source) : source_(source), now_(source.Ticks()) {}
    uint32_t Ticks() override { return now_; }
    void Sleep(uint32_t ms) override {
        now_ += ms;
        // Really wait until the source catches up (never longer: no drift builds up).
        for (;;) {
            auto ahead = static_cast<int32_t>(now_ - source_.Ticks());
            if (ahead <= 0) break;
            source_.Sleep(static_cast<uint32_t>(ahead));
        }
    }
    void Sample() { now_ = source_.Ticks(); }
    void Set(uint32_t now) { now_ = now; }
    Clock& Source() { return source_; }

private:
    Clock& source_;
    uint32_t now_;
};
