// A tile grid that also describes a picture of 16 x 16 tiles (the picture itself lives in the pack).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/TileMap.h"

class Dialogs;

class TTileMap_bmp : public TTileMap {
public:
    // An empty picture buffer; the game draws tiles from the pack's "TileSet", not from here.
    struct TBitmap {
        int Width = 0;
        int Height = 0;
        std::vector<uint16_t> Pixels;  // RGB565
    };

    // dialogs may be null (messages then go to the error log); not owned.
    TTileMap_bmp(int width, int height, Dialogs* dialogs);

    std::unique_ptr<TBitmap> Bitmap;  // null when it could not be created
    std::string MaskFile;
    int TileWidth = 0;   // pixels
    int TileHeight = 0;  // pixels

protected:
    Dialogs* dialogs_;
};
