// The tile set: attribute grid and skin sets.
#include "data/TileSet.h"

#include <new>

#include "data/MapBox.h"
#include "data/MapLib.h"

TTileSet::TTileSet(int width, int height, Dialogs* dialogs) {
    try {
        TileList = std::make_unique<TTileMap_TileList>(width, height, dialogs);
    } catch (const std::bad_alloc&) {
        MapBox(dialogs, "TTileLib.Create error");
    }
}

int TTileSet::SkinIndex(int index, int v) const {
    if (!TileList || TileList->Width() <= 0) return index;
    // The row stays the same and the column moves by 3 per group, e.g. width 12 and index 25 give
    // column 1 and row 2, so v = 2 gives 7 + 2 x 12 = 31.
    return TileList->IndexOf(TileList->ColOf(index) + 3 * v, TileList->RowOf(index));
}

int TTileSet::SkinTile(int index) const {
    if (!TileList || TileList->Width() <= 0 || !mapLib_) return index;
    const TMap* level = mapLib_->Map(mapLib_->Current);
    int row = TileList->RowOf(index);
    // Checking the row range keeps the RowSkins read inside its 20 entries; any other row draws
    // the tile unchanged.
    if (!level || row < 0 || row >= kSkinRows) return index;
    return SkinIndex(index, level->RowSkins[static_cast<size_t>(row)]);
}

void TTileSet::ApplySkin(TMap& level) const {
    // A TileSkin outside 0..9 would index past Skins, so it falls back to set 0.
    int set = level.TileSkin >= 0 && level.TileSkin < kSkinSets ? level.TileSkin : 0;
    const auto& rows = Skins[static_cast<size_t>(set)].SkinRows;
    for (int r = 0; r < kSkinRows; ++r) level.RowSkins[static_cast<size_t>(r)] = rows[static_cast<size_t>(r)];
}
