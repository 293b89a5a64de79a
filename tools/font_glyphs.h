// The hand-drawn 5-pixel base alphabet the game's six bitmap fonts are rendered from.
#pragma once

#include <string>
#include <vector>

namespace fontart {

// Rows of the base grid: 0-1 accents above capitals, 2-8 capitals (8 = baseline row),
// 9-10 descenders and tails below the baseline.
constexpr int kGridRows = 11;

// One base glyph: its rows top to bottom as strings of '#' (ink) and '.' (empty),
// starting at grid row Top. Columns are trimmed when the font is built.
struct BaseGlyph {
    int Top = 2;
    std::vector<std::string> Rows;
};

// The base glyph of a code (ASCII 33-126, the Polish letters of the ANSI code page at
// 140-243 and the small symbols at 128-139, 242, 252); empty Rows when none.
BaseGlyph BaseGlyphFor(int code);

}  // namespace fontart
