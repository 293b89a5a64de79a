// A grid of tiles with one 32-bit cell each, addressed [column][row]; tile index = column + row x Width.
#pragma once

#include "data/DynamicArray.h"

// The cells, their sizes and bounds-checked access are the dynamic array's; a tile map
// adds the numbering of tiles across the grid.
class TTileMap : public TDynamicArray {
public:
    TTileMap(int width, int height) : TDynamicArray(width, height) {}

    int IndexOf(int column, int row) const { return column + row * Width(); }
    // Truncating division like the tile numbers' own arithmetic; Width must not be 0.
    int ColOf(int index) const { return index % Width(); }
    int RowOf(int index) const { return index / Width(); }
};
