// Times frames of a scripted level the same way on the native and the browser build: the
// level is played by its script up to FIRST, then COUNT frames are timed, REPEATS times
// (the fastest counts). Canvas text comes from "canvas.glyphs" on both, so both run the
// same code. Run in a folder holding the game's data files; bench/web/figures.mjs runs it.
//   zog_frame_times LEVEL SCRIPT FIRST COUNT [REPEATS]   prints milliseconds a frame
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/Application.h"
#include "data/Scenes.h"
#include "media/draw/GlyphTextRasterizer.h"
#include "media/formats/ByteReader.h"
#include "media/headless/HeadlessPlatform.h"
#include "media/util/WholeFile.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: zog_frame_times LEVEL SCRIPT FIRST COUNT [REPEATS]\n");
        return 2;
    }
    const int level = std::atoi(argv[1]);
    const long first = std::atol(argv[3]), count = std::atol(argv[4]);
    const int repeats = argc > 5 ? std::atoi(argv[5]) : 5;
    auto bytes = ReadWholeFile(kCanvasGlyphsFileName);
    if (!bytes) {
        std::fprintf(stderr, "zog_frame_times: no %s here\n", kCanvasGlyphsFileName);
        return 1;
    }
    GlyphTextRasterizer text(ReadCanvasGlyphs(*bytes));
    double best = 1e300;
    for (int r = 0; r < repeats; ++r) {
        HeadlessPlatform machine(text);
        CommandLine options;
        options.headless = true;
        options.frames = first + count + 10;
        options.scene = SceneMain;
        options.level = level;
        options.inputFile = argv[2];
        Application app(machine, options);
        if (!app.Ready()) {
            std::fprintf(stderr, "zog_frame_times: %s\n", app.Problem().c_str());
            return 1;
        }
        app.Start();
        for (long f = 0; f < first; ++f) app.Step();
        // One thread does all the work on both builds: the clock's time is its CPU time.
        const auto t0 = std::chrono::steady_clock::now();
        for (long f = 0; f < count; ++f) app.Step();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (ms < best) best = ms;
    }
    std::printf("%.4f\n", best / static_cast<double>(count));
    return 0;
}
