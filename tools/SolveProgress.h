// What the solver's search keys on: how far a run got (its priority) and the rounded
// state that tells two runs apart (its visit key).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/SolveGame.h"

class TMap;

// Where a level can be left, in world pixels (the top-left corner the hero's would have
// there): a pipe mouth, the bridge lever, an exit or warp object, or a flag pole, which
// the hero may touch at any height.
struct SolveGoal {
    double x = 0;
    double y = 0;
    bool anyHeight = false;
};

struct SolveProgress {
    // The level's exits, from its tile and object layers.
    static std::vector<SolveGoal> Goals(const TMap& level);
    // How far a run got: minus its distance to the nearest exit (pixels across, plus
    // heightWeight a pixel up or down: the way to an exit often climbs over walls, so
    // height away from it counts little); its world x when the level shows none.
    static double Progress(const SolveView& v, const std::vector<SolveGoal>& goals);
    // Priority of a run: its progress, less timePenalty per frame played, so that of two
    // runs as far along the quicker goes first and a run that stands still sinks below
    // the earlier runs it came from; a power step is worth powerBonus pixels.
    static double Score(const SolveView& v, const std::vector<SolveGoal>& goals);
    // Runs with the same key are taken as the same: position rounded to cellPixels,
    // vertical motion, power, and the time in buckets of bucketFrames.
    static uint64_t VisitKey(const SolveView& v);

    static constexpr double kTimePenalty = 0.25;   // pixels per frame
    static constexpr double kPowerBonus = 24;      // pixels per FStatus step
    static constexpr double kHeightWeight = 0.25;
    static constexpr int kCellPixels = 4;
    static constexpr int kBucketFrames = 16;
};
