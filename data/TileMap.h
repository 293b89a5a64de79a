// A grid of tiles with one 32-bit cell each, addressed [column][row]; tile index = column + row x Width.
#pragma once

#include <cstdint>
#include <vector>

class TTileMap {
public:
    TTileMap(int width, int height);
    virtual ~TTileMap() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Negative sizes count as 0; cells inside the old size keep their values, new cells are 0.
    // Throws std::bad_alloc when memory runs out.
    void SetWidth(int width);
    void SetHeight(int height);

    int IndexOf(int column, int row) const { return column + row * width_; }
    // Truncating division like the tile numbers' own arithmetic; Width must not be 0.
    int ColOf(int index) const { return index % width_; }
    int RowOf(int index) const { return index / width_; }

    // The cell, or 0 outside the grid.
    int32_t Get(int col, int row) const;
    void Set(int col, int row, int32_t value);

    std::vector<std::vector<int32_t>> Cells;  // Width columns of Height cells

private:
    int width_ = 0;
    int height_ = 0;
};
