// One level of the map library: its header fields and three cell layers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/Layer.h"

class TMap {
public:
    static constexpr int kLayers = 3;
    static constexpr int kSkinRows = 20;

    TMap(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Resize all three layers together; throws std::bad_alloc when memory runs out.
    void SetWidth(int width);
    void SetHeight(int height);

    std::string LevelName;   // GBK bytes, the lookup key ("1-1")
    std::string BackMusic;   // GBK bytes, music file name
    int32_t SkyColour = 0;   // 0x00BBGGRR
    std::string BackGround;  // GBK bytes: "Blue", "Black", "GradFill0", "GradFill1", "RealSky"
    std::array<TLayer, kLayers> Layers;  // 0 tiles, 1 object ids, 2 kept, unused
    std::array<int32_t, kSkinRows> RowSkins{};
    int32_t TileSkin = 0;    // skin set 0..9 chosen at level start; not stored in the file
    int32_t StartCol = 3;    // hero start cell
    int32_t StartRow = 8;
    std::array<int32_t, 4> Further{4, 8, 5, 8};  // two more column/row pairs, kept as read

private:
    int width_ = 0;
    int height_ = 0;
};
