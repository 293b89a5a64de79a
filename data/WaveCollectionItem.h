// One named sound effect of the wave list.
#pragma once

#include <cstdint>
#include <string>

#include "data/Wave.h"

class TWaveCollectionItem {
public:
    std::string Name;          // lookup key, letter case ignored
    bool Looped = false;       // a looped wave has one voice, restarted at each play
    int32_t MaxPlayingCount = 0;  // voices at once of a non-looped wave; 0 = no limit
    TWave Wave;

    // Negative counts are stored as 0.
    void SetMaxPlayingCount(int32_t n) { MaxPlayingCount = n < 0 ? 0 : n; }
};
