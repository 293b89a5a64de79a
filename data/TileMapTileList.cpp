// The tile set's grid of attribute bytes.
#include "data/TileMapTileList.h"

#include "companion/Companion.h"
#include "data/MapBox.h"

TTileMap_TileList::TTileMap_TileList(int width, int height, Dialogs* dialogs) : TTileMap_bmp(width, height, dialogs) {
    MaskFile = "mask_TileList.bmp";
}

void TTileMap_TileList::Report(bool& shown, const char* text) const {
    if (shown) {
        companion::ErrorLog(text);
        return;
    }
    shown = true;
    MapBox(dialogs_, text);
}

bool TTileMap_TileList::Obstacle(int index) const {
    if (Width() <= 0) {
        Report(obstacleReported_, "TIndexMap.Obstacle(index2:integer):boolean; 出错");
        return false;
    }
    int col = ColOf(index), row = RowOf(index);
    if (col < 0 || row < 0 || row >= Height()) {
        Report(obstacleReported_, "TIndexMap.Obstacle(index2:integer):boolean; 出错");
        return false;
    }
    return Cells[static_cast<size_t>(col)][static_cast<size_t>(row)] != 0;
}

bool TTileMap_TileList::IsSkinTile(int index) const {
    if (Width() <= 0) {
        Report(skinReported_, "TTileMap.IsSkinTile Error!");
        return false;
    }
    int col = ColOf(index), row = RowOf(index);
    return row >= 0 && row < kSkinRows && col >= 0 && col < kSkinColumns;
}
