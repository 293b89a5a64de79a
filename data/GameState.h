// The state of one game that outlives a scene: the player record, the frame counter,
// the letter flag and the quiz counters. The main form owns the one record of a run.
#pragma once

#include <cstdint>
#include <string>

#include "data/PowerStatus.h"

struct TPlayer {
    std::string name;     // typed in the name entry, stored in the high-score table
    int32_t score = 0;
    int32_t coin = 0;     // the 100th coin becomes a life
    int32_t life = 3;
    int32_t level = 0;    // index into the map library's level list
    int32_t time = 6000;  // level time in frames; shown divided by 20
    uint8_t FStatus = fsSmall;  // a TPowerStatus
    std::string BulletType;  // "FireBall", "Laser", "Arrow" or empty
};

struct TGame {
    TPlayer player;
    // The title leads to the letter while set (program start and every new game).
    bool ShowLetter = true;
    // Quiz state: the question shown (1..11) and the answers counted since the new game.
    int QuizID = 1;
    int QuizRight = 0;
    int QuizWrong = 0;
    // Advanced every frame: 100 wraps to 0. Animations that need a slow toggle read it.
    int FrameCounter = 0;
};
