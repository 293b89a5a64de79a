// The six image lists of "zog.pak", by what they hold. The values are the lists' numbers
// in the pack (its streams 1..6, the component names "ImageList1".."ImageList6").
#pragma once

#include <array>

enum class ImageListNo : int {
    General = 1,  // screens, logos, effects, backgrounds, shots
    Items = 2,    // items, scenery and platforms
    Enemies = 3,
    Hero = 4,
    HeroSmall = 5,  // a second small-hero set, preferred where it has the picture
    Bricks = 6,     // bricks and jump blocks
};

inline constexpr int kImageListCount = 6;
inline constexpr std::array<ImageListNo, kImageListCount> kImageLists = {
    ImageListNo::General, ImageListNo::Items,     ImageListNo::Enemies,
    ImageListNo::Hero,    ImageListNo::HeroSmall, ImageListNo::Bricks,
};

constexpr int ImageListNumber(ImageListNo list) { return static_cast<int>(list); }
