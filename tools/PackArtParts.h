// The pack's generated picture families, one source file each; GeneratePicture dispatches here.
#pragma once

#include <string>
#include <vector>

namespace zogkit::art {

using Grid = std::vector<std::string>;

inline constexpr double kPi = 3.14159265358979;

// Sets one letter; a place outside the grid is ignored, so shapes may run off its edge.
inline void Put(Grid& g, int x, int y, char c) {
    if (y >= 0 && y < static_cast<int>(g.size()) && x >= 0 && x < static_cast<int>(g[0].size())) g[y][x] = c;
}

// The letter at a place; outside the grid reads as the colour key '.'.
inline char At(const Grid& g, int x, int y) {
    if (y < 0 || y >= static_cast<int>(g.size()) || x < 0 || x >= static_cast<int>(g[0].size())) return '.';
    return g[y][x];
}

// args[i] as a whole number in lo..hi; throws std::runtime_error naming what otherwise.
int ArgInt(const std::vector<std::string>& args, size_t i, const char* what, int lo, int hi);

// A blank grid of w x h colour-key letters.
Grid Blank(int w, int h);

// The whole "TileSet": 30 x 90 tiles of 16 x 16, laid out as assets/maps/tileset.txt lists them.
Grid TileSet();

// The hero's picture strips. style 1 = first portrait (ImageList4), 2 = second (ImageList5);
// kind names the set ("small_rest", "big_move", "big2_swim", "growUp", "Shrink", "flying" ...).
Grid Hero(int style, const std::string& kind);

// Scenery and effects: "sky" (Map_sky1), "coin", "coin2", "flag", "flag-pole", "fireworks",
// "probe NAME" (a collision probe), "obstacle".
Grid Scenery(const std::string& kind, const std::vector<std::string>& args);

// Platforms and level scenery: "pedal", "pedal-cloud", "spring", "water-surface",
// "tree N" (1..4), "airship", "rain-drop".
Grid Platform(const std::string& kind, const std::vector<std::string>& args);

// Pictures of the scenes: "banner SCALE RAMP WORDS...", "border STYLE", "emblem", "letter", "help-keys",
// "friend", "sleeping-moon", "water-column", "bubble SIZE", "water-strip".
Grid Screen(const std::string& kind, const std::vector<std::string>& args);

// Enemies and effects: "fire-stick", "explosion", "cloud", "storm-cloud", "poker-pot".
Grid Enemy(const std::string& kind, const std::vector<std::string>& args);

// Items, pop-ups and bricks: "popup TEXT" (a score pop-up's figures) and the item and brick
// kinds listed in PackArtItems.cpp.
Grid Item(const std::string& kind, const std::vector<std::string>& args);

}  // namespace zogkit::art
