// The hero's frame: its controls and physics, twelve probes testing themselves against a
// tile background and a scattering of level markers, the move pass and the sweep.
#include <benchmark/benchmark.h>

#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/triggers/Exit.h"
#include "sprites/objects/triggers/Obstacle.h"
#include "tests/support/SpriteTestHost.h"

static void BM_HeroFrame(benchmark::State& state) {
    SpriteTestHost host;
    host.MakeBackground(200, 15);
    host.Floor(12, 0, 199);
    host.Floor(13, 0, 199);
    for (int c = 10; c < 200; c += 7) host.Floor(8, c, c + 2);  // ledges to land on and bump
    host.level_.StartCol = 5;
    host.level_.StartRow = 11;
    new TTavioSprite(&host.engine_);
    for (int i = 0; i < 60; ++i) {
        auto* o = new TObstacle(&host.engine_);
        o->X = (i * 37) % 320;
        o->Y = 16 + (i * 53) % 176;
    }
    for (int i = 0; i < 20; ++i) {
        auto* e = new TExit(&host.engine_);
        e->NeedDown = true;  // touched but never taken
        e->X = (i * 71) % 320;
        e->Y = 40 + (i * 29) % 100;
    }
    long frame = 0;
    for (auto _ : state) {
        // Run right, jump every 40 frames.
        host.Hold(Bit(isRight) | ((frame % 40) < 20 ? Bit(isUp) : 0));
        host.Frame();
        ++frame;
    }
    benchmark::DoNotOptimize(host.engine_.SpriteCount);
}
BENCHMARK(BM_HeroFrame);
