// A grid of 32-bit cells addressed [column][row], the storage of level layers and object templates.
#pragma once

#include <cstdint>
#include <vector>

class TDynamicArray {
public:
    TDynamicArray(int width = 0, int height = 0);
    virtual ~TDynamicArray() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Resizes the column list; cells inside the old size keep their values, new ones are 0.
    // Negative sizes count as 0. Throws std::bad_alloc when memory runs out.
    void SetWidth(int width);
    void SetHeight(int height);

    // The cell, or 0 outside the grid.
    int32_t Get(int col, int row) const;
    // Ignored outside the grid.
    void Set(int col, int row, int32_t value);

    std::vector<std::vector<int32_t>> Cells;  // Width columns of Height values

private:
    int width_ = 0;
    int height_ = 0;
};
