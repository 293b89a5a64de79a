// The sprite set's grid; kept beside the tile list with the same shape, not read by the game.
#pragma once

#include "data/TileMapBmp.h"

class TTileMap_SpriteList : public TTileMap_bmp {
public:
    TTileMap_SpriteList(int width, int height, Dialogs* dialogs);
};
