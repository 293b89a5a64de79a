// The drawable side of an image item: its pattern grid, colour key and the picture kept
// in surface pixels for drawing. The pack's item (data/) builds on it.
#pragma once

#include <cstdint>
#include <vector>

#include "media/draw/Color.h"
#include "media/draw/Rect.h"

class Surface;

class ImageItem {
public:
    virtual ~ImageItem() = default;

    // Stored pattern size; 0 or less stands for the picture's size.
    int PatternWidth = 0;
    int PatternHeight = 0;
    int SkipWidth = 0;   // pixels between two pattern columns
    int SkipHeight = 0;  // pixels between two pattern rows
    bool Transparent = true;
    TColor TransparentColor = 0;  // 0x00BBGGRR colour key

    // Pattern size in pixels (the picture's size where the stored value is 0 or less).
    int Width() const { return PatternWidth > 0 ? PatternWidth : pictureWidth_; }
    int Height() const { return PatternHeight > 0 ? PatternHeight : pictureHeight_; }
    int PatternCount() const;
    // Pattern i's rectangle within the picture; empty (0, 0, 0, 0) when i is out of range.
    TRect PatternRect(int i) const;

    int PictureWidth() const { return pictureWidth_; }
    int PictureHeight() const { return pictureHeight_; }

    // The drawable copy in RGB565, rows from the top; kept until replaced.
    void SetDrawable(int width, int height, std::vector<uint16_t> pixels);
    void ClearDrawable();
    const uint16_t* DrawablePixels() const { return drawable_.data(); }
    bool HasDrawable() const { return !drawable_.empty(); }

    // The drawing operations of the surface, on pattern i of this item.
    void Draw(Surface& dest, int x, int y, int pattern) const;
    void StretchDraw(Surface& dest, const TRect& rect, int pattern) const;
    void DrawAdd(Surface& dest, const TRect& rect, int pattern, int alpha) const;
    void DrawAlpha(Surface& dest, const TRect& rect, int pattern, int alpha) const;

private:
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    std::vector<uint16_t> drawable_;
};
