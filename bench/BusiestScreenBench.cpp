// One play frame at the busiest screen of all shipped levels: every level is played by
// its own finishing script (assets/maps/scripts), the frame with the most sprites in the
// engine is found, and the frames around it are timed (thread CPU time, so a loaded
// machine skews it less). The goal is 0.15 ms a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Application.h"
#include "data/GameState.h"
#include "media/headless/HeadlessPlatform.h"
#include "media/sdl/TtfTextRasterizer.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/SpriteEngine.h"
#include "tests/support/GameDir.h"

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A level played headless from its start by its script, as `zog --level N --scene 4
// --input SCRIPT` plays it.
// (One at a time: the game keeps its record in globals.)
struct ScriptedLevel {
    TtfTextRasterizer text;
    HeadlessPlatform machine{text};
    std::unique_ptr<Application> app;

    ScriptedLevel(const std::string& script, int level) {
        CommandLine options;
        options.headless = true;
        options.frames = 1'000'000'000;
        options.scene = SceneMain;
        options.level = level;
        options.inputFile = script;
        app = std::make_unique<Application>(machine, options);
        app->Start();
    }
    bool Playing() { return app->Form().Scenes().Scene == SceneMain; }
    int Sprites() { return app->Form().SpriteEngine ? app->Form().SpriteEngine->SpriteCount : 0; }
};

struct Busiest {
    std::string name, script;
    int level = -1;
    long frame = 0;
    int sprites = 0;
};

const Busiest& FindBusiest() {
    static const Busiest found = [] {
        namespace fs = std::filesystem;
        Busiest best;
        std::vector<std::pair<fs::path, int>> scripts;  // each level's script and the level's index
        {
            ScriptedLevel probe("", 0);
            for (const auto& e : fs::directory_iterator(fs::path(ZOG_SOURCE_DIR) / "assets/maps/scripts"))
                if (e.path().extension() == ".txt")
                    scripts.push_back({e.path(), FindLevelIndex(*probe.app->Form().MapLib.MapLib, e.path().stem().string())});
        }
        // ZOG_BENCH_BRIEF: the test suite's single pass looks at one level only.
        const bool brief = std::getenv("ZOG_BENCH_BRIEF") != nullptr;
        int looked = 0;
        for (const auto& [path, index] : scripts) {
            if (index < 0) continue;  // not a level's script
            if (brief && looked++ > 0) break;
            const std::string name = path.stem().string();
            ScriptedLevel run(path.string(), index);
            run.app->Step();
            for (long frame = 1; frame < 20'000 && run.Playing(); ++frame) {
                if (run.Sprites() > best.sprites) best = {name, path.string(), index, frame, run.Sprites()};
                run.app->Step();
            }
        }
        return best;
    }();
    return found;
}

void BM_BusiestScreenFrame(benchmark::State& state) {
    static GameDir dir("bench-busiest");  // the data files, a settings file and a log of the bench's own
    const Busiest& b = FindBusiest();
    if (b.level < 0) {
        state.SkipWithError("no level script found");
        return;
    }
    constexpr long kWindow = 30;  // frames timed on each side of the busiest one
    const long first = std::max(1L, b.frame - kWindow);
    std::unique_ptr<ScriptedLevel> run;
    long frame = 0;
    for (auto _ : state) {
        if (!run || frame > b.frame + kWindow || !run->Playing()) {
            run.reset();
            run = std::make_unique<ScriptedLevel>(b.script, b.level);
            for (frame = 0; frame < first; ++frame) run->app->Step();
        }
        const double t0 = ThreadSeconds();
        run->app->Step();
        state.SetIterationTime(ThreadSeconds() - t0);
        ++frame;
    }
    state.SetLabel(b.name + " frame " + std::to_string(b.frame));
    state.counters["sprites"] = b.sprites;
}
BENCHMARK(BM_BusiestScreenFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
