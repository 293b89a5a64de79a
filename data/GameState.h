// The state of one game that every layer reads: the player record, the frame counter,
// the letter flag and the quiz counters.
#pragma once

#include <cstdint>
#include <string>

struct TPlayer {
    std::string name;     // typed in the name entry, stored in the high-score table
    int32_t score = 0;
    int32_t coin = 0;     // the 100th coin becomes a life
    int32_t life = 3;
    int32_t level = 0;    // index into the map library's level list
    int32_t time = 6000;  // level time in frames; shown divided by 20
    uint8_t FStatus = 0;  // hero power: 0 small, 1 big, 2 fire
    std::string BulletType;  // "FireBall", "Laser", "Arrow" or empty
};

extern TPlayer player;

// The title leads to the letter while set (program start and every new game).
extern bool ShowLetter;

// Quiz state: the question shown (1..11) and the answers counted since the new game.
extern int QuizID;
extern int QuizRight;
extern int QuizWrong;

// Advanced every frame: 100 wraps to 0. Animations that need a slow toggle read it.
extern int FrameCounter;
