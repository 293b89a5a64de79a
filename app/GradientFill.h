// The 256-band gradient fill used by backgrounds, wipes and the pre-rendered bitmaps.
#pragma once

#include "media/draw/Color.h"
#include "media/draw/Rect.h"

class Surface;

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0
// (the platform's MulDiv).
int MulDiv(int a, int b, int c);

enum class GradientDirection { TopToBottom = 0, LeftToRight = 1 };

// The colour of band i (0..255) of a gradient from start to end.
TColor GradientBandColor(TColor start, TColor end, int band);

// Paints r as 256 bands; band i covers MulDiv(i, extent, 256)..MulDiv(i + 1, extent, 256)
// along the direction. Only bands first..last are painted (the wipe draws a prefix).
void GradientFill(Surface& surface, const TRect& r, TColor start, TColor end, GradientDirection direction,
                  int firstBand = 0, int lastBand = 255);
