// The solver's priority and visit key.
#include "tools/SolveProgress.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/Map.h"

namespace {

constexpr int kTile = 16;  // pixels a map cell

bool ExitTile(int tile) { return tile == 90 || tile == 120 || tile == 2105; }
// TExit and the warp points TJump0..TJump14.
bool ExitObject(int id) { return id == 6 || (id >= 80 && id <= 94); }
constexpr int kFlagPole = 8;

}  // namespace

std::vector<SolveGoal> SolveProgress::Goals(const TMap& level) {
    std::vector<SolveGoal> goals;
    for (int c = 0; c < level.Width(); ++c)
        for (int r = 0; r < level.Height(); ++r) {
            const double x = c * kTile, y = r * kTile;
            if (ExitTile(level.Layers[0].Get(c, r))) goals.push_back({x, y, false});
            const int id = level.Layers[1].Get(c, r);
            // Exit objects sit half a cell right and up of their cell (the map-object pass).
            if (ExitObject(id)) goals.push_back({x + kTile / 2, y - kTile / 2, false});
            if (id == kFlagPole) goals.push_back({x, y, true});
        }
    return goals;
}

double SolveProgress::Progress(const SolveView& v, const std::vector<SolveGoal>& goals) {
    if (goals.empty()) return v.worldX;
    double nearest = std::numeric_limits<double>::max();
    for (const SolveGoal& g : goals)
        nearest = std::min(nearest, std::abs(g.x - v.worldX) + (g.anyHeight ? 0 : kHeightWeight * std::abs(g.y - v.worldY)));
    return -nearest;
}

double SolveProgress::Score(const SolveView& v, const std::vector<SolveGoal>& goals) {
    return Progress(v, goals) - kTimePenalty * static_cast<double>(v.frame) + kPowerBonus * v.power;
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
