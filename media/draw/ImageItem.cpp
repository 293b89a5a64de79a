// The pattern grid of an image item and its drawable copy.
#include "media/draw/ImageItem.h"

#include "media/draw/ImageDraw.h"

namespace {

// Number of patterns along one axis: (size + skip) div (pattern + skip), or 0 where the
// grid is degenerate (no picture, a pattern larger than the picture, negative steps).
int Cells(int size, int pattern, int skip) {
    int64_t step = static_cast<int64_t>(pattern) + skip;
    int64_t span = static_cast<int64_t>(size) + skip;
    if (size <= 0 || pattern <= 0 || step <= 0 || span <= 0) return 0;
    return static_cast<int>(span / step);
}

}  // namespace

int ImageItem::PatternCount() const {
    int64_t n = static_cast<int64_t>(Cells(pictureWidth_, Width(), SkipWidth)) *
                Cells(pictureHeight_, Height(), SkipHeight);
    return n > INT32_MAX ? INT32_MAX : static_cast<int>(n);
}

TRect ImageItem::PatternRect(int i) const {
    int cols = Cells(pictureWidth_, Width(), SkipWidth);
    if (i < 0 || i >= PatternCount() || cols == 0) return {};
    int col = i % cols, row = i / cols;
    int left = col * (Width() + SkipWidth), top = row * (Height() + SkipHeight);
    return {left, top, left + Width(), top + Height()};
}

void ImageItem::SetDrawable(int width, int height, std::vector<uint16_t> pixels) {
    pictureWidth_ = width;
    pictureHeight_ = height;
    drawable_ = std::move(pixels);
}

void ImageItem::ClearDrawable() {
    pictureWidth_ = pictureHeight_ = 0;
    drawable_.clear();
}

void ImageItem::Draw(Surface& dest, int x, int y, int pattern) const { ::Draw(*this, dest, x, y, pattern); }
void ImageItem::StretchDraw(Surface& dest, const TRect& rect, int pattern) const {
    ::StretchDraw(*this, dest, rect, pattern);
}
void ImageItem::DrawAdd(Surface& dest, const TRect& rect, int pattern, int alpha) const {
    ::DrawAdd(*this, dest, rect, pattern, alpha);
}
void ImageItem::DrawAlpha(Surface& dest, const TRect& rect, int pattern, int alpha) const {
    ::DrawAlpha(*this, dest, rect, pattern, alpha);
}
