// Loading the shipped resource pack from memory, as start-up does after reading the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/ResPack.h"

namespace {

// The pack the build put into the game folder, build/game, beside build/bench.
std::vector<uint8_t> ShippedPack() {
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    std::ifstream f(exe.parent_path().parent_path() / "game" / "zog.pak", std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void BM_LoadShippedPack(benchmark::State& state) {
    const std::vector<uint8_t> bytes = ShippedPack();
    if (bytes.empty()) {
        state.SkipWithError("build/game/zog.pak missing");
        return;
    }
    for (auto _ : state) {
        TResLists lists;
        PackReadResult res = ReadResPack(lists, bytes);
        benchmark::DoNotOptimize(res.streamsStarted);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadShippedPack)->Unit(benchmark::kMicrosecond);

void BM_WriteShippedPack(benchmark::State& state) {
    TResLists lists;
    ReadResPack(lists, ShippedPack());
    for (auto _ : state) benchmark::DoNotOptimize(WriteResPack(lists).size());
}
BENCHMARK(BM_WriteShippedPack)->Unit(benchmark::kMicrosecond);

}  // namespace
