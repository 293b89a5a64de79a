// The per-level lists of map objects collected from every level's object layer at start-up.
#pragma once

#include <cstdint>
#include <vector>

class TMapLib;

struct LevelSprite {
    int32_t Id = 0;   // sprite factory id, the object layer's cell value
    int32_t Col = 0;  // cell column
    int32_t Row = 0;  // cell row
    bool Created = false;
};

// One list per level, in library order.
using LevelSpriteLists = std::vector<std::vector<LevelSprite>>;

// For each level, column by column and row by row inside a column, every non-zero object
// cell becomes an entry {value, column, row, false}. Throws std::bad_alloc when memory runs
// out (start-up then logs "getMapSpriteList 调用失败").
LevelSpriteLists getMapSpriteList(const TMapLib& maps);
