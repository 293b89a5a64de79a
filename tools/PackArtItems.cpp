// Item, pop-up and brick pictures: the score pop-ups' figures, the items the hero collects
// and the bricks and blocks in every skin. Same palette and light as the tiles and the hero:
// light from the top left, a dark outline, shadows bottom right.
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/PackArtParts.h"

namespace zogkit::art {

namespace {

void Put(Grid& g, int x, int y, char c) {
    if (y >= 0 && y < static_cast<int>(g.size()) && x >= 0 && x < static_cast<int>(g[0].size())) g[y][x] = c;
}

char At(const Grid& g, int x, int y) {
    if (y < 0 || y >= static_cast<int>(g.size()) || x < 0 || x >= static_cast<int>(g[0].size())) return '.';
    return g[y][x];
}

// Every key pixel next to a drawn one (8 neighbours) becomes c: the outline of a shape.
void Outline(Grid& g, char c, int x0 = 0, int x1 = -1) {
    if (x1 < 0) x1 = static_cast<int>(g[0].size());
    const Grid src = g;
    for (int y = 0; y < static_cast<int>(g.size()); ++y)
        for (int x = x0; x < x1; ++x) {
            if (src[y][x] != '.') continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx;
                    if (xx < x0 || xx >= x1) continue;
                    if (At(src, xx, y + dy) != '.') {
                        g[y][x] = c;
                        dx = dy = 2;
                    }
                }
        }
}

// The pop-up figures, 4 x 6 cells, '#' filled.
const std::map<char, Grid>& PopupGlyphs() {
    static const std::map<char, Grid> glyphs = {
        {'0', {".##.", "#..#", "#..#", "#..#", "#..#", ".##."}},
        {'1', {".#..", "##..", ".#..", ".#..", ".#..", "###."}},
        {'2', {".##.", "#..#", "..#.", ".#..", "#...", "####"}},
        {'4', {"..#.", ".##.", "#.#.", "####", "..#.", "..#."}},
        {'8', {".##.", "#..#", ".##.", "#..#", "#..#", ".##."}},
        {'U', {"#..#", "#..#", "#..#", "#..#", "#..#", ".##."}},
        {'P', {"###.", "#..#", "#..#", "###.", "#...", "#..."}},
    };
    return glyphs;
}

// A score pop-up: the text's figures with a dark outline; small scores white, large ones
// gold, the extra life green, so each reads on a pale sky and on black alike.
Grid Popup(const std::string& text) {
    if (text.empty()) throw std::runtime_error("popup TEXT");
    const auto& font = PopupGlyphs();
    const int n = static_cast<int>(text.size());
    Grid g = Blank(n * 5 + 1, 8);
    const bool life = text.find('U') != std::string::npos;
    const bool large = !life && std::stoi(text) >= 800;
    const char* ramp = life ? "eeeEEv" : large ? "lyyYYo" : "wwwWWg";
    for (int i = 0; i < n; ++i) {
        auto it = font.find(text[static_cast<size_t>(i)]);
        if (it == font.end()) throw std::runtime_error(std::string("popup: no figure for '") + text[static_cast<size_t>(i)] + "'");
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 4; ++x)
                if (it->second[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#') Put(g, 1 + i * 5 + x, 1 + y, ramp[y]);
    }
    Outline(g, 'k');
    return g;
}

}  // namespace

Grid Item(const std::string& kind, const std::vector<std::string>& args) {
    if (kind == "popup") {
        if (args.size() != 1) throw std::runtime_error("item popup TEXT");
        return Popup(args[0]);
    }
    throw std::runtime_error("unknown item picture " + kind);
}

}  // namespace zogkit::art
