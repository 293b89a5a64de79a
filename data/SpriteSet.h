// The sprite set: a grid of the same shape as the tile set, created at start-up and kept.
#pragma once

#include <memory>

#include "data/TileMapSpriteList.h"

class Dialogs;

class TSpriteSet {
public:
    TSpriteSet(int width, int height, Dialogs* dialogs);
    std::unique_ptr<TTileMap_SpriteList> SpriteList;  // null when it could not be created
};
