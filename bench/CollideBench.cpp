// Collide per frame: 5,000 live sprites (probe-sized and sprite-sized) that each move a
// little and collide once, through the index and through the plain tree walk.
#include <benchmark/benchmark.h>

#include <vector>

#include "media/util/Random.h"
#include "sprites/engine/SpriteEngine.h"

namespace {

class TBenchSprite : public TSprite {
public:
    using TSprite::TSprite;
    void DoMove(int) override {
        X += dx;
        if (X < 0 || X > 3680) dx = -dx;
        hits += Collide();
    }
    void DoCollide(TSprite*, bool&) override {}
    double dx = 1;
    static inline long hits = 0;
};

void CollideFrame(benchmark::State& state) {
    const bool indexed = state.range(0) != 0;
    const int count = static_cast<int>(state.range(1));
    const int height = static_cast<int>(state.range(2));  // pixels of world the sprites fill
    TSpriteEngine engine;
    engine.UseCollideIndex = indexed;
    GameRandom rng(7);
    // A level 230 cells of 16 pixels wide (height 240: one screen, so crowded that every
    // sprite overlaps about six others; 1920: eight screens, about one): half the sprites
    // probe-sized (2 x 16), half sprite-sized (16 x 16 to 32 x 32).
    for (int i = 0; i < count; ++i) {
        auto* s = new TBenchSprite(&engine);
        s->X = rng.Random(3680);
        s->Y = rng.Random(height);
        if (i % 2 == 0) {
            s->Width = 2;
            s->Height = 16;
        } else {
            s->Width = 16 + rng.Random(17);
            s->Height = 16 + rng.Random(17);
        }
        s->dx = rng.Random(2) ? 1 : -1;
    }
    TBenchSprite::hits = 0;
    for (auto _ : state) {
        engine.Move(16);
        engine.Sweep();
    }
    benchmark::DoNotOptimize(TBenchSprite::hits);
    state.counters["hits/frame"] = static_cast<double>(TBenchSprite::hits) / static_cast<double>(state.iterations());
    state.SetLabel(indexed ? "indexed" : "walk");
}

BENCHMARK(CollideFrame)
    ->ArgNames({"indexed", "sprites", "height"})
    ->Args({1, 5000, 240})
    ->Args({0, 5000, 240})
    ->Args({1, 5000, 1920})
    ->Args({0, 5000, 1920})
    ->Args({1, 500, 240})
    ->Args({0, 500, 240})
    ->Unit(benchmark::kMillisecond);

}  // namespace
