// How long loading a full map library and collecting its level objects take.
#include <benchmark/benchmark.h>

#include <vector>

#include "data/LevelSprites.h"
#include "data/LoadProgress.h"
#include "data/MapLibrary.h"
#include "data/MapWriter.h"
#include "media/headless/HeadlessPlatform.h"

namespace {

// A library shaped like the game's at its largest planned size: 19 levels of 220 x 15
// cells with an object every few cells, the 30 x 90 tile grid and a few templates.
std::vector<uint8_t> GameSizedLibrary() {
    TMapLib maps;
    for (int i = 0; i < 19; ++i) {
        TMap& m = maps.AddMap(220, 15);
        m.LevelName = "L" + std::to_string(i);
        for (int c = 0; c < 220; ++c)
            for (int r = 0; r < 15; ++r) {
                m.Layers[0].Set(c, r, r >= 13 ? 1 + (r - 13) : 0);
                if ((c * 15 + r) % 23 == 0) m.Layers[1].Set(c, r, 71);
            }
    }
    TTileSet tiles(30, 90, nullptr);
    TObjLib objects;
    objects.AddObj(5, 5);
    return EncodeMapLib("bench", maps, tiles, objects);
}

void BM_LoadMapLib(benchmark::State& state) {
    std::vector<uint8_t> bytes = GameSizedLibrary();
    ScriptedDialogs boxes;
    NoProgress progress;
    MapLibrary lib;
    CreateMapLib(lib, boxes);
    for (auto _ : state) {
        bool ok = LoadMapLibFromBytes(lib, bytes.data(), bytes.size(), false, boxes, progress);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadMapLib);

void BM_GetMapSpriteList(benchmark::State& state) {
    std::vector<uint8_t> bytes = GameSizedLibrary();
    ScriptedDialogs boxes;
    NoProgress progress;
    MapLibrary lib;
    CreateMapLib(lib, boxes);
    LoadMapLibFromBytes(lib, bytes.data(), bytes.size(), false, boxes, progress);
    for (auto _ : state) benchmark::DoNotOptimize(getMapSpriteList(*lib.MapLib));
}
BENCHMARK(BM_GetMapSpriteList);

}  // namespace
