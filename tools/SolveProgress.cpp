// The solver's priority and visit key.
#include "tools/SolveProgress.h"

#include <cmath>

double SolveProgress::Score(const SolveView& v) {
    return v.worldX - kTimePenalty * static_cast<double>(v.frame) + kPowerBonus * v.power;
}

uint64_t SolveProgress::VisitKey(const SolveView& v) {
    // Each part is folded into its own bits; a level is far narrower than 2^20 cells.
    const auto cell = [](double p) { return static_cast<uint64_t>(static_cast<int64_t>(std::floor(p / kCellPixels)) & 0xFFFFF); };
    uint64_t key = cell(v.worldX);
    key = key << 20 | cell(v.worldY);
    key = key << 2 | (static_cast<uint64_t>(v.vState) & 3);
    key = key << 4 | (static_cast<uint64_t>(v.vSpeed / 4) & 15);
    key = key << 2 | (static_cast<uint64_t>(v.power) & 3);
    key = key << 3 | (static_cast<uint64_t>(v.heroState) & 7);
    key = key << 13 | (static_cast<uint64_t>(v.frame / kBucketFrames) & 0x1FFF);
    return key;
}
