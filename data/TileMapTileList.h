// The tile set's grid of attribute bytes: which tiles block movement, which are skin tiles.
#pragma once

#include "data/TileMapBmp.h"

class TTileMap_TileList : public TTileMap_bmp {
public:
    static constexpr int kSkinColumns = 3;  // columns 0..2 hold the skin tiles
    static constexpr int kSkinRows = 20;    // of rows 0..19

    TTileMap_TileList(int width, int height, Dialogs* dialogs);

    // True when the tile's attribute byte is non-zero. An index outside the grid (or a grid
    // of width 0) reports "TIndexMap.Obstacle(index2:integer):boolean; 出错" and is free.
    bool Obstacle(int index) const;
    // True for tiles in columns 0..2 of rows 0..19. A grid of width 0 reports
    // "TTileMap.IsSkinTile Error!" and gives false.
    bool IsSkinTile(int index) const;

    // Both checks run for every tile of every frame: a broken grid would raise the same box
    // thousands of times, so each message is shown once, logged once more and then only
    // counted. A new grid (a new load) re-arms them.
    void ResetReports() { obstacleFailures_ = skinFailures_ = 0; }
    int ObstacleFailures() const { return obstacleFailures_; }

private:
    void Report(int& count, const char* text) const;
    mutable int obstacleFailures_ = 0;
    mutable int skinFailures_ = 0;
};
