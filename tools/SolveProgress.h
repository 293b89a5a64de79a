// What the solver's search keys on: how far a run got (its priority) and the rounded
// state that tells two runs apart (its visit key).
#pragma once

#include <cstdint>

#include "tools/SolveGame.h"

struct SolveProgress {
    // Priority of a run: world x (pixels), less timePenalty per frame played, so that of
    // two runs as far along the quicker goes first and a run that stands still sinks
    // below the earlier runs it came from; a power step is worth powerBonus pixels.
    static double Score(const SolveView& v);
    // Runs with the same key are taken as the same: position rounded to cellPixels,
    // vertical motion, power, and the time in buckets of bucketFrames.
    static uint64_t VisitKey(const SolveView& v);

    static constexpr double kTimePenalty = 0.25;   // pixels per frame
    static constexpr double kPowerBonus = 24;      // pixels per FStatus step
    static constexpr int kCellPixels = 4;
    static constexpr int kBucketFrames = 16;
};
