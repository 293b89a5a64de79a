// The per-frame state hash of a busy play frame: what recording, verifying and tracing
// add to every frame.
#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "app/record/StateHash.h"
#include "data/GameState.h"
#include "media/headless/HeadlessPlatform.h"
#include "media/sdl/TtfTextRasterizer.h"
#include "sprites/engine/SpriteEngine.h"
#include "tests/support/GameDir.h"

namespace {

// Sets the game up once, headless in its own folder, then times only the hash: the timed loop
// never steps the game, so every iteration hashes the same frame.
void BM_HashState(benchmark::State& state) {
    GameDir dir("bench-hash");
    TtfTextRasterizer text;
    HeadlessPlatform machine(text);
    CommandLine options;
    options.headless = true;
    options.frames = 1'000'000'000;
    Application app(machine, options);
    app.Start();
    TMainForm& form = app.Form();
    // The level is chosen before the scene switch so that the single Step that follows opens play
    // on level 0.
    form.Game.player.level = 0;
    form.Scenes().NextScene = SceneMain;
    app.Step();
    machine.Scripted().SetHeld(Bit(isRight));
    // Sixty frames of running right populate the frame before hashing.
    for (int i = 0; i < 60; ++i) app.Step();
    for (auto _ : state) benchmark::DoNotOptimize(HashState(form).total);
    // A missing sprite engine is labelled as 0 sprites.
    state.SetLabel(std::to_string(form.SpriteEngine ? form.SpriteEngine->SpriteCount : 0) + " sprites");
}
BENCHMARK(BM_HashState)->Unit(benchmark::kMicrosecond);

}  // namespace
