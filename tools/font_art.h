// Renders the game's six bitmap fonts from the base alphabet: each font's scale, weight,
// outline, shadow and colour ramp, and its exact set of character codes.
#pragma once

#include <array>
#include <vector>

#include "data/DuzFont.h"

namespace fontart {

// The character codes with a glyph in font index (1..6), ascending.
std::vector<int> FontCodes(int index);

// The six fonts in DuzFontIndex order.
std::array<TUHWstrukt, kFontCount> BuildGameFonts();

}  // namespace fontart
