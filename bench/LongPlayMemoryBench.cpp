// Resident memory over long play: the game's resident set once it has started and again
// after 100,000 headless frames that cycle through every level and every scene, with the
// hero running and jumping. A flat figure says nothing accumulates frame by frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "app/Application.h"
#include "companion/Companion.h"
#include "data/GameState.h"
#include "media/headless/HeadlessPlatform.h"
#include "media/sdl/TtfTextRasterizer.h"
#include "sprites/engine/LevelGlobals.h"
#include "tests/support/GameDir.h"

namespace {

// VmRSS of /proc/self/status, in kilobytes.
double ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
    return 0;
}

void BM_LongPlayMemory(benchmark::State& state) {
    // ZOG_BENCH_BRIEF: the test suite's single pass, which only shows that it still runs.
    const long kFrames = std::getenv("ZOG_BENCH_BRIEF") ? 2'000 : 100'000;
    constexpr long kFramesPerStop = 400;  // frames spent in each level or scene
    GameDir dir("bench-memory");
    TtfTextRasterizer text;
    HeadlessPlatform machine(text);
    CommandLine options;
    options.headless = true;
    options.frames = 1'000'000'000;
    Application app(machine, options);
    app.Start();
    TMainForm& form = app.Form();
    for (int i = 0; i < 60; ++i) app.Step();
    const int levels = form.LevelCount();
    double start = ResidentKb(), peak = start, end = start, at10k = 0, at50k = 0;
    std::set<int> scenesSeen, levelsPlayed;

    for (auto _ : state) {
        long stop = 0;
        for (long frame = 0; frame < kFrames; ++frame) {
            if (frame % kFramesPerStop == 0) {
                // Every level in turn, and between two levels one of the other scenes.
                TGame& game = HostGame();
                if (stop % 2 == 0) {
                    game.player.level = static_cast<int32_t>((stop / 2) % levels);
                    game.player.life = 3;
                    game.player.time = 6000;
                    form.Scenes().NextScene = SceneMain;
                } else {
                    int scene = 1 + static_cast<int>((stop / 2) % 11);
                    form.Scenes().NextScene = static_cast<SceneNo>(scene == SceneMain ? SceneGameOver : scene);
                }
                ++stop;
            }
            // Run right, jumping now and then; fire on the way.
            InputSet held = Bit(isRight);
            if (frame % 50 < 12) held |= Bit(isButton1);
            if (frame % 90 < 30) held |= Bit(static_cast<InputState>(isButton1 + 4));  // Button5: high jump
            machine.Scripted().SetHeld(held);
            if (!app.Step()) break;
            scenesSeen.insert(form.Scenes().Scene);
            if (form.Scenes().Scene == SceneMain) levelsPlayed.insert(HostGame().player.level);
            if (frame % 1000 == 0) peak = std::max(peak, ResidentKb());
            if (frame == 10'000) at10k = ResidentKb();
            if (frame == 50'000) at50k = ResidentKb();
        }
        end = ResidentKb();
    }
    state.counters["rss_start_kb"] = start;
    state.counters["rss_10k_kb"] = at10k;
    state.counters["rss_50k_kb"] = at50k;
    state.counters["rss_end_kb"] = end;
    state.counters["scenes"] = static_cast<double>(scenesSeen.size());
    state.counters["levels"] = static_cast<double>(levelsPlayed.size());
    state.counters["level_count"] = levels;
    // The log keeps its last entries in memory (a bounded number): part of any growth.
    state.counters["log_entries"] = static_cast<double>(companion::LoggedTotal());
    state.counters["log_kept"] = static_cast<double>(companion::LoggedMessages().size());
    state.counters["rss_peak_kb"] = std::max(peak, end);
    state.counters["frames"] = static_cast<double>(app.FramesRun());
}
BENCHMARK(BM_LongPlayMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
