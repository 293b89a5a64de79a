// Pictures of the scenes around the levels: banners in block letters, borders, the game's
// emblem, the letter, the help keys, the rescued friend, the sleeping moon and the
// underwater pieces.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

#include "tools/PackArtParts.h"
#include "tools/font_glyphs.h"

namespace zogkit::art {

namespace {

// Block capitals, 5 x 7 cells.
const std::map<char, std::vector<const char*>>& Capitals() {
    static const std::map<char, std::vector<const char*>> f = {
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'C', {".####", "#....", "#....", "#....", "#....", "#....", ".####"}},
        {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
        {'G', {".####", "#....", "#....", "#..##", "#...#", "#...#", ".###."}},
        {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
        {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
        {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
        {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
        {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
        {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
        {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
        {'?', {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."}},
        {' ', {"...", "...", "...", "...", "...", "...", "..."}},
    };
    return f;
}

// A banner of capitals: each cell s x s pixels, coloured top to bottom through ramp (lit to
// shaded), with a dark outline and a drop shadow to the bottom right.
Grid Banner(const std::string& text, int s, const std::string& ramp) {
    int w = 0;
    for (char c : text) {
        auto it = Capitals().find(c);
        if (it == Capitals().end()) throw std::runtime_error(std::string("no capital for '") + c + "'");
        w += static_cast<int>(std::string(it->second[0]).size()) * s + s;
    }
    const int pad = 2 + s / 2, h = 7 * s;
    Grid mask = Blank(w, h);
    int pen = 0;
    for (char c : text) {
        const auto& l = Capitals().at(c);
        int lw = static_cast<int>(std::string(l[0]).size());
        for (int r = 0; r < 7; ++r)
            for (int col = 0; col < lw; ++col)
                if (l[r][col] == '#')
                    for (int yy = 0; yy < s; ++yy)
                        for (int xx = 0; xx < s; ++xx) mask[r * s + yy][pen + col * s + xx] = '#';
        pen += lw * s + s;
    }
    Grid g = Blank(w - s + 2 * pad, h + 2 * pad);
    auto in = [&](int x, int y) { return At(mask, x, y) == '#'; };
    const int sh = std::max(1, s / 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (in(x, y)) Put(g, pad + x + sh, pad + y + sh, 'K');
    for (int y = -1; y <= h; ++y)
        for (int x = -1; x <= w; ++x)
            if (!in(x, y) && (in(x - 1, y) || in(x + 1, y) || in(x, y - 1) || in(x, y + 1)))
                Put(g, pad + x, pad + y, 'k');
    const int n = static_cast<int>(ramp.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!in(x, y)) continue;
            char c = ramp[static_cast<size_t>(std::min(n - 1, y * n / h))];
            if (!in(x - 1, y) || !in(x, y - 1)) c = 'w';
            Put(g, pad + x, pad + y, c);
        }
    return g;
}

// The scene border: a 320 x 240 frame, open in the middle. Style 0 is a cool stone band with
// rivets; style 1 (the ending) is gold with stars in the corners.
Grid Border(int style) {
    const int w = 320, h = 240, b = 8;
    Grid g = Blank(w, h);
    const char* ramp = style == 1 ? "kOoYyl" : "kNnBbc";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int d = std::min({x, y, w - 1 - x, h - 1 - y});
            if (d >= b) continue;
            char c;
            if (d == 0 || d == b - 1) c = ramp[0];
            else if (d == 1) c = (x < w - 2 && y < h - 2 && (x <= 1 || y <= 1 || true)) ? ramp[4] : ramp[1];
            else if (d == b - 2) c = ramp[1];
            else c = ramp[2 + ((x + y) / 4) % 2];
            // Lit top and left band, shaded bottom and right.
            if (d > 0 && d < b - 1 && (x == w - 1 - d || y == h - 1 - d)) c = ramp[1];
            g[y][x] = c;
        }
    // Rivets (or stars) every 40 pixels along the band.
    auto stud = [&](int cx, int cy) {
        if (style == 1) {
            for (int i = -3; i <= 3; ++i) {
                Put(g, cx + i, cy, std::abs(i) <= 1 ? 'w' : 'l');
                Put(g, cx, cy + i, std::abs(i) <= 1 ? 'w' : 'l');
            }
        } else {
            Put(g, cx, cy, 'c');
            Put(g, cx + 1, cy, 'n');
            Put(g, cx, cy + 1, 'n');
            Put(g, cx + 1, cy + 1, 'N');
        }
    };
    for (int x = 20; x < w - 10; x += 40) stud(x, 3), stud(x, h - 5);
    for (int y = 20; y < h - 10; y += 40) stud(3, y), stud(w - 5, y);
    stud(3, 3), stud(w - 5, 3), stud(3, h - 5), stud(w - 5, h - 5);
    return g;
}

// The friend's lantern, 13 x 18: the light the hero sets out to bring back. It signs the
// letter and sits in the game's emblem.
void Lantern(Grid& g, int x0, int y0) {
    static const char* const kRows[] = {
        ".....kkk.....", "....k...k....", "....k...k....", "...kkkkkkk...", "..kyyyyyyok..",
        ".kyYYYYYYYok.", "kOOOOOOOOOOOk", ".kOlllwlllOk.", ".kOllwwwllOk.", ".kOlwwywwlOk.",
        ".kOlwyYywlOk.", ".kOlwyYywlOk.", ".kOllwwwllOk.", ".kOlllllllOk.", "kOOOOOOOOOOOk",
        ".kooooooooOk.", "..kOOOOOOOk..", "....kkkkk....",
    };
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 13; ++x)
            if (kRows[y][x] != '.') Put(g, x0 + x, y0 + y, kRows[y][x]);
}

// Rims every drawn region of `shape` with the outline letter where the grid is still blank.
void Outline(Grid& g, const Grid& shape) {
    for (int y = 0; y < static_cast<int>(g.size()); ++y)
        for (int x = 0; x < static_cast<int>(g[0].size()); ++x)
            if (At(shape, x, y) == '.' && g[y][x] == '.' &&
                (At(shape, x - 1, y) != '.' || At(shape, x + 1, y) != '.' || At(shape, x, y - 1) != '.' ||
                 At(shape, x, y + 1) != '.'))
                g[y][x] = 'k';
}

// One laurel leaf from its stem at (bx, by), `len` pixels along direction (dx, dy) and at
// most `half` pixels to each side; lit on the side the light comes from.
void Leaf(Grid& g, double bx, double by, double dx, double dy, double len, double half) {
    Grid shape = Blank(static_cast<int>(g[0].size()), static_cast<int>(g.size()));
    const int x0 = static_cast<int>(std::floor(bx - len - half)), x1 = static_cast<int>(std::ceil(bx + len + half));
    const int y0 = static_cast<int>(std::floor(by - len - half)), y1 = static_cast<int>(std::ceil(by + len + half));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double px = x + 0.5 - bx, py = y + 0.5 - by;
            double u = px * dx + py * dy, v = -px * dy + py * dx;
            if (u < 0 || u > len || std::abs(v) > half * std::sin(kPi * u / len)) continue;
            // v runs along the normal (-dy, dx); the half facing the top left is lit.
            bool lit = v * (dy - dx) > 0;
            Put(shape, x, y, std::abs(v) < 0.55 && u > 1.5 ? 'v' : lit ? 'e' : 'E');
        }
    Outline(g, shape);
    for (int y = 0; y < static_cast<int>(g.size()); ++y)
        for (int x = 0; x < static_cast<int>(g[0].size()); ++x)
            if (shape[y][x] != '.') g[y][x] = shape[y][x];
}

// The game's emblem, 280 x 44, drawn on the level card and the game-over card at (20, 30):
// the friend's lantern in a gold medallion on a night sky, with a laurel branch to either
// side ending in a star. Its middle (x 140) stands over the card's text.
Grid Emblem() {
    const int w = 280, h = 44, cx = 140, cy = 21;
    Grid g = Blank(w, h);
    // The branches: a gold rod tapering from the medallion to a star, leaves in pairs along it.
    for (int side : {-1, 1}) {
        const int root = cx + side * 19, tip = cx + side * (cx - 16);
        const int span = std::abs(tip - root);
        Grid rod = Blank(w, h);
        for (int i = 0; i <= span; ++i) {
            int x = root + side * i;
            int half = i < span / 3 ? 1 : 0;  // three rows near the medallion, then one
            for (int dy = -half; dy <= half; ++dy) Put(rod, x, cy + dy, dy < 0 ? 'y' : dy == 0 ? 'Y' : 'o');
        }
        Outline(g, rod);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (rod[y][x] != '.') g[y][x] = rod[y][x];
        for (int k = 0; k < 9; ++k) {
            double p = k / 9.0;
            double bx = root + side * (6 + k * (span - 12) / 9.0);
            double len = 12 - 5 * p, half = 3.6 - 1.4 * p, ang = 0.62;
            Leaf(g, bx, cy - 1, side * std::cos(ang), -std::sin(ang), len, half);
            Leaf(g, bx + side * 5, cy + 1, side * std::cos(ang), std::sin(ang), len, half);
        }
        // The star at the tip.
        Grid star = Blank(w, h);
        for (int i = -5; i <= 5; ++i) {
            char c = std::abs(i) <= 1 ? 'w' : std::abs(i) <= 3 ? 'y' : 'Y';
            Put(star, tip + i, cy, c);
            Put(star, tip, cy + i, c);
        }
        Put(star, tip - 1, cy - 1, 'l'), Put(star, tip + 1, cy - 1, 'l');
        Put(star, tip - 1, cy + 1, 'y'), Put(star, tip + 1, cy + 1, 'y');
        Outline(g, star);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (star[y][x] != '.') g[y][x] = star[y][x];
    }
    // The medallion: a gold ring lit from the top left around a night sky with a few stars.
    for (int y = 0; y < h; ++y)
        for (int x = cx - 21; x <= cx + 21; ++x) {
            double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
            if (d > 20.5) continue;
            char c;
            if (d > 19.5) c = 'k';
            else if (d > 16.5) {
                double light = -(dx + dy) / d;
                c = light > 0.45 ? 'y' : light > -0.45 ? 'Y' : 'o';
                if (d > 18.5 && light > 0.2) c = 'l';
            } else if (d > 15.5) c = 'O';
            else c = std::hypot(dx, dy + 1) < 11 ? 'n' : 'N';
            Put(g, x, y, c);
        }
    const int stars[][2] = {{-10, -8}, {9, -10}, {11, 6}, {-12, 5}, {-4, -13}};
    for (const auto& s : stars) Put(g, cx + s[0], cy + s[1], 'c');
    Put(g, cx + 9, cy - 11, 'b'), Put(g, cx + 9, cy - 9, 'b');
    Lantern(g, cx - 6, cy - 9);
    // A drop shadow to the bottom right, as the banners have.
    Grid lit = g;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (lit[y][x] != '.' && At(lit, x + 2, y + 2) == '.') Put(g, x + 2, y + 2, 'K');
    return g;
}

// The glyph of a character in the base alphabet, with the first and last of its inked
// columns; the writing is proportional, as the bitmap fonts are.
struct HandGlyph {
    fontart::BaseGlyph glyph;
    size_t left = 0, right = 0;
};

HandGlyph HandGlyphFor(char ch) {
    HandGlyph h{fontart::BaseGlyphFor(static_cast<unsigned char>(ch))};
    if (h.glyph.Rows.empty()) throw std::runtime_error(std::string("no letter for '") + ch + "'");
    h.left = h.glyph.Rows[0].size();
    for (const auto& row : h.glyph.Rows)
        for (size_t c = 0; c < row.size(); ++c)
            if (row[c] == '#') h.left = std::min(h.left, c), h.right = std::max(h.right, c);
    return h;
}

// Width in pixels of a run of text in the base alphabet: each glyph's inked columns and one
// blank column after it; a blank is three columns.
int HandWidth(const std::string& text) {
    int w = 0;
    for (char ch : text) {
        if (ch == ' ') {
            w += 3;
            continue;
        }
        HandGlyph h = HandGlyphFor(ch);
        w += static_cast<int>(h.right - h.left) + 2;
    }
    return w;
}

// Writes text in the base alphabet with its capitals' top at y (lower case and descenders
// sit on the same baseline, 7 rows down), as wide as HandWidth says.
void Write(Grid& g, int x, int y, const std::string& text, char ink) {
    for (char ch : text) {
        if (ch == ' ') {
            x += 3;
            continue;
        }
        HandGlyph h = HandGlyphFor(ch);
        const auto& rows = h.glyph.Rows;
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = h.left; c <= h.right; ++c)
                if (rows[r][c] == '#')
                    Put(g, x + static_cast<int>(c - h.left), y + h.glyph.Top - 2 + static_cast<int>(r), ink);
        x += static_cast<int>(h.right - h.left) + 2;
    }
}

// Breaks text into lines no wider than width, at blanks.
std::vector<std::string> Wrap(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line, word;
    auto flush = [&] {
        if (word.empty()) return;
        std::string joined = line.empty() ? word : line + " " + word;
        if (!line.empty() && HandWidth(joined) > width) {
            lines.push_back(line);
            joined = word;
        }
        line = joined;
        word.clear();
    };
    for (char ch : text) {
        if (ch == ' ') flush();
        else word += ch;
    }
    flush();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The letter of the opening on ruled paper: Tavio's friend at the castle asks for help and
// signs with the lantern, as the story scene tells. 248 wide, as tall as its lines need.
Grid Letter() {
    const int w = 248, margin = 14, pitch = 12, top = 10;
    const std::string greeting = "Dear Tavio,";
    const std::string body =
        "The castle lights went out when the old bridge fell into the lake of fire, and "
        "strange walkers have come into the fields. Follow the pipes, cross the caves and "
        "the water, and find me before the last lantern burns down. Please hurry!";
    const std::string closing = "Your friend at the castle";
    // Rows of writing: the greeting, a skipped rule, the body, a skipped rule, the closing.
    std::vector<std::string> rows = {greeting, ""};
    for (auto& l : Wrap(body, w - 2 * margin)) rows.push_back(l);
    rows.push_back("");
    const int closingRow = static_cast<int>(rows.size());
    const int h = top + (closingRow + 1) * pitch + 8;
    Grid g = Blank(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            char c = edge ? 'M' : 'l';
            if (!edge && (x < 3 || y < 3)) c = 'w';
            if (!edge && (x > w - 4 || y > h - 4)) c = 'd';
            g[y][x] = c;
        }
    // Faint rules two rows under every baseline, across the writing width.
    for (int i = 0; i <= closingRow; ++i)
        for (int x = margin - 4; x < w - margin + 4; ++x) Put(g, x, top + i * pitch + 9, 'd');
    for (size_t i = 0; i < rows.size(); ++i) Write(g, margin, top + static_cast<int>(i) * pitch, rows[i], 'n');
    const int sy = top + closingRow * pitch;
    Write(g, w - margin - 18 - HandWidth(closing), sy, closing, 'n');
    Lantern(g, w - margin - 13, sy - 9);
    return g;
}

// One key cap with its symbol, lit from the top left.
void Key(Grid& g, int x0, int y0, int w, int h, const std::vector<std::string>& symbol) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            char c = 'W';
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) c = 'k';
            else if (x == 1 || y == 1) c = 'w';
            else if (x == w - 2 || y >= h - 3) c = 'g';
            Put(g, x0 + x, y0 + y, c);
        }
    int sh = static_cast<int>(symbol.size()), sw = sh ? static_cast<int>(symbol[0].size()) : 0;
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            if (symbol[y][x] == '#') Put(g, x0 + (w - sw) / 2 + x, y0 + (h - 2 - sh) / 2 + y, 'n');
}

// The keys of the help page: the four arrows, Shift for the high jump and Space to shoot.
Grid HelpKeys() {
    Grid g = Blank(80, 100);
    // Arrows with a broad head and a shaft, each pointing its own way.
    const std::vector<std::string> up = {"...#...", "..###..", ".#####.", "#######", "..###..", "..###..", "..###.."};
    const std::vector<std::string> down = {"..###..", "..###..", "..###..", "#######", ".#####.", "..###..", "...#..."};
    const std::vector<std::string> left = {"...#...", "..##...", ".######", "#######", ".######", "..##...", "...#..."};
    const std::vector<std::string> right = {"...#...", "...##..", "######.", "#######", "######.", "...##..", "...#..."};
    Key(g, 28, 4, 22, 20, up);
    Key(g, 4, 26, 22, 20, left);
    Key(g, 28, 26, 22, 20, down);
    Key(g, 52, 26, 22, 20, right);
    const std::vector<std::string> shift = {"..#..", ".#.#.", "#...#", ".#.#.", ".#.#.", ".###."};
    Key(g, 4, 52, 34, 20, shift);
    Key(g, 4, 76, 72, 20, {"#####################"});
    return g;
}

// The friend the hero rescues: a small gardener with a flower crown, waving; two patterns.
Grid Friend() {
    const std::vector<std::string> body = {
        "....y.r.y.r.....", "...kykrkykrk....", "...kkkkkkkkk....", "..kMMMMMMMMMk...",
        "..kMMsssssMMk...", ".kMMsskssksMMk..", ".kMMsssssssMMk..", ".kMMsspppssMMk..",
        "..kMkssssskMk...", "..kMkkssskkMk...", "...kiiiiiiik....", "..kiIiiiiiIik...",
        ".kiIiiiiiiiIik..", ".kiiiiwwiiiiik..", ".kiiiiiiiiiiik..", "kiiiiiiiiiiiiik.",
        "kIiiiiiiiiiiiIk.", "kIIIIIIIIIIIIIk.", ".kkkkkkkkkkkkk..", "...kMMk.kMMk....",
        "...kkkk.kkkk....",
    };
    Grid g = Blank(32, 24);
    for (int f = 0; f < 2; ++f) {
        for (size_t y = 0; y < body.size(); ++y)
            for (size_t x = 0; x < body[y].size(); ++x)
                if (body[y][x] != '.') Put(g, f * 16 + static_cast<int>(x), 3 + static_cast<int>(y), body[y][x]);
        // The waving arm: up in one pattern, lowered in the other.
        if (f == 0) {
            const char* arm[] = {"ks", "ks", "ki", "ki"};
            for (int i = 0; i < 4; ++i) Put(g, 14, 9 + i, arm[i][0]), Put(g, 15, 9 + i, arm[i][1]);
            Put(g, 15, 8, 'k');
        } else {
            const char* arm[] = {"ki", "ki", "ks"};
            for (int i = 0; i < 3; ++i) Put(g, 16 + 13, 14 + i, arm[i][0]), Put(g, 16 + 14, 14 + i, arm[i][1]);
        }
    }
    return g;
}

// The sleeping moon of the credits: a crescent with a nightcap, and "Z"s rising.
Grid SleepingMoon() {
    Grid g = Blank(64, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            double dx = x - 19.5, dy = y - 21.5;
            double ex = x - 27.0, ey = y - 16.0;
            bool in = dx * dx + dy * dy <= 17 * 17 && ex * ex + ey * ey > 14 * 14;
            if (!in) continue;
            char c = (dx + dy < -12) ? 'w' : (dx + dy < 0) ? 'l' : (dx + dy < 10) ? 'y' : 'Y';
            Put(g, x, y, c);
        }
    Grid copy = g;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (copy[y][x] != '.' && (At(copy, x - 1, y) == '.' || At(copy, x + 1, y) == '.' ||
                                      At(copy, x, y - 1) == '.' || At(copy, x, y + 1) == '.'))
                g[y][x] = 'o';
    // The closed eye and a small smile on the inner edge.
    for (int x = 9; x <= 13; ++x) Put(g, x, 20 + (x == 9 || x == 13 ? 0 : 1), 'O');
    Put(g, 12, 27, 'O'), Put(g, 13, 28, 'O'), Put(g, 14, 28, 'O');
    // Z z z.
    const char* z[] = {"#####", "...#.", "..#..", ".#...", "#####"};
    const int at[3][3] = {{38, 18, 2}, {48, 9, 1}, {56, 3, 1}};
    for (const auto& a : at)
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                if (z[y][x] == '#')
                    for (int s = 0; s < a[2]; ++s)
                        for (int t = 0; t < a[2]; ++t) Put(g, a[0] + x * a[2] + s, a[1] + y * a[2] + t, 'c');
    return g;
}

// The underwater scene's water: a column from the lit surface down to the deep, stretched into
// every strip of a wave.
Grid WaterColumn() {
    static const char kRamp[] = "cbbBBBnnnN";
    Grid g = Blank(4, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 4; ++x) g[y][x] = kRamp[y * 10 / 64];
    return g;
}

// A round bubble with a bright rim and a glint at the top left; the centre stays clear.
Grid Bubble(int size) {
    Grid g = Blank(size, size);
    double c = (size - 1) / 2.0, r = size / 2.0 - 0.3;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double d = std::hypot(x - c, y - c);
            if (d > r) continue;
            if (d > r - 1.2) g[y][x] = (x + y < size - 1) ? 'w' : 'b';
            else if (d > r - 2.2 && size > 8) g[y][x] = (x + y < size) ? 'c' : '.';
        }
    Put(g, size / 4 + 1, size / 4 + 1, 'w');
    if (size > 8) Put(g, size / 4 + 2, size / 4 + 1, 'w'), Put(g, size / 4 + 1, size / 4 + 2, 'w');
    return g;
}

// The water strip along the bottom of the play screen: a crest and a dotted body, every other
// pixel keyed out so the level shows through it; 16 wide so 22 copies tile the width.
Grid WaterStrip() {
    Grid g = Blank(16, 32);
    for (int x = 0; x < 16; ++x) {
        int crest = 3 + static_cast<int>(std::lround(2 * std::sin(x * 2 * kPi / 16)));
        Put(g, x, crest, 'w');
        Put(g, x, crest + 1, 'c');
        for (int y = crest + 2; y < 32; ++y)
            if ((x + y) % 2 == 0) Put(g, x, y, y < 14 ? 'b' : y < 24 ? 'B' : 'n');
    }
    return g;
}

}  // namespace

Grid Screen(const std::string& kind, const std::vector<std::string>& args) {
    if (kind == "banner") {
        if (args.size() < 3) throw std::runtime_error("screen banner SCALE RAMP WORD...");
        std::string text;
        for (size_t i = 2; i < args.size(); ++i) text += (i > 2 ? " " : "") + args[i];
        if (text.size() > 40) throw std::runtime_error("a banner holds at most 40 letters");
        if (args[1].empty() || args[1].size() > 16) throw std::runtime_error("a banner ramp has 1 to 16 letters");
        return Banner(text, ArgInt(args, 0, "banner scale", 1, 8), args[1]);
    }
    if (kind == "border") return Border(args.empty() ? 0 : ArgInt(args, 0, "border style", 0, 1));
    if (kind == "letter") return Letter();
    if (kind == "emblem") return Emblem();
    if (kind == "help-keys") return HelpKeys();
    if (kind == "friend") return Friend();
    if (kind == "sleeping-moon") return SleepingMoon();
    if (kind == "water-column") return WaterColumn();
    if (kind == "bubble") return Bubble(args.empty() ? 16 : ArgInt(args, 0, "bubble size", 4, 64));
    if (kind == "water-strip") return WaterStrip();
    throw std::runtime_error("unknown screen picture " + kind);
}

}  // namespace zogkit::art
