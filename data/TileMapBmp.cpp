// A tile grid that describes a picture of 16 x 16 tiles.
#include "data/TileMapBmp.h"

#include <new>

#include "data/MapBox.h"

TTileMap_bmp::TTileMap_bmp(int width, int height, Dialogs* dialogs) : TTileMap(width, height), dialogs_(dialogs) {
    try {
        Bitmap = std::make_unique<TBitmap>();
    } catch (const std::bad_alloc&) {
        MapBox(dialogs_, "TTileMap_BMP.Create error");
    }
    TileWidth = 16;
    TileHeight = 16;
}
