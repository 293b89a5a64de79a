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


// A colour ramp, darkest first: outline, dark, mid, light, highlight (as the tile set's).
struct Ramp {
    char o, d, m, l, h;
};

Ramp ParseRamp(const std::string& s) {
    if (s.size() != 5) throw std::runtime_error("a ramp is five palette letters, darkest first, not \"" + s + "\"");
    return {s[0], s[1], s[2], s[3], s[4]};
}

// A w x h window (pattern) of a strip.
struct Cell {
    Grid& g;
    int ox;
    int w, h;
    void Set(int x, int y, char c) const {
        if (x >= 0 && y >= 0 && x < w && y < h) g[y][ox + x] = c;
    }
    char Get(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h ? g[y][ox + x] : '.'; }
    void Fill(int x0, int y0, int x1, int y1, char c) const {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) Set(x, y, c);
    }
    // A raised (or sunken) box: lit top and left, shaded bottom and right, outlined.
    void Bevel(int x0, int y0, int x1, int y1, const Ramp& r, bool raised) const {
        Fill(x0, y0, x1, y1, r.m);
        Fill(x0, y0, x1, y0, raised ? r.l : r.d);
        Fill(x0, y0, x0, y1, raised ? r.l : r.d);
        Fill(x0, y1, x1, y1, raised ? r.d : r.l);
        Fill(x1, y0, x1, y1, raised ? r.d : r.l);
    }
};

// A block of bricks in running bond, courses of 4 pixels: mortar lines in the outline colour,
// each brick lit on its top and left; the block's own edge is dark so neighbours read apart.
Grid Bricks(const Ramp& r, bool large) {
    Grid g = Blank(16, 16);
    Cell t{g, 0, 16, 16};
    const int course = large ? 8 : 4, len = large ? 8 : 8;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int k = y / course, row = y % course;
            const int shift = k % 2 == 0 ? 0 : len / 2;
            const int xx = (x + shift) % len;
            char c = r.m;
            if (row == course - 1 || xx == len - 1) c = r.o;
            else if (row == 0 || xx == 0) c = r.l;
            else if (row == course - 2 || xx == len - 2) c = r.d;
            else if (large && (x * 7 + y * 3) % 11 == 0) c = r.d;  // a stone's grain
            t.Set(x, y, c);
        }
    for (int k = 0; k < 16 / course; ++k) t.Set(k % 2 == 0 ? 1 : 1 + len / 2, k * course, r.h);
    t.Fill(0, 15, 15, 15, r.o);
    t.Fill(15, 0, 15, 15, r.o);
    return g;
}

// The question mark, 6 x 8, '#' the mark and '+' its shadow.
const Grid kMark = {
    ".####.", "##..##", "....##", "...##+", "..##+.", "..##..", "......", "..##..",
};

