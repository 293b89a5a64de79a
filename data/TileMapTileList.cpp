// The tile set's grid of attribute bytes.
#include "data/TileMapTileList.h"

#include <limits>
#include <string>

#include "companion/Companion.h"
#include "data/MapBox.h"

TTileMap_TileList::TTileMap_TileList(int width, int height, Dialogs* dialogs) : TTileMap_bmp(width, height, dialogs) {
    MaskFile = "mask_TileList.bmp";
}

void TTileMap_TileList::Report(int& count, const char* text) const {
    // The first failure is shown, the second logged with a note, the rest only counted, so a
    // broken grid asked every frame neither floods the screen nor grows the log.
    if (count < std::numeric_limits<int>::max()) ++count;
    if (count == 1)
        MapBox(dialogs_, text);
    else if (count == 2)
        companion::ErrorLog(std::string(text) + " (repeated; further repeats are not reported)");
}

bool TTileMap_TileList::Obstacle(int index) const {
    if (Width() <= 0) {
        Report(obstacleFailures_, "TIndexMap.Obstacle(index2:integer):boolean; 出错");
        return false;
    }
    int col = ColOf(index), row = RowOf(index);
    if (col < 0 || row < 0 || row >= Height()) {
        Report(obstacleFailures_, "TIndexMap.Obstacle(index2:integer):boolean; 出错");
        return false;
    }
    return Cells[static_cast<size_t>(col)][static_cast<size_t>(row)] != 0;
}

bool TTileMap_TileList::IsSkinTile(int index) const {
    if (Width() <= 0) {
        Report(skinFailures_, "TTileMap.IsSkinTile Error!");
        return false;
    }
    int col = ColOf(index), row = RowOf(index);
    return row >= 0 && row < kSkinRows && col >= 0 && col < kSkinColumns;
}
