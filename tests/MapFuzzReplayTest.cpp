// Replays the map fuzz corpus and damaged copies of the shipped "zog.map" through the loader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/LevelSprites.h"
#include "data/LoadProgress.h"
#include "data/MapLibrary.h"
#include "media/headless/HeadlessPlatform.h"

// The fuzz target's body, without its libFuzzer entry.
#define ZOG_FUZZ_NO_ENTRY
#include "fuzz/map_fuzz.cpp"
#include "support/BuildPaths.h"

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty vector rather
// than an error.
std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The outcome of one load: clean is the loader's return value, boxes lists the message boxes in
// the order they were shown, and maps is the number of maps the library holds afterwards.
struct Loaded {
    bool clean;
    std::vector<std::string> boxes;
    int maps;
};

// Each call builds a fresh library, so no input sees what an earlier one left behind. Sprite lists
// are then built over whatever the load left, so a partly read library must also survive that
// step.
Loaded Load(const std::vector<uint8_t>& bytes) {
    ScriptedDialogs boxes;
    NoProgress progress;
    MapLibrary lib;
    CreateMapLib(lib, boxes);
    bool clean = LoadMapLibFromBytes(lib, bytes.data(), bytes.size(), false, boxes, progress);
    getMapSpriteList(*lib.MapLib);
    return {clean, boxes.Boxes(), lib.MapLib->Count()};
}

TEST(MapFuzzCorpus, EverySeedLoadsWithItsMessage) {
    // The boxes each seed must give; a seed without an entry here fails the test.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"valid_two_levels", {}},
        {"valid_zero_size_level", {}},
        {"chinese_notice", {}},
        {"tile_grid_zero", {}},
        {"no_maps", {"地图库载入失败"}},
        {"too_many_maps", {"地图数超过255, 中断处理"}},
        {"too_many_objects", {"对象数超过255, 中断处理"}},
        {"truncated_header", {"在创建第0#地图时出错", "地图库载入失败"}},
        {"truncated_layer", {"地图库载入失败"}},
        {"huge_level", {"地图库载入失败"}},
        {"bad_marks", {"地图经分析有误", "地图经分析有误"}},
        {"big_tile_grid", {"地图库载入失败"}},
        {"empty", {"地图库载入失败"}},
        {"regress_wide_levels_without_rows", {"地图库载入失败"}},
    };
    // Counts the named seeds that were checked, so the final comparison catches an expectation
    // whose seed file is absent from the corpus.
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZOG_SOURCE_DIR) + "/fuzz/corpus/map")) {
        std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        auto bytes = ReadAll(entry.path());
        // The fuzzer's own inputs (named by their 40-digit SHA-1) only go through the target.
        if (name.size() == 40 && name.find_first_not_of("0123456789abcdef") == std::string::npos) {
            // These inputs have no recorded messages; they only have to run through the target
            // without crashing.
            MapFuzzOne(bytes.data(), bytes.size());
            continue;
        }
        Loaded r = Load(bytes);
        auto it = expected.find(name);
        ASSERT_NE(it, expected.end()) << "seed without an expectation";
        EXPECT_EQ(r.boxes, it->second);
        // A seed loads clean exactly when it expects no box at all.
        EXPECT_EQ(r.clean, it->second.empty());
        MapFuzzOne(bytes.data(), bytes.size());
        ++seen;
    }
    EXPECT_EQ(seen, static_cast<int>(expected.size()));
}

// Requires more than 1000 bytes, so the last-900 window in the truncation test cannot wrap below
// zero.
class ShippedMapDamage : public ::testing::Test {
protected:
    void SetUp() override {
        bytes = ReadAll(std::string(ZOG_GAME_DIR) + "/zog.map");
        ASSERT_GT(bytes.size(), 1000u);
    }
    std::vector<uint8_t> bytes;
};

TEST_F(ShippedMapDamage, EveryTruncationEndsInTheLoadFailure) {
    // Every record boundary region and a spread of other lengths.
    std::vector<size_t> lengths;
    // Every prefix up to 400 bytes, then every 61st length, then each of the last 900. Overlapping
    // lengths are simply loaded twice.
    for (size_t n = 0; n < 400; ++n) lengths.push_back(n);
    for (size_t n = 400; n < bytes.size(); n += 61) lengths.push_back(n);
    for (size_t n = bytes.size() - 900; n < bytes.size(); ++n) lengths.push_back(n);
    for (size_t n : lengths) {
        // n is always below the file size, so every copy is a true truncation of the shipped file.
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        Loaded r = Load(cut);
        ASSERT_FALSE(r.clean) << n;
        ASSERT_FALSE(r.boxes.empty()) << n;
        // Whatever else is shown first, the general load-failure box always comes last.
        ASSERT_EQ(r.boxes.back(), "地图库载入失败") << n;
        ASSERT_LE(r.maps, 19) << n;
    }
}

TEST_F(ShippedMapDamage, RandomByteDamageNeverCrashes) {
    // A fixed seed makes each round's damage the same on every run.
    std::mt19937 rng(20261212);
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> damaged = bytes;
        // Between 1 and 8 writes per round. Two writes may hit the same offset, and a write may
        // leave the byte unchanged.
        int flips = 1 + static_cast<int>(rng() % 8);
        for (int i = 0; i < flips; ++i) damaged[rng() % damaged.size()] = static_cast<uint8_t>(rng());
        Loaded r = Load(damaged);
        EXPECT_LE(r.maps, 255);
        // Each damaged copy also goes through the fuzz target.
        EXPECT_EQ(r.clean, r.boxes.empty()) << "round " << round;  // a failed load always says so
        MapFuzzOne(damaged.data(), damaged.size());
    }
}

}  // namespace
