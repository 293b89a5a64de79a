// The tile set: the attribute grid of the "TileSet" picture and its ten skin sets.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/TileMapTileList.h"

class Dialogs;
class TMap;
class TMapLib;

class TTileSet {
public:
    static constexpr int kSkinSets = 10;
    static constexpr int kSkinRows = 20;

    struct TSkin {
        std::string SkinName;  // GBK bytes
        std::array<int32_t, kSkinRows> SkinRows{};
    };

    // dialogs may be null; not owned.
    TTileSet(int width, int height, Dialogs* dialogs);

    // The level list SkinTile reads its Current level from; not owned, may be null.
    void SetMapLib(const TMapLib* mapLib) { mapLib_ = mapLib; }

    // Tile index of skin group v for a skin tile: the same row, column + 3 x v.
    // A grid of width 0 has no skins: the index is returned as it is.
    int SkinIndex(int index, int v) const;
    // The tile drawn for a skin tile in the map library's Current level, by that level's
    // RowSkins. Without a grid, a current level or a skin row, the tile is drawn as it is.
    int SkinTile(int index) const;

    // The level start's skin step: the level's RowSkins become the 20 values of skin set
    // TileSkin (a TileSkin outside 0..9 uses set 0).
    void ApplySkin(TMap& level) const;

    std::unique_ptr<TTileMap_TileList> TileList;  // null when it could not be created
    std::array<TSkin, kSkinSets> Skins;

private:
    const TMapLib* mapLib_ = nullptr;
};
