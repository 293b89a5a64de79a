// The sprite set's grid.
#include "data/TileMapSpriteList.h"

TTileMap_SpriteList::TTileMap_SpriteList(int width, int height, Dialogs* dialogs)
    : TTileMap_bmp(width, height, dialogs) {
    // Only the mask file name differs from the base picture grid.
    MaskFile = "mask_SpriteList.bmp";
}
