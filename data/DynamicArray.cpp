// A grid of 32-bit cells addressed [column][row].
#include "data/DynamicArray.h"

#include <algorithm>

TDynamicArray::TDynamicArray(int width, int height) {
    SetWidth(width);
    SetHeight(height);
}

void TDynamicArray::SetWidth(int width) {
    width = std::max(width, 0);
    // New columns get the current height at once, so every column always has Height cells.
    // The column to copy is made only when columns are added: shrinking a grid of tall
    // columns would otherwise fill and drop one for nothing.
    if (static_cast<size_t>(width) > Cells.size())
        Cells.resize(static_cast<size_t>(width), std::vector<int32_t>(static_cast<size_t>(height_), 0));
    else
        Cells.resize(static_cast<size_t>(width));
    width_ = width;
}

void TDynamicArray::SetHeight(int height) {
    height = std::max(height, 0);
    for (auto& column : Cells) column.resize(static_cast<size_t>(height), 0);
    height_ = height;
}

int32_t TDynamicArray::Get(int col, int row) const {
    if (col < 0 || row < 0 || col >= width_ || row >= height_) return 0;
    return Cells[static_cast<size_t>(col)][static_cast<size_t>(row)];
}

void TDynamicArray::Set(int col, int row, int32_t value) {
    if (col < 0 || row < 0 || col >= width_ || row >= height_) return;
    Cells[static_cast<size_t>(col)][static_cast<size_t>(row)] = value;
}
