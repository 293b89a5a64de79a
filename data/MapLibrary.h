// The map library's four single instances and their life: create, load "zog.map", look up, free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/MapLib.h"
#include "data/ObjLib.h"
#include "data/SpriteSet.h"
#include "data/TileSet.h"

class Dialogs;
class LoadProgress;

// Owned by the main form from start-up (CreateMapLib) to shutdown (FreeMapLib).
struct MapLibrary {
    std::unique_ptr<TMapLib> MapLib;
    std::unique_ptr<TTileSet> TileLib;
    std::unique_ptr<TSpriteSet> SpriteLib;
    std::unique_ptr<TObjLib> ObjLib;
};

// The marks that close the three parts of the file.
inline constexpr std::string_view kMapMarkMidway = "Oh! OK in midway";
inline constexpr std::string_view kMapMarkEnd = "in its integrity";
inline constexpr int kMaxMaps = 255;
// The largest map library read, in bytes: many times the game's own; a larger file is
// damaged, and nothing is allocated for it.
inline constexpr std::uintmax_t kMaxMapLibraryBytes = 64u << 20;
inline constexpr int kMaxObjects = 255;

// Creates the map library, a 10 x 10 tile set, a 10 x 10 sprite set and the object library,
// in that order; an existing map library is kept. Each failure shows its box. dialogs must
// outlive the library (the tile list reports through it). True when all four exist.
bool CreateMapLib(MapLibrary& lib, Dialogs& dialogs);
void FreeMapLib(MapLibrary& lib);

// Reads a library file into lib (which CreateMapLib has set up). Every problem shows its box
// through dialogs; progress is opened at the start and closed at the end, whatever happens.
// True when the whole file loaded with every mark in place.
bool LoadMapLib(MapLibrary& lib, const std::string& fileName, bool showInfo, Dialogs& dialogs,
                LoadProgress& progress);
// The same load from bytes already in memory (the file reader and the fuzz target use it).
bool LoadMapLibFromBytes(MapLibrary& lib, const uint8_t* data, size_t size, bool showInfo, Dialogs& dialogs,
                         LoadProgress& progress);

// The start-up step: LoadMapLib("zog.map", false). An error escaping the loader shows
// "ReadMap失败". Never throws; true on a clean load.
bool ReadMap(MapLibrary& lib, Dialogs& dialogs, LoadProgress& progress);

// Index of the last level whose name equals name byte for byte, or -1; shows nothing.
int FindLevelIndex(const TMapLib& maps, std::string_view name);
// Index of the last level whose name equals name byte for byte (GBK bytes, case-sensitive);
// -1 and the box "Level not found!" when none does.
int LevelIndexByName(const TMapLib& maps, std::string_view name, Dialogs& dialogs);
// The level's name (GBK bytes), or "*" and the box "Level not found!" outside the list.
void LevelNameByIndex(const TMapLib& maps, int index, std::string& name, Dialogs& dialogs);
