// Drawing image patterns onto the surface: plain copy, stretched copy, additive and
// alpha blending, with clipping and the item's colour key.
#pragma once

#include "media/draw/Rect.h"

class ImageItem;
class Surface;

// Pattern i unscaled with its top-left corner at (x, y).
void Draw(const ImageItem& item, Surface& dest, int x, int y, int pattern);
// Pattern i scaled to fill rect (nearest sample).
void StretchDraw(const ImageItem& item, Surface& dest, const TRect& rect, int pattern);
// Pattern i scaled to rect and added with weight alpha/255 (channels saturate).
void DrawAdd(const ImageItem& item, Surface& dest, const TRect& rect, int pattern, int alpha);
// Pattern i scaled to rect and blended over dest with opacity alpha/255.
void DrawAlpha(const ImageItem& item, Surface& dest, const TRect& rect, int pattern, int alpha);
