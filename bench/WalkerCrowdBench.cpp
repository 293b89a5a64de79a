// A crowd of walkers on one screen: 1,000 toads stepping their four probes each against a
// tile background with ground, walls and brick ledges, standing on one another, turning
// at walls; one whole play frame of the sprites (move with every collision test, sweep,
// draw). The goal is 2 ms a frame.
#include <benchmark/benchmark.h>

#include "sprites/objects/enemies/Enemy1.h"
#include "tests/support/SpriteTestHost.h"

static void BM_WalkerCrowdFrame(benchmark::State& state) {
    const int walkers = static_cast<int>(state.range(0));
    SpriteTestHost host;
    host.AddPicture(3, "Enemy-toad", 16, 16, 2);
    host.MakeBackground(20, 15);
    host.Floor(12, 0, 19);  // ground, two rows deep
    host.Floor(13, 0, 19);
    for (int r = 0; r <= 11; ++r) {  // walls at both edges, the whole height
        host.Floor(r, 0, 0);
        host.Floor(r, 19, 19);
    }
    host.Floor(8, 4, 7, 40);  // brick ledges
    host.Floor(8, 12, 15, 40);
    host.Floor(4, 8, 11, 40);
    HostLevel().JumpImpulse = 20;
    for (int i = 0; i < walkers; ++i) {
        auto* w = new TEnemy1(&host.engine_);
        w->X = 16 + (i * 37) % 272;
        w->Y = 8 + (i * 53) % 168;
        w->Direction = i % 2 ? TFacing::Left : TFacing::Right;
    }
    host.Frames(100);  // let them fall, land and spread
    for (auto _ : state) {
        host.Frame();
        host.engine_.Draw();
    }
    int alive = 0;
    for (TSprite* s : *host.engine_.Children()) alive += dynamic_cast<TEnemy1*>(s) != nullptr;
    state.counters["walkers"] = alive;
    state.counters["sprites"] = host.engine_.SpriteCount;
}
BENCHMARK(BM_WalkerCrowdFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