// A question block: a raised box with rivets and the mark; four patterns in which a glint
// runs down the mark and the rim brightens, so a row of them shimmers.
Grid Quiz(const Ramp& r, const Ramp& mark) {
    Grid g = Blank(64, 16);
    for (int f = 0; f < 4; ++f) {
        Cell t{g, f * 16, 16, 16};
        t.Fill(0, 0, 15, 15, r.o);
        t.Bevel(1, 1, 14, 14, r, true);
        t.Set(1, 1, r.h);
        if (f == 1 || f == 2) {
            t.Fill(2, 1, 13, 1, r.h);
            t.Fill(1, 2, 1, 13, r.h);
        }
        for (int y : {3, 12})
            for (int x : {3, 12}) t.Set(x, y, r.d);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 6; ++x) {
                const char m = kMark[static_cast<size_t>(y)][static_cast<size_t>(x)];
                if (m == '#') {
                    char c = y < 2 ? mark.h : y < 5 ? mark.l : mark.m;
                    if (y == f * 2 || y == f * 2 + 1) c = 'w';  // the glint
                    t.Set(5 + x, 4 + y, c);
                } else if (m == '+') {
                    t.Set(5 + x, 4 + y, r.d);
                }
            }
        // The mark's shadow falls bottom right.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 6; ++x)
                if (kMark[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#' && t.Get(6 + x, 5 + y) == r.m)
                    t.Set(6 + x, 5 + y, mark.o);
    }
    return g;
}

// The used-up block: a plain raised box with four bolts, no mark.
Grid Used(const Ramp& r) {
    Grid g = Blank(16, 16);
    Cell t{g, 0, 16, 16};
    t.Fill(0, 0, 15, 15, r.o);
    t.Bevel(1, 1, 14, 14, r, true);
    for (int y : {3, 12})
        for (int x : {3, 12}) {
            t.Set(x, y, r.o);
            t.Set(x - 1, y - 1, r.h);
        }
    return g;
}

// A spring block: a raised frame holding a coiled spring under an up arrow; in the second
// pattern the arrow glows.
Grid Spring(const Ramp& r) {
    Grid g = Blank(32, 16);
    for (int f = 0; f < 2; ++f) {
        Cell t{g, f * 16, 16, 16};
        t.Fill(0, 0, 15, 15, r.o);
        t.Bevel(1, 1, 14, 14, r, true);
        t.Fill(3, 3, 12, 12, r.d);  // the well the spring sits in
        // The coil: three metal loops, lit on top.
        for (int i = 0; i < 3; ++i) {
            const int y = 8 + i * 2;
            t.Fill(4, y, 11, y, 'g');
            t.Set(4, y, 'W');
            t.Set(5, y, 'W');
            t.Fill(5, y + 1, 10, y + 1, 'G');
        }
        // The arrow.
        const char a = f == 0 ? 'y' : 'w', as = f == 0 ? 'o' : 'y';
        for (int i = 0; i < 4; ++i) t.Fill(7 - i, 3 + i, 8 + i, 3 + i, i == 0 ? a : (i == 3 ? as : a));
        t.Fill(7, 7, 8, 7, as);
        for (int x : {1, 14}) t.Set(x, 1, r.h);
    }
    return g;
}

// A chip of brick, 8 x 8, tumbling through four patterns.
Grid Chip(const Ramp& r) {
    Grid g = Blank(32, 8);
    static const char* const kShape[4][8] = {
        {"........", ".####...", ".#####..", "..#####.", "..####..", "...##...", "........", "........"},
        {"........", "...##...", "..####..", ".######.", ".#####..", "..###...", "........", "........"},
        {"........", "........", "..####..", ".#####..", "..######", "...###..", "....#...", "........"},
        {"........", "..#.....", ".####...", ".#####..", "..#####.", "...###..", "........", "........"},
    };
    for (int f = 0; f < 4; ++f) {
        Cell t{g, f * 8, 8, 8};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (kShape[f][y][x] == '#') {
                    const bool top = y == 0 || kShape[f][y - 1][x] != '#';
                    const bool left = x == 0 || kShape[f][y][x - 1] != '#';
                    const bool bottom = y == 7 || kShape[f][y + 1][x] != '#';
                    const bool right = x == 7 || kShape[f][y][x + 1] != '#';
                    t.Set(x, y, top || left ? r.l : bottom || right ? r.d : r.m);
                }
        Outline(g, r.o, f * 8, f * 8 + 8);
    }
    return g;
}

// The ladder a ladder brick grows, 16 wide: two wooden rails with rungs every 6 pixels,
// a leafy sprout at the top.
Grid Ladder(int h) {
    Grid g = Blank(16, h);
    Cell t{g, 0, 16, h};
    for (int y = 4; y < h; ++y) {
        for (int x : {2, 12}) {
            t.Set(x - 1, y, 'k');
            t.Set(x, y, 'a');
            t.Set(x + 1, y, 'm');
            t.Set(x + 2, y, 'k');
        }
        if ((y - 6) % 6 == 0) {
            t.Fill(4, y - 1, 11, y - 1, 'k');
            t.Fill(4, y, 11, y, 'a');
            t.Fill(4, y + 1, 11, y + 1, 'M');
        }
    }
    // The sprout the ladder climbs behind.
    const Grid sprout = {"....kk......kk..", "...kek....kek...", "..kEek...keEk...", "...kEEkkkEEk....",
                         "....kvEEEvk....."};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 16; ++x)
            if (sprout[static_cast<size_t>(y)][static_cast<size_t>(x)] != '.') t.Set(x, y, sprout[static_cast<size_t>(y)][static_cast<size_t>(x)]);
    return g;
}

// The star: five points, gold lit from the top left, two eyes; its four patterns pulse from
// gold to pale and back so it glitters as it bounces.
Grid StarItem() {
    Grid g = Blank(64, 16);
    static const char* const kRamps[4] = {"kOoYyl", "kOYyll", "koylww", "kOYyll"};
    for (int f = 0; f < 4; ++f) {
        Cell t{g, f * 16, 16, 16};
        const char* r = kRamps[f];
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // A five-pointed star: radius by angle, points up.
                const double dx = x + 0.5 - 8, dy = y + 0.5 - 8.6;
                const double a = std::atan2(dx, -dy);
                const double d = std::sqrt(dx * dx + dy * dy);
                const double k = std::fmod(a + 2 * 3.14159265358979 + 3.14159265358979 / 5, 2 * 3.14159265358979 / 5) -
                                 3.14159265358979 / 5;
                const double radius = 3.4 + 4.4 * std::pow(1 - std::fabs(k) / (3.14159265358979 / 5), 1.6);
                if (d > radius) continue;
                char c = r[3];
                if (d > radius - 1.3) c = (dx + dy < 0) ? r[4] : r[2];
                else if (dx + dy < -3) c = r[5];
                else if (dx + dy > 3) c = r[2];
                t.Set(x, y, c);
            }
        // Eyes.
        for (int y = 7; y <= 9; ++y) {
            t.Set(6, y, 'k');
            t.Set(9, y, 'k');
        }
        t.Set(6, 7, 'W');
        t.Set(9, 7, 'W');
        Outline(g, 'k', f * 16, f * 16 + 16);
    }
    return g;
}

