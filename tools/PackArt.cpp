// Generators for the pack's larger pictures: the title's light bar and logo, the maker's logo;
// the tile set, the hero and the scenery families live in PackArt*.cpp beside this.
#include "tools/PackArt.h"

#include "tools/PackArtParts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace zogkit {

namespace {

using Grid = std::vector<std::string>;

// 4x4 ordered dither thresholds, 0..15: soft edges out of a small palette.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// A band of light across the title: brightest along its middle, fading to nothing at the
// top, the bottom and both ends, with a slow shimmer along its length.
Grid LightBar(int width, int height) {
    // Each pixel's brightness is scaled to 0..steps and used as an index into kRamp, so steps must
    // stay one less than the ramp's length; the lowest level falls on the key.
    static const char kRamp[] = ".NnBbclw";  // index 0 is the colour key
    const int steps = 7;
    Grid g(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    // Vertical falloff is measured from cy; with height 9, cy is 4, so row 4 gets v = 1 and row 0
    // gets 1 - 4/5 = 0.2 before the power curve.
    const double cy = (height - 1) / 2.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Dividing by cy + 1 instead of cy keeps v above zero on the outer rows, so they can
            // still dither in a few dim pixels.
            double v = 1.0 - std::fabs(y - cy) / (cy + 1.0);
            v = std::pow(v, 1.6);
            // The ends fade linearly over 70 pixels; column 0 and the last column get 0, so they
            // are always key.
            double ends = std::min({1.0, x / 70.0, (width - 1 - x) / 70.0});
            // The shimmer factor stays between 0.72 and 1.0, so it only dims and never brightens.
            double shimmer = 0.86 + 0.14 * std::sin(x / 11.0) * std::cos(x / 37.0);
            double level = v * ends * shimmer * steps;
            int base = static_cast<int>(level);
            double frac = level - base;
            // Ordered dither rounds up in proportion to the fraction: level 3.4 gives frac*16 =
            // 6.4, which beats thresholds 0..5, so 6 of every 16 cells show step 4 and the rest
            // show step 3.
            if (frac * 16.0 > kBayer[y & 3][x & 3] + 0.5) ++base;
            // The clamp keeps the index inside the ramp if rounding ever pushes base past steps.
            g[y][x] = kRamp[std::clamp(base, 0, steps)];
        }
    return g;
}

// Block letters of the title, 9 x 9 cells, '#' filled.
const std::map<char, Grid>& TitleLetters() {
    // Built once on first use and returned by reference; Typeset looks letters up in this map by
    // character.
    static const std::map<char, Grid> letters = {
        {'Z', {"#########", "#########", ".....###.", "....###..", "...###...", "..###....", ".###.....", "#########",
               "#########"}},
        {'O', {"..#####..", ".#######.", "###...###", "##.....##", "##.....##", "##.....##", "###...###", ".#######.",
               "..#####.."}},
        {'G', {"..######.", ".#######.", "###......", "##.......", "##..#####", "##..#####", "###....##", ".#######.",
               "..######."}},
    };
    return letters;
}

// Small letters of the maker's logo, 5 x 7 cells.
const std::map<char, Grid>& SmallLetters() {
    // The space is only 3 cells wide, so a gap between words is narrower than a letter.
    static const std::map<char, Grid> letters = {
        {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
        {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
        {'d', {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"}},
        {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
        {'z', {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"}},
        {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
        {' ', {"...", "...", "...", "...", "...", "...", "..."}},
    };
    return letters;
}

// Sets text into a mask: each cell becomes sx x sy pixels, letters gap pixels apart.
std::vector<std::vector<bool>> Typeset(const std::map<char, Grid>& font, const std::string& text, int sx, int sy,
                                       int gap, int& w, int& h) {
    // A first pass measures the mask and throws on a character missing from the font, before
    // anything is allocated.
    w = 0;
    h = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        auto it = font.find(text[i]);
        if (it == font.end()) throw std::runtime_error(std::string("no letter for '") + text[i] + "'");
        // A letter's width is taken from its first row, and the gap is added only between letters;
        // "ZOG" at sx 5 with gap 10 is 3*45 + 2*10 = 155 wide.
        w += static_cast<int>(it->second[0].size()) * sx + (i + 1 < text.size() ? gap : 0);
        // The height is the tallest letter; shorter letters hang from the top row of the mask.
        h = std::max(h, static_cast<int>(it->second.size()) * sy);
    }
    std::vector<std::vector<bool>> m(static_cast<size_t>(h), std::vector<bool>(static_cast<size_t>(w)));
    int pen = 0;
    for (char c : text) {
        // at() cannot fail here because the first pass has already found every character.
        const Grid& l = font.at(c);
        for (size_t r = 0; r < l.size(); ++r)
            for (size_t col = 0; col < l[r].size(); ++col)
                if (l[r][col] == '#')
                    for (int yy = 0; yy < sy; ++yy)
                        for (int xx = 0; xx < sx; ++xx) m[r * sy + yy][pen + col * sx + xx] = true;
        // The pen still advances by gap after the last letter, but nothing is drawn past it.
        pen += static_cast<int>(l[0].size()) * sx + gap;
    }
    return m;
}

// A four-pointed star centred at (cx, cy) with arms of length r.
void Star(Grid& g, int cx, int cy, int r) {
    // Writes outside the grid are dropped, so a star near the picture's edge is simply cut off.
    auto put = [&](int x, int y, char c) {
        if (y >= 0 && y < static_cast<int>(g.size()) && x >= 0 && x < static_cast<int>(g[0].size())) g[y][x] = c;
    };
    for (int i = -r; i <= r; ++i) {
        // Colour depends on distance from the centre; with r = 6, offsets 0 and ±1 are 'w', ±2..±3
        // are 'l', and ±4..±6 are 'y'.
        char c = std::abs(i) <= 1 ? 'w' : std::abs(i) <= r / 2 ? 'l' : 'y';
        put(cx + i, cy, c);
        put(cx, cy + i, c);
    }
    // The diagonal pixels beside the centre are lighter above than below, matching the top-left
    // light.
    put(cx - 1, cy - 1, 'l');
    put(cx + 1, cy - 1, 'l');
    put(cx - 1, cy + 1, 'y');
    put(cx + 1, cy + 1, 'y');
}

// The title word in gold: lit from the top left, a dark outline and a drop shadow to the
// bottom right, flanked by two stars.
Grid TitleLogo(const std::string& text, int width, int height) {
    int tw, th;
    // Title letters are scaled 5 wide and 4 high with a gap of 10; tw and th come back as the mask
    // size.
    auto m = Typeset(TitleLetters(), text, 5, 4, 10, tw, th);
    Grid g(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    // The mask is centred, then moved one pixel up and left; if the text is wider than the
    // picture, ox goes negative and set clips it.
    const int ox = (width - tw) / 2 - 1, oy = (height - th) / 2 - 1;
    // in() treats anything outside the mask as empty, so the outline pass can probe one pixel
    // beyond it.
    auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < tw && y < th && m[y][x]; };
    auto set = [&](int x, int y, char c) {
        if (x >= 0 && y >= 0 && x < width && y < height) g[y][x] = c;
    };
    // Shadow, then outline, then the letters over them.
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            if (in(x, y)) set(ox + x + 3, oy + y + 3, 'K');
    // The outline covers every empty pixel with a filled neighbour among its eight, scanning a
    // margin of one pixel all round.
    for (int y = -1; y <= th; ++y)
        for (int x = -1; x <= tw; ++x)
            if (!in(x, y) && (in(x - 1, y) || in(x + 1, y) || in(x, y - 1) || in(x, y + 1) || in(x - 1, y - 1) ||
                              in(x + 1, y + 1) || in(x - 1, y + 1) || in(x + 1, y - 1)))
                set(ox + x, oy + y, 'k');
    // This 8-step gradient runs down the letters: y*8/th stays within 0..7 for every y below th.
    static const char kGold[] = "lyyYYYoo";
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            if (!in(x, y)) continue;
            // Edge tests override the gradient in turn: a missing left or top neighbour is lit, a
            // missing right or bottom one is shaded.
            char c = kGold[y * 8 / th];
            if (!in(x - 1, y) || !in(x, y - 1)) c = 'w';                        // lit edges
            else if (!in(x + 1, y) || !in(x, y + 1)) c = 'O';                   // shaded edges
            else if (((x + y) % 9 == 0) && y < th / 2) c = 'l';                 // a fine sheen
            set(ox + x, oy + y, c);
        }
    // Stars are placed relative to the text's left edge and its right edge at tw, and vertically
    // relative to the picture's height.
    Star(g, ox - 22, height / 2 - 4, 6);
    Star(g, ox + tw + 21, height / 2 + 5, 5);
    Star(g, ox - 9, height / 2 + 9, 3);
    Star(g, ox + tw + 9, height / 2 - 9, 3);
    return g;
}

// The maker's name in ice blue with a violet halo; drawn additively over the game, so the
// halo reads as a glow.
Grid MakerLogo(const std::string& text) {
    int tw, th;
    // Small letters are doubled in both directions with a 2-pixel gap; the picture adds pad on
    // every side.
    auto m = Typeset(SmallLetters(), text, 2, 2, 2, tw, th);
    const int pad = 3;
    const int width = tw + 2 * pad, height = th + 2 * pad;
    Grid g(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
    auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < tw && y < th && m[y][x]; };
    // The loop runs in mask coordinates, including the pad margin, and shifts by pad when writing.
    for (int y = -pad; y < th + pad; ++y)
        for (int x = -pad; x < tw + pad; ++x) {
            char c = '.';
            if (in(x, y)) {
                // The letters fall into three vertical bands (top third, middle, bottom) before
                // edge shading is applied.
                c = y < th / 3 ? 'w' : y < 2 * th / 3 ? 'c' : 'b';
                if (!in(x + 1, y) || !in(x, y + 1)) c = 'B';
            } else {
                // d becomes the chessboard distance to the nearest letter pixel within 2; farther
                // pixels keep the key.
                int d = 99;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (in(x + dx, y + dy)) d = std::min(d, std::max(std::abs(dx), std::abs(dy)));
                // Distance 1 gives a solid 'U' ring, and distance 2 gives a checkerboard of 'N',
                // so the halo fits inside pad 3.
                if (d == 1) c = 'U';
                else if (d == 2 && ((x + y) & 1)) c = 'N';
            }
            g[y + pad][x + pad] = c;
        }
    return g;
}

// Reads args[i] as a size argument; `what` names it in error messages.
int ToInt(const std::vector<std::string>& args, size_t i, const char* what) {
    if (i >= args.size()) throw std::runtime_error(std::string("missing ") + what);
    size_t used = 0;
    int v = 0;
    try {
        // stoi throws on text that is not a number or is out of range; used is reset to 0 so the
        // check below rejects it.
        v = std::stoi(args[i], &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Comparing used with the length rejects trailing text such as "12px"; the value must also lie
    // between 1 and 4096.
    if (used != args[i].size() || v < 1 || v > 4096)
        throw std::runtime_error(std::string(what) + " must be a whole number from 1 to 4096, not \"" + args[i] + "\"");
    return v;
}

}  // namespace

std::vector<std::string> GeneratePicture(const std::string& generator, const std::vector<std::string>& args) {
    if (generator == "light-bar") return LightBar(ToInt(args, 0, "width"), ToInt(args, 1, "height"));
    if (generator == "title-logo") {
        // The text is checked first because args[0] is read directly; a missing width or height is
        // caught by ToInt.
        if (args.empty()) throw std::runtime_error("title-logo TEXT WIDTH HEIGHT");
        return TitleLogo(args[0], ToInt(args, 1, "width"), ToInt(args, 2, "height"));
    }
    if (generator == "maker-logo") {
        std::string text;
        // All arguments are joined with single spaces, so a name of several words can be passed as
        // separate arguments.
        for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
        if (text.empty()) throw std::runtime_error("maker-logo TEXT");
        return MakerLogo(text);
    }
    if (generator == "tileset") return art::TileSet();
    if (generator == "hero") {
        // The hero takes exactly two arguments: a numeric style and a kind.
        if (args.size() != 2) throw std::runtime_error("hero STYLE KIND");
        return art::Hero(ToInt(args, 0, "style"), args[1]);
    }
    if (generator == "scenery") {
        if (args.empty()) throw std::runtime_error("scenery KIND ARGS...");
        // For the art families, the first argument picks the kind and the rest are passed on
        // unchanged.
        return art::Scenery(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
    }
    if (generator == "item") {
        if (args.empty()) throw std::runtime_error("item KIND ARGS...");
        return art::Item(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
    }
    if (generator == "platform") {
        if (args.empty()) throw std::runtime_error("platform KIND ARGS...");
        return art::Platform(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
    }
    if (generator == "screen") {
        if (args.empty()) throw std::runtime_error("screen KIND ARGS...");
        return art::Screen(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
    }
    if (generator == "enemy") {
        if (args.empty()) throw std::runtime_error("enemy KIND");
        return art::Enemy(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
    }
    // Any other generator name ends here with an error.
    throw std::runtime_error("unknown generator " + generator);
}

}  // namespace zogkit
