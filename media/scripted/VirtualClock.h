// A clock that only moves when told to: the time base of headless runs and replays.
#pragma once

#include <cstdint>

#include "media/platform/Clock.h"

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
