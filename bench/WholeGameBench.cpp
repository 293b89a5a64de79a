// The whole-game script headless, from the title through every level of the road to the
// high-score table: the frames a second that every golden run, level script and bot search
// pays for (counter "frames" per second of CPU).
#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "media/headless/HeadlessPlatform.h"
#include "media/sdl/TtfTextRasterizer.h"
#include "tests/support/GameDir.h"

namespace {

void BM_WholeGame(benchmark::State& state) {
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh folder each run: the run ends by writing its high score into "zog.ini".
        auto dir = std::make_unique<GameDir>("bench-whole-game");
        TtfTextRasterizer text;
        HeadlessPlatform machine(text);
        CommandLine options;
        options.headless = true;
        options.inputFile = std::string(ZOG_SOURCE_DIR) + "/assets/maps/scripts/whole-game.txt";
        Application app(machine, options);
        if (!app.Ready()) {
            state.SkipWithError(app.Problem().c_str());
            return;
        }
        app.Start();
        state.ResumeTiming();
        while (app.Step()) {
        }
        state.PauseTiming();
        frames += app.FramesRun();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kSecond)->Iterations(2)->MeasureProcessCPUTime();

}  // namespace