// The fire flower: a ring of petals round a bright heart on a stem with two leaves; the
// petals' colours turn through four patterns like a flame.
Grid FlowerItem() {
    Grid g = Blank(64, 16);
    static const char* const kPetals[4] = {"RrAa", "rAay", "AayA", "arRA"};
    for (int f = 0; f < 4; ++f) {
        Cell t{g, f * 16, 16, 16};
        const char* p = kPetals[f];
        // Stem and leaves.
        t.Fill(7, 9, 8, 15, 'E');
        t.Set(7, 9, 'e');
        const Grid leaves = {"..ee......ee", ".eEEe....eEEe", "..EEvE..EvEE", "...vvEEEEvv.."};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < static_cast<int>(leaves[static_cast<size_t>(y)].size()); ++x)
                if (leaves[static_cast<size_t>(y)][static_cast<size_t>(x)] != '.') t.Set(x + 1, 11 + y, leaves[static_cast<size_t>(y)][static_cast<size_t>(x)]);
        // The blossom: an ellipse of petals with a two-tone ring and a white-gold heart.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 16; ++x) {
                const double dx = (x + 0.5 - 8) / 7.0, dy = (y + 0.5 - 5) / 4.8;
                const double d = dx * dx + dy * dy;
                if (d > 1) continue;
                char c = d > 0.62 ? p[0] : d > 0.34 ? p[1] : d > 0.14 ? p[2] : p[3];
                if (d <= 0.14) c = (dx + dy < 0) ? 'w' : 'l';
                else if (d > 0.62 && dx + dy < -0.5) c = p[1];
                t.Set(x, y, c);
            }
        Outline(g, 'k', f * 16, f * 16 + 16);
    }
    return g;
}

// A mushroom: a domed cap with pale spots over a stem with two eyes; cap from a ramp
// (red for growth, green for the extra life).
Grid MushroomItem(const Ramp& r) {
    Grid g = Blank(16, 16);
    Cell t{g, 0, 16, 16};
    // Stem.
    for (int y = 9; y < 15; ++y)
        for (int x = 4; x < 12; ++x) t.Set(x, y, x < 6 ? 'W' : x > 9 ? 'd' : 's');
    t.Fill(4, 14, 11, 14, 'D');
    for (int y = 10; y <= 12; ++y) {
        t.Set(6, y, 'k');
        t.Set(9, y, 'k');
    }
    // Cap: a half ellipse with a flat underside.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 16; ++x) {
            const double dx = (x + 0.5 - 8) / 7.6, dy = (y + 0.5 - 9) / 8.4;
            if (dx * dx + dy * dy > 1 || y > 8) continue;
            char c = r.m;
            if (dx * dx + dy * dy > 0.7) c = dx + dy < -0.2 ? r.l : r.d;
            else if (dx + dy < -0.55) c = r.l;
            if (y == 8) c = r.d;
            t.Set(x, y, c);
        }
    // Spots.
    const int spots[][3] = {{8, 3, 2}, {3, 6, 1}, {13, 6, 1}};
    for (const auto& s : spots)
        for (int y = -s[2]; y <= s[2]; ++y)
            for (int x = -s[2] - 1; x <= s[2]; ++x)
                if (t.Get(s[0] + x, s[1] + y) != '.' && (x * x + y * y <= s[2] * s[2] + 1))
                    t.Set(s[0] + x, s[1] + y, (x + y < 0) ? 'w' : 'W');
    t.Set(r.h == '.' ? 0 : 5, 2, r.h);
    Outline(g, 'k');
    return g;
}

}  // namespace

Grid Item(const std::string& kind, const std::vector<std::string>& args) {
    if (kind == "popup") {
        if (args.size() != 1) throw std::runtime_error("item popup TEXT");
        return Popup(args[0]);
    }
    auto ramp = [&](size_t i) {
        if (i >= args.size()) throw std::runtime_error("item " + kind + ": missing ramp");
        return ParseRamp(args[i]);
    };
    if (kind == "bricks") return Bricks(ramp(0), false);
    if (kind == "stones") return Bricks(ramp(0), true);
    if (kind == "quiz") return Quiz(ramp(0), ramp(1));
    if (kind == "used") return Used(ramp(0));
    if (kind == "spring") return Spring(ramp(0));
    if (kind == "chip") return Chip(ramp(0));
    if (kind == "ladder") return Ladder(ArgInt(args, 0, "height", 8, 240));
    if (kind == "star") return StarItem();
    if (kind == "flower") return FlowerItem();
    if (kind == "mushroom") return MushroomItem(ramp(0));
    throw std::runtime_error("unknown item picture " + kind);
}

}  // namespace zogkit::art
