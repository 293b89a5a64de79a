// Fuzz target: the map library loader and the queries the game makes of what it loaded.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "data/LevelSprites.h"
#include "data/LoadProgress.h"
#include "data/MapLibrary.h"
#include "media/platform/Dialogs.h"

namespace {

// Boxes are only counted: the fuzzer runs thousands of loads a second.
class CountedBoxes final : public Dialogs {
public:
    void MessageBox(const std::string&, const std::string&) override { ++shown; }
    bool Confirm(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    long shown = 0;
};

}  // namespace

// The body is a plain function so the test suite can replay inputs through it while the
// libFuzzer entry below belongs to the fuzz build alone.
static int MapFuzzOne(const uint8_t* data, size_t size) {
    CountedBoxes boxes;
    NoProgress progress;
    MapLibrary lib;
    CreateMapLib(lib, boxes);
    LoadMapLibFromBytes(lib, data, size, true, boxes, progress);

    LevelSpriteLists sprites = getMapSpriteList(*lib.MapLib);
    std::string name;
    LevelNameByIndex(*lib.MapLib, 0, name, boxes);
    LevelIndexByName(*lib.MapLib, name, boxes);
    // Tile questions as the background asks them, on tile numbers from the first level.
    if (const TMap* level = lib.MapLib->Map(0); level && lib.TileLib && lib.TileLib->TileList) {
        const auto& list = *lib.TileLib->TileList;
        int asked = 0;
        for (int c = 0; c < level->Width() && asked < 4096; ++c)
            for (int r = 0; r < level->Height() && asked < 4096; ++r, ++asked) {
                int t = level->Layers[0].Get(c, r);
                list.Obstacle(t);
                if (list.IsSkinTile(t)) {
                    lib.MapLib->Current = 0;
                    lib.TileLib->SkinTile(t);
                }
            }
    }
    FreeMapLib(lib);
    return 0;
}

#ifndef ZOG_FUZZ_NO_ENTRY
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return MapFuzzOne(data, size); }
#endif
