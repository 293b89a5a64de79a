// A grid of tiles addressed [column][row].
#include "data/TileMap.h"

#include <algorithm>

TTileMap::TTileMap(int width, int height) {
    // Columns come first, then SetHeight sizes every column, so the grid ends up width by height
    // whatever height_ held before.
    SetWidth(width);
    SetHeight(height);
}

void TTileMap::SetWidth(int width) {
    // Negative sizes clamp to 0, giving an empty grid rather than a huge resize.
    width = std::max(width, 0);
    // The column to copy is made only when columns are added (see TDynamicArray::SetWidth).
    if (static_cast<size_t>(width) > Cells.size())
        Cells.resize(static_cast<size_t>(width), std::vector<int32_t>(static_cast<size_t>(height_), 0));
    else
        Cells.resize(static_cast<size_t>(width));
    width_ = width;
}

void TTileMap::SetHeight(int height) {
    height = std::max(height, 0);
    // Cells already present keep their values, and added rows are zero.
    for (auto& column : Cells) column.resize(static_cast<size_t>(height), 0);
    height_ = height;
}

int32_t TTileMap::Get(int col, int row) const {
    // Reads outside the grid give 0, and writes outside it are dropped.
    if (col < 0 || row < 0 || col >= width_ || row >= height_) return 0;
    return Cells[static_cast<size_t>(col)][static_cast<size_t>(row)];
}

void TTileMap::Set(int col, int row, int32_t value) {
    if (col < 0 || row < 0 || col >= width_ || row >= height_) return;
    Cells[static_cast<size_t>(col)][static_cast<size_t>(row)] = value;
}
