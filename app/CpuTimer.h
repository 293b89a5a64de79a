// Averages the time a piece of the frame takes, over 16 samples (the "Cpu: " overlays).
#pragma once

#include <cstdint>

struct CpuTimer {
    uint32_t startTick = 0;    // ms
    uint32_t count = 0;        // samples since the last average
    uint32_t accumulated = 0;  // ms over those samples
    uint32_t average = 0;      // ms, the value displayed

    void Start(uint32_t now) { startTick = now; }
    void Stop(uint32_t now) {
        ++count;
        accumulated += now - startTick;
        if (count >= 16) {
            average = accumulated >> 4;
            accumulated = 0;
            count = 0;
        }
    }
};
