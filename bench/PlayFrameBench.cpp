// One play frame of a shipped level, headless: move, sweep, map objects, camera,
// background, sprites and HUD, on the real game with its data files.
#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "data/GameState.h"
#include "media/headless/HeadlessPlatform.h"
#include "media/sdl/TtfTextRasterizer.h"
#include "tests/support/GameDir.h"
#include "sprites/engine/LevelGlobals.h"

namespace {

// The level with the most map objects is the busiest to play.
int BusiestLevel(const TMainForm& form) {
    int best = 0;
    for (size_t i = 0; i < form.LevelSprites.size(); ++i)
        if (form.LevelSprites[i].size() > form.LevelSprites[static_cast<size_t>(best)].size()) best = static_cast<int>(i);
    return best;
}

void BM_PlayFrame(benchmark::State& state) {
    GameDir dir("bench-play-frame");  // a folder of its own: another benchmark may still be in its own
    TtfTextRasterizer text;
    HeadlessPlatform machine(text);
    CommandLine options;
    options.headless = true;
    options.frames = 1'000'000'000;
    Application app(machine, options);
    app.Start();
    TMainForm& form = app.Form();
    HostGame().player.level = BusiestLevel(form);
    form.Scenes().NextScene = SceneMain;
    app.Step();
    // Running right keeps the camera and the map-object pass busy.
    machine.Scripted().SetHeld(Bit(isRight));
    for (int i = 0; i < 60; ++i) app.Step();
    for (auto _ : state) {
        if (form.Scenes().Scene != SceneMain || HostGame().player.time < 100) {
            state.PauseTiming();
            HostGame().player.time = 6000;
            HostGame().player.life = 3;
            form.Scenes().NextScene = SceneMain;
            app.Step();
            state.ResumeTiming();
        }
        app.Step();
    }
    state.SetLabel(form.LevelName(HostGame().player.level));
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
