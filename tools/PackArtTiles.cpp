// The "TileSet" picture: every tile of the tile list in assets/maps/tileset.txt, drawn in code.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "tools/PackArtParts.h"

namespace zogkit::art {

// Draws the whole tile sheet in code: TileSet makes a blank grid of 30 by 90 tiles, each 16 by 16
// character pixels, points a Tile window at each cell and hands it to SkinTile or PlainTile. The
// first 20 rows are ten side-by-side groups of three columns, and each group is drawn from one
// Skin of material ramps; rows 20 and below are drawn by tile number with fixed palettes. Every
// drawing routine writes palette letters through Tile::Set, so clipping to the cell and skipping a
// zero colour happen in one place, and '.' means an empty pixel throughout. ArgInt reads the
// argument at index i as a whole decimal number in lo..hi. It throws a runtime_error naming `what`
// when the argument is missing, has trailing characters, overflows or lies outside the range.
int ArgInt(const std::vector<std::string>& args, size_t i, const char* what, int lo, int hi) {
    if (i >= args.size()) throw std::runtime_error(std::string("missing ") + what);
    size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(args[i], &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != args[i].size() || v < lo || v > hi)
        throw std::runtime_error(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                                 std::to_string(hi) + ", not \"" + args[i] + "\"");
    return v;
}

// Rows are the outer index, h strings of w '.' characters, so cells are read as g[y][x].
Grid Blank(int w, int h) { return Grid(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.')); }

namespace {

// The sheet is 30 tiles across and 90 down at 16 pixels each, 480 by 1440 pixels; tile number n
// sits at row n / 30, column n % 30.
constexpr int kCols = 30, kRows = 90, kSize = 16;

// A colour ramp of one material, darkest first: outline, dark, mid, light, highlight.
struct Ramp {
    // Fields follow the string's order: o is character 0 and h is character 4.
    char o, d, m, l, h;
    // Reads five characters without checking the length, so every literal passed here must hold at
    // least five; the non-explicit constructor lets the tables below write ramps as plain strings.
    Ramp(const char* s) : o(s[0]), d(s[1]), m(s[2]), l(s[3]), h(s[4]) {}  // NOLINT: table literals
};

// What one skin group makes of each material. Light always falls from the top left.
struct Skin {
    // Aggregate order matters: each row of kSkins gives these nine ramps in exactly this order.
    Ramp soil, grass, brick, block, leaf, cloud, wood, stone, metal;
};

// Groups 0..9: day, dusk, night, snow, cave, castle, desert, autumn, coral, cloudland.
const Skin kSkins[10] = {
    {"kMmoo", "kvEel", "kMRrp", "kOoYy", "kvEel", "BcWww", "kMmoa", "kGgWw", "kKGgW"},
    {"kKMmo", "kvEEe", "kKRrp", "kOoYy", "kvvEe", "RppsW", "kKMmo", "kKGgW", "kKGgW"},
    {"kNKTt", "kNvEe", "kNnBb", "kOoYy", "kNnvE", "NTgWc", "kNKTt", "kNTtg", "kNTtg"},
    {"kMmoo", "KgcWw", "kMRrp", "kBbcw", "KgcWw", "gcWww", "kMmoa", "kGgcw", "kGgcW"},
    {"kKTtg", "kKTtg", "kNBbc", "kNBbc", "kQQqc", "KTtgW", "kKMmo", "kKTtg", "kKTtg"},
    {"kKGgW", "kKGgW", "kKGgW", "kKGgW", "kvEEe", "KGgWw", "kKMmo", "kKGgW", "kKGgW"},
    {"kODdl", "kODdl", "kOoDd", "kOoYy", "kvEEe", "bcWww", "kMmoa", "kODdl", "kGgWw"},
    {"kMmoo", "kRAay", "kMRrp", "kOoYy", "kRAay", "gsWww", "kMmoa", "kGgWw", "kKGgW"},
    {"kODdl", "kQQqc", "kQQqc", "kIIip", "kIIip", "bcWww", "kMmoa", "kQQqc", "kKGgW"},
    {"gcWww", "Bbccw", "kUuWw", "kUuWw", "Bbccw", "bcWww", "kUuuW", "gcWww", "gcWww"},
};

// Pipes keep one green in every skin so the player always knows one.
const Ramp kPipe("kvEel");

// A position hash: the multiplications and xor-shifts in uint32_t wrap modulo 2^32 by definition,
// so the same x, y and seed give the same value on every run. Callers take it modulo a small
// number to get repeatable noise.
uint32_t Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// A 16 x 16 window into the big grid.
struct Tile {
    // A reference into the sheet, so the Tile must not outlive the grid it was made from.
    Grid& g;
    // Pixel offset of the tile's top-left corner in the sheet; TileSet makes it a multiple of 16.
    int ox, oy;
    // Coordinates are tile-local: writes outside 0..15 are dropped, and a zero character leaves
    // the pixel as it was.
    void Set(int x, int y, char c) const {
        if (x >= 0 && y >= 0 && x < kSize && y < kSize && c) g[oy + y][ox + x] = c;
    }
    // Out-of-range reads answer '.', so neighbour tests at the tile edge treat the outside as
    // empty.
    char Get(int x, int y) const { return (x >= 0 && y >= 0 && x < kSize && y < kSize) ? g[oy + y][ox + x] : '.'; }
    // Corners are inclusive; when x1 < x0 or y1 < y0 nothing is drawn.
    void Fill(int x0, int y0, int x1, int y1, char c) const {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) Set(x, y, c);
    }
    // A raised rectangle: lit top and left, shaded bottom and right, optional outline.
    void Bevel(int x0, int y0, int x1, int y1, const Ramp& r, bool outline) const {
        // Later fills overwrite earlier ones. The dark bottom and right edges come after the light
        // ones, so the top-right and bottom-left corners end dark, and the highlight is set last
        // on the top-left corner.
        Fill(x0, y0, x1, y1, r.m);
        Fill(x0, y0, x1, y0, r.l);
        Fill(x0, y0, x0, y1, r.l);
        Fill(x0, y1, x1, y1, r.d);
        Fill(x1, y0, x1, y1, r.d);
        Set(x0, y0, r.h);
        // With an outline, the outer ring becomes r.o and the bevel is redrawn one pixel inside it
        // in the same light-then-dark order.
        if (outline) {
            Fill(x0, y0, x1, y0, r.o);
            Fill(x0, y1, x1, y1, r.o);
            Fill(x0, y0, x0, y1, r.o);
            Fill(x1, y0, x1, y1, r.o);
            Fill(x0 + 1, y0 + 1, x1 - 1, y0 + 1, r.l);
            Fill(x0 + 1, y0 + 1, x0 + 1, y1 - 1, r.l);
            Fill(x0 + 1, y1 - 1, x1 - 1, y1 - 1, r.d);
            Fill(x1 - 1, y0 + 1, x1 - 1, y1 - 1, r.d);
            Set(x0 + 1, y0 + 1, r.h);
        }
    }
    // An outline around every drawn pixel that borders the key.
    void Outline(char c) const {
        // Works on a snapshot, so pixels outlined earlier in the scan do not count as drawn
        // neighbours of later ones.
        Grid copy(kSize, std::string(kSize, '.'));
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) copy[y][x] = Get(x, y);
        auto key = [&](int x, int y) { return x < 0 || y < 0 || x >= kSize || y >= kSize || copy[y][x] == '.'; };
        // The x > 0, x < 15, y > 0 and y < 15 guards mean the tile border never counts as empty. A
        // shape running off the tile edge is not outlined there; only blank pixels inside the tile
        // trigger the outline.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (copy[y][x] != '.' && ((x > 0 && key(x - 1, y)) || (x < 15 && key(x + 1, y)) ||
                                          (y > 0 && key(x, y - 1)) || (y < 15 && key(x, y + 1))))
                    Set(x, y, c);
    }
};

// ---- ground, walls, blocks -------------------------------------------------------------

void Soil(const Tile& t, const Ramp& r, int fromY, int seed) {
    // About 6 in 100 pixels take the dark shade and 3 in 100 the light one, the rest mid; rows
    // above fromY are left untouched.
    for (int y = fromY; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            uint32_t h = Hash(x, y, seed) % 100;
            t.Set(x, y, h < 6 ? r.d : h < 9 ? r.l : r.m);
        }
    // Two pebbles, lit on their top left.
    const int pebbles[2][2] = {{3, 9}, {10, 13}};
    for (auto& p : pebbles) {
        // A pebble whose top row would lie above the soil start is skipped.
        if (p[1] - 1 < fromY) continue;
        // Each pebble is a 3 by 2 dark patch with its two left top pixels lit and one dark pixel
        // above its left corner.
        t.Fill(p[0], p[1], p[0] + 2, p[1] + 1, r.d);
        t.Set(p[0], p[1], r.l);
        t.Set(p[0] + 1, p[1], r.l);
        t.Set(p[0], p[1] - 1 < fromY ? p[1] : p[1] - 1, r.d);
    }
}

void GroundTop(const Tile& t, const Skin& s) {
    // The whole tile is soil first, and grass is painted over its top rows.
    Soil(t, s.soil, 0, 1);
    for (int x = 0; x < kSize; ++x) {
        // Depth is 4, 5 or 6 per column, so the grass band's bottom edge steps unevenly. Row depth
        // gets the dark grass, and the row below it dark soil.
        int depth = 4 + static_cast<int>(Hash(x, 0, 7) % 3);  // ragged grass edge
        t.Set(x, 0, s.grass.l);
        for (int y = 1; y < depth; ++y) t.Set(x, y, (Hash(x, y, 3) % 7 == 0) ? s.grass.l : s.grass.m);
        t.Set(x, depth, s.grass.d);
        t.Set(x, depth + 1, s.soil.d);
    }
    // Three fixed highlight pixels along the grass top.
    t.Set(2, 0, s.grass.h);
    t.Set(9, 0, s.grass.h);
    t.Set(13, 1, s.grass.h);
}

void GroundFill(const Tile& t, const Skin& s) { Soil(t, s.soil, 0, 2); }

void BrickWall(const Tile& t, const Ramp& r) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Courses are four rows tall, and row 3 of each course is drawn in the outline shade
            // as the mortar line.
            int course = y / 4, row = y % 4;
            // Vertical joints alternate between column 7 and column 15 from course to course,
            // giving a running bond.
            int joint = (course % 2 == 0) ? 7 : 15;
            // xx is the column counted from the pixel right of the joint, modulo 8: xx 0 is lit as
            // a brick's left edge and xx 6 is shaded. With joint 7, x 8 gives xx 0 and x 14 gives
            // xx 6.
            int xx = (x - joint - 1 + kSize) % 8;
            char c = r.m;
            if (row == 3 || x == joint || (course % 2 == 1 && x == 7 + 0 * joint && false)) c = r.o;
            else if (row == 0 || xx == 0) c = r.l;
            else if (row == 2 || xx == 6) c = r.d;
            t.Set(x, y, c);
        }
    // One highlight on a brick corner of each course: column 8 on even courses, column 0 on odd
    // ones, at rows 0, 4, 8 and 12.
    for (int c = 0; c < 4; ++c) t.Set((c % 2 == 0) ? 8 : 0, c * 4, r.h);
}

void HardBlock(const Tile& t, const Ramp& r) {
    // An outlined bevel for the full tile, then an inner bevelled square over 4..11.
    t.Bevel(0, 0, 15, 15, r, true);
    t.Bevel(4, 4, 11, 11, r, false);
    t.Fill(4, 4, 11, 4, r.d);  // the inner square is sunken: shadow on its top and left
    t.Fill(4, 4, 4, 11, r.d);
    // The inner square's bottom and right turn light, finishing the swap of its bevel's shading.
    t.Fill(5, 11, 11, 11, r.l);
    t.Fill(11, 5, 11, 11, r.l);
}

void UsedBlock(const Tile& t, const Ramp& r) {
    t.Bevel(0, 0, 15, 15, r, true);
    // Four rivets near the corners at 3 or 12, each an outline pixel with a light pixel up-left of
    // it.
    for (int y : {3, 12})
        for (int x : {3, 12}) {
            t.Set(x, y, r.o);
            t.Set(x - 1, y - 1, r.l);
        }
}

void StoneWall(const Tile& t, const Ramp& r) {
    t.Fill(0, 0, 15, 15, r.d);
    // Each entry is x0, y0, x1, y1 with x1 and y1 exclusive, so the gaps between stones stay the
    // dark fill drawn first.
    const int stones[][4] = {{0, 0, 6, 4}, {8, 0, 15, 5}, {0, 6, 4, 10}, {6, 7, 11, 11},
                             {13, 7, 15, 11}, {0, 12, 7, 15}, {9, 13, 15, 15}};
    for (auto& s : stones) {
        t.Fill(s[0], s[1], s[2] - 1, s[3] - 1, r.m);
        t.Fill(s[0], s[1], s[2] - 1, s[1], r.l);
        t.Fill(s[0], s[1], s[0], s[3] - 1, r.l);
        // Stones get lit top and left edges and a highlight corner only; their shaded side comes
        // from the dark gaps.
        t.Set(s[0], s[1], r.h);
    }
}

void Ledge(const Tile& t, const Ramp& wood) {
    // Planks inside an outlined bevel: a dark seam at rows 5 and 10 with a light row under each.
    t.Bevel(0, 0, 15, 15, wood, true);
    for (int y : {5, 10}) t.Fill(1, y, 14, y, wood.d);
    for (int y : {6, 11}) t.Fill(1, y, 14, y, wood.l);
    // Outline pixels at columns 3 and 12 on rows 3, 8 and 13, one pair per plank.
    for (int y : {2, 7, 12}) {
        t.Set(3, y + 1, wood.o);
        t.Set(12, y + 1, wood.o);
    }
}

// ---- pipes -------------------------------------------------------------------------------

// Shade across a pipe 32 pixels wide (two tiles); x in 0..31, inner: body or rim.
char PipeShade(int x, bool rim) {
    // The rim spans all 32 columns while the body spans 2..29, so the rim overhangs the body by
    // two pixels on each side.
    int lo = rim ? 0 : 2, hi = rim ? 31 : 29;
    if (x < lo || x > hi) return '.';
    if (x == lo || x == hi) return kPipe.o;
    // Shading counts u from the left edge: u 2..3 is highlight, up to 7 is light, the last five
    // before the right outline are dark, and mid lies between. For the body, x 5 gives u 3 and the
    // highlight, x 24 exceeds hi - 6 = 23 and is dark, and x 23 stays mid.
    int u = x - lo;
    if (u == 2 || u == 3) return kPipe.h;
    if (u < 8) return kPipe.l;
    if (x > hi - 6) return kPipe.d;
    return kPipe.m;
}

// half picks the left (0) or right (1) tile of the two-tile pipe by offsetting x by 16 before
// PipeShade.
void PipeTop(const Tile& t, int half) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Rows 0..8 are the rim, with its top and bottom rows outlined; rows 9..15 are body.
            bool rim = y < 9;
            char c = PipeShade(x + 16 * half, rim);
            if (rim && (y == 0 || y == 8) && c != '.') c = kPipe.o;
            if (!rim && y == 9 && c != '.') c = kPipe.d;  // the rim's shadow on the body
            t.Set(x, y, c);
        }
}

// The same shading as the body under the rim, so stacked copies make a pipe of any height.
void PipeBody(const Tile& t, int half) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) t.Set(x, y, PipeShade(x + 16 * half, false));
}

// A pipe lying on its side, its mouth facing left; half 0 is the top tile (90), 1 the bottom (120).
// The darkness inside the rim says "go in here".
void SidePipeMouth(const Tile& t, int half) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The pipe lies on its side, so the across-pipe coordinate for PipeShade is y, offset
            // by 16 in the lower tile. Columns 0..6 are the rim, columns 0 and 6 are outlined, and
            // column 7 is the rim's shadow.
            int yy = y + 16 * half;
            bool rim = x < 7;
            char c = PipeShade(yy, rim);
            if (rim && (x == 0 || x == 6) && c != '.') c = kPipe.o;
            if (!rim && x == 7 && c != '.') c = kPipe.d;
            // Columns 1 and 2 over yy 4..27 are painted over whatever shading was chosen, so the
            // opening spans parts of both tiles.
            if (x >= 1 && x <= 2 && yy >= 4 && yy <= 27) c = (x == 1) ? 'k' : 'K';  // the opening
            t.Set(x, y, c);
        }
}

// ---- scenery -----------------------------------------------------------------------------

// A disc with lit top-left and shaded bottom-right, clipped to the tile.
void Blob(const Tile& t, double cx, double cy, double rad, const Ramp& r) {
    // The pixel centre is x + 0.5, y + 0.5, so cx and cy are in pixel-edge units, and 8, 8 centres
    // a disc on the tile.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double d = std::sqrt(dx * dx + dy * dy);
            if (d > rad) continue;
            // lit grows toward the top left, where dx and dy are negative. With rad 7.5, a pixel
            // at dx = dy = -3 gives 6 / 10.5 ≈ 0.57, above 0.45, so it takes the highlight; the
            // same distance down-right gives -0.57 and the dark shade.
            double lit = -(dx + dy) / (rad * 1.4);
            char c = lit > 0.45 ? r.h : lit > 0.1 ? r.l : lit > -0.45 ? r.m : r.d;
            t.Set(x, y, c);
        }
}

// A bush three tiles long (631, 121, 122): round lumps along the ground. The lumps are one
// silhouette shaded as a whole, lit where the outside lies up-left, shaded down-right.
void Bush(const Tile& t, const Ramp& r, int part) {
    // part picks which 16-column slice of the 48-pixel-wide silhouette this tile shows, so the
    // three tiles join without seams.
    const int px = part * 16;
    auto inside = [&](int x, int y) {
        // Anything outside the 48 by 16 area counts as outside, so the strip's two ends and its
        // top get outlined.
        if (y > 15 || y < 0 || x < 0 || x >= 48) return false;
        const double lumps[][3] = {{9, 12, 6.5}, {19, 8, 7.5}, {30, 10, 7}, {40, 12, 6}, {24, 15, 8}, {9, 16, 6}, {40, 16, 6}};
        for (auto& l : lumps) {
            double dx = x + 0.5 - l[0], dy = y + 0.5 - l[1];
            if (dx * dx + dy * dy <= l[2] * l[2]) return true;
        }
        return false;
    };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int X = px + x;
            if (!inside(X, y)) continue;
            char c = r.m;
            // A pixel is outlined when its left, right or upper neighbour is outside. The pixel
            // below is never tested, so the bottom edge carries no outline.
            if (!inside(X - 1, y) || !inside(X + 1, y) || !inside(X, y - 1)) c = r.o;
            else if (!inside(X - 2, y - 2) || !inside(X - 1, y - 3)) c = r.l;
            else if (!inside(X + 2, y + 2) && y < 15) c = r.d;
            else if (y >= 14) c = r.d;
            else if (Hash(X, y, 21) % 9 == 0) c = r.d;  // leaf texture
            else if (Hash(X, y, 22) % 13 == 0) c = r.l;
            // Light pixels nearest the up-left edge are raised to highlight.
            if (c == r.l && !inside(X - 3, y - 3) && !inside(X - 1, y - 2)) c = r.h;
            t.Set(x, y, c);
        }
}

void HillSpots(const Tile& t, const Ramp& r, int seed) {
    // Three 2 by 2 spots at hashed positions, x in 2..12 and y in 3..12. A spot whose top-left or
    // bottom-right pixel would land on blank is skipped, which keeps spots on the hill.
    for (int i = 0; i < 3; ++i) {
        int x = 2 + static_cast<int>(Hash(i, seed, 11) % 11), y = 3 + static_cast<int>(Hash(seed, i, 5) % 10);
        if (t.Get(x, y) == '.' || t.Get(x + 1, y + 1) == '.') continue;
        t.Set(x, y, r.d);
        t.Set(x + 1, y, r.d);
        t.Set(x, y + 1, r.d);
        t.Set(x + 1, y + 1, r.l);
    }
}

// kind picks the piece: 0 rising slope, 1 plain fill, 2 falling slope, 3 rounded top, 4 fill with
// spots.
void Hill(const Tile& t, const Ramp& r, int kind) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            bool in = true;
            // Kinds 1 and 4 set no shape test, so every pixel is inside.
            if (kind == 0) in = x + y >= 15;             // slope rising to the right
            if (kind == 2) in = (15 - x) + y >= 15;      // slope falling to the right
            // The dome's top row is 5: at x 7, y 5 the sum is 0.25 + 121 * 0.55 ≈ 66.8, within 70,
            // while y 4 gives 0.25 + 144 * 0.55 ≈ 79.5.
            if (kind == 3) in = (x - 7.5) * (x - 7.5) + (y - 16) * (y - 16) * 0.55 <= 70;  // rounded top
            if (!in) continue;
            char c = r.m;
            // The one- or two-pixel diagonal band along the slope face is lit on the rising slope
            // and shaded on the falling one.
            if (kind == 0 && x + y <= 16) c = r.l;
            if (kind == 2 && (15 - x) + y <= 16) c = r.d;
            t.Set(x, y, c);
        }
    if (kind == 3) {
        // Any dome pixel with blank above it or to its left becomes light, so the up-left rim
        // reads lit before the outline pass.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (t.Get(x, y) != '.' && (t.Get(x, y - 1) == '.' || t.Get(x - 1, y) == '.')) t.Set(x, y, r.l);
        t.Set(5, 7, r.h);
        t.Set(6, 6, r.h);
    }
    if (kind != 1) {
        // Outline only the open edge, never the tile border the hill continues across.
        Grid copy(kSize, std::string(kSize, '.'));
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) copy[y][x] = t.Get(x, y);
        // Scans a snapshot. A pixel is outlined where a blank neighbour lies above, left or right
        // inside the tile, and the tile border never counts.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (copy[y][x] != '.' && ((y > 0 && copy[y - 1][x] == '.') || (x > 0 && copy[y][x - 1] == '.' && kind != 0) ||
                                          (x < 15 && copy[y][x + 1] == '.' && kind != 2) ||
                                          (kind == 0 && x > 0 && copy[y][x - 1] == '.') ||
                                          (kind == 2 && x < 15 && copy[y][x + 1] == '.')))
                    t.Set(x, y, r.o);
    }
    // For kinds 1 and 4 the whole tile ends in the mid shade, and kind 4 adds the fixed-seed
    // spots.
    if (kind == 1 || kind == 4) {
        if (kind == 1) t.Fill(0, 0, 15, 15, r.m);
        else {
            t.Fill(0, 0, 15, 15, r.m);
            HillSpots(t, r, 3);
        }
    }
}

void Fence(const Tile& t, const Ramp& w) {
    // Two 4-pixel posts at x 2 and 10, lit left and shaded right, with rounded tops at row 1.
    // Rails at rows 5–6 and 11–12 cross over them, and then Outline rings the whole shape.
    for (int x : {2, 10}) {
        t.Fill(x, 2, x + 3, 15, w.m);
        t.Fill(x, 2, x, 15, w.l);
        t.Fill(x + 3, 2, x + 3, 15, w.d);
        t.Set(x + 1, 1, w.l);
        t.Set(x + 2, 1, w.m);
    }
    for (int y : {5, 11}) {
        t.Fill(0, y, 15, y + 1, w.m);
        t.Fill(0, y, 15, y, w.l);
    }
    t.Outline(w.o);
}

// Clouds, three tiles wide. The top row (parts 0..2) is a whole cloud on its own, its flat
// underside shaded; the bottom row (3..5) hangs under it for a taller cloud, the shaded band
// then reading as a fold.
void Cloud(const Tile& t, const Ramp& r, int part) {
    // px offsets into the 48-pixel-wide cloud, as in Bush.
    const bool low = part >= 3;
    const int px = (part % 3) * 16;
    auto inside = [&](int x, int y) {
        // Outside the area the top row counts as empty. The low row treats everything above its
        // top edge between x 3 and 44 as cloud, so its top joins the upper row without an outline.
        if (x < 0 || x >= 48 || y < 0 || y >= 16) return !low ? false : (y < 0 && x >= 3 && x < 45);
        double fx = x + 0.5, fy = y + 0.5;
        if (!low) {
            const double puffs[][3] = {{10, 12, 7}, {21, 9, 9}, {33, 8, 8}, {41, 12, 6}};
            if (fy > 16) return false;
            for (auto& p : puffs)
                if ((fx - p[0]) * (fx - p[0]) + (fy - p[1]) * (fy - p[1]) <= p[2] * p[2]) return true;
            // A flat band below fy 11 fills between the puffs, so the upper cloud has a straight
            // underside.
            return fy > 11 && fx > 4 && fx < 46;
        }
        const double puffs[][3] = {{12, 2, 9}, {24, 4, 10}, {36, 2, 9}};
        for (auto& p : puffs)
            if ((fx - p[0]) * (fx - p[0]) + (fy - p[1]) * (fy - p[1]) <= p[2] * p[2]) return true;
        // The low row's puffs centre near its top, and a band fills its top three rows, so it
        // hangs from the upper row.
        return fy < 3 && fx > 3 && fx < 45;
    };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int X = px + x;
            if (!inside(X, y)) continue;
            // The upper row also outlines where the pixel above is empty; the low row skips that
            // test because its top meets the upper cloud.
            bool edge = !inside(X - 1, y) || !inside(X + 1, y) || !inside(X, y + 1) || (!low && !inside(X, y - 1));
            // The upper row's last line ignores the empty space below so it can meet a low row;
            // only its side ends get outlined there.
            if (!low && y == 15) edge = !inside(X - 1, y) || !inside(X + 1, y);
            char c = r.m;
            if (edge) c = r.o;
            else if (!low && (!inside(X - 2, y - 2) || !inside(X - 1, y - 3))) c = r.h;
            else if (!low && y >= 13) c = r.d;
            else if (low && (!inside(X + 2, y + 2) || y > 9)) c = r.d;
            else if (low && y <= 1) c = r.d;
            t.Set(x, y, c);
        }
}

void TreeCrown(const Tile& t, const Ramp& r) {
    Blob(t, 8, 8, 7.5, r);
    // Five dark specks at (4 + 5i mod 9, 5 + 3i mod 7): (4,5), (9,8), (5,11), (10,7) and (6,10).
    for (int i = 0; i < 5; ++i) t.Set(4 + (i * 5) % 9, 5 + (i * 3) % 7, r.d);
    t.Outline(r.o);
}

void TreeTrunk(const Tile& t, const Ramp& w) {
    // A six-pixel trunk in columns 5..10, with outline columns 4 and 11 running the full height so
    // that trunks stack.
    t.Fill(5, 0, 10, 15, w.m);
    t.Fill(5, 0, 6, 15, w.l);
    t.Fill(10, 0, 10, 15, w.d);
    for (int y : {3, 9, 13}) t.Set(8, y, w.d);
    t.Fill(4, 0, 4, 15, w.o);
    t.Fill(11, 0, 11, 15, w.o);
}

void GrassTuft(const Tile& t, const Ramp& r) {
    // Each blade is x, top y, lean. With k = y - top, the shift is lean * (3 - k) / 2, which with
    // integer division is ±1 for k 0 and 1, and 0 from k 2 on.
    const int blades[][3] = {{3, 8, -1}, {6, 5, 0}, {8, 7, 1}, {11, 6, 1}, {13, 10, 0}};
    for (auto& b : blades)
        for (int y = b[1]; y < 16; ++y) {
            int x = b[0] + (y - b[1] < 3 ? b[2] * (3 - (y - b[1])) / 2 : 0);
            t.Set(x, y, y - b[1] < 2 ? r.l : r.m);
            // Below row 12 each blade gets a dark pixel on its right.
            if (y > 12) t.Set(x + 1, y, r.d);
        }
}

// ---- castle ------------------------------------------------------------------------------

void CastleBrick(const Tile& t, const Ramp& r) { BrickWall(t, r); }

void Battlement(const Tile& t, const Ramp& r) {
    // Brick first, then two notches cut back to blank at columns 0..3 and 12..15, rows 0..5. The
    // middle merlon and the notch floors at row 6 are outlined.
    CastleBrick(t, r);
    t.Fill(0, 0, 3, 5, '.');
    t.Fill(12, 0, 15, 5, '.');
    t.Fill(4, 0, 11, 0, r.o);
    t.Fill(4, 0, 4, 5, r.o);
    t.Fill(11, 0, 11, 5, r.o);
    t.Fill(0, 6, 3, 6, r.o);
    t.Fill(12, 6, 15, 6, r.o);
}

void Opening(const Tile& t, int x0, int x1, int top, int bottom, bool arch) {
    for (int y = top; y <= bottom; ++y)
        for (int x = x0; x <= x1; ++x) {
            // For an arch, rows nearer the top than rx are kept only inside a circle of radius rx
            // centred rx below the top. In case 31 (x 3..12, top 4) cx is 7.5 and rx 5.5; at row
            // 4, x 5 gives 6.25 + 25 > 30.25 and is cut, while x 6 gives 2.25 + 25 and stays, so
            // the arch's top row spans 6..9.
            double cx = (x0 + x1) / 2.0, rx = (x1 - x0) / 2.0 + 0.5;
            if (arch && y < top + rx) {
                double dy = top + rx - y - 0.5, dx = x - cx;
                if (dx * dx + dy * dy > rx * rx) continue;
            }
            // The left column and the top row take 'k' and the rest 'K'; clipped pixels keep
            // whatever was under them.
            t.Set(x, y, x == x0 || y == top ? 'k' : 'K');
        }
}

// ---- bridge, mushrooms, water ------------------------------------------------------------

void BridgeDeck(const Tile& t, const Ramp& w) {
    // A plank deck in rows 0..6 with an outline under it at row 7; rows 8..15 stay as they were.
    t.Fill(0, 0, 15, 6, w.m);
    t.Fill(0, 0, 15, 0, w.l);
    t.Fill(0, 6, 15, 6, w.d);
    t.Fill(0, 7, 15, 7, w.o);
    for (int x : {0, 5, 10}) t.Fill(x, 1, x, 6, w.o);
    for (int x : {2, 12}) t.Set(x, 3, w.o);
}

void BridgeRope(const Tile& t, const Ramp& w) {
    for (int x = 0; x < kSize; ++x) {
        // The rope sags by up to three pixels: x 0 gives row 9, and x 8 gives 9 + 3 = 12.
        int y = 9 + static_cast<int>(std::lround(3 * std::sin(x * kPi / 16)));
        t.Set(x, y, w.l);
        t.Set(x, y + 1, w.d);
    }
    // A post at columns 0..1 from row 4 down, lit on its left pixel.
    t.Fill(0, 4, 1, 15, w.m);
    t.Fill(0, 4, 0, 15, w.l);
}

void Chain(const Tile& t, const Ramp& m) {
    // Links alternate face on (an open ring) and edge on (a bar), two of each per tile.
    for (int i = 0; i < 2; ++i) {
        // Each link is a 6 by 6 ring at rows y..y+5 with a 2 by 2 hole, plus a 2-pixel stub at
        // rows y+6..y+7. The second link starts at row 8, so the chain repeats when tiles stack.
        int y = i * 8;
        t.Fill(5, y, 10, y + 5, m.m);
        t.Fill(7, y + 2, 8, y + 3, '.');
        t.Fill(5, y, 10, y, m.l);
        t.Fill(5, y, 5, y + 5, m.l);
        t.Fill(5, y + 5, 10, y + 5, m.d);
        t.Fill(10, y, 10, y + 5, m.d);
        t.Fill(7, y + 6, 8, y + 7, m.m);
        t.Set(7, y + 6, m.l);
    }
    t.Outline(m.o);
}

void Cap(const Tile& t, const Ramp& r, int part) {
    // Part 0, 1 and 2 are the left, middle and right of a three-tile cap, each cut off below row
    // 12.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            bool in = y < 12;
            // The left part keeps pixels inside an ellipse centred past its right edge and on or
            // below the diagonal x + y = 6; part 2 mirrors both tests, and part 1 is a plain band.
            if (part == 0) in = in && (x - 16) * (x - 16) * 0.35 + (y - 12) * (y - 12) <= 144 && x + y >= 6;
            if (part == 2) in = in && (x + 1) * (x + 1) * 0.35 + (y - 12) * (y - 12) <= 144 && (15 - x) + y >= 6;
            if (!in) continue;
            // Rows 0..2 are light, rows 10..11 dark, and mid lies between.
            char c = y < 3 ? r.l : y > 9 ? r.d : r.m;
            t.Set(x, y, c);
        }
    // Pale spots, lit from the top left.
    const int spots[3][2] = {{4, 3}, {9, 6}, {12, 2}};
    const auto& sp = spots[part];
    // The 3 by 2 spot is drawn only where its top-left corner lands on the cap.
    if (t.Get(sp[0], sp[1]) != '.') {
        t.Fill(sp[0], sp[1], sp[0] + 2, sp[1] + 1, 'W');
        t.Set(sp[0], sp[1], 'w');
    }
    t.Outline(r.o);
}

// kind 0 is the top under the cap, 1 a plain length, and 2 the foot, which widens into a base over
// rows 12..15.
void Stem(const Tile& t, int kind) {
    t.Fill(4, 0, 11, 15, 'W');
    t.Fill(4, 0, 5, 15, 'w');
    t.Fill(10, 0, 11, 15, 'g');
    t.Fill(3, 0, 3, 15, 'k');
    t.Fill(12, 0, 12, 15, 'k');
    if (kind == 0) t.Fill(3, 0, 12, 1, 'G');   // the cap's shadow on the stem
    if (kind == 2) {
        t.Fill(1, 13, 14, 15, 'g');
        t.Fill(2, 12, 13, 12, 'W');
        t.Set(1, 12, 'k'), t.Set(14, 12, 'k');
        t.Fill(0, 13, 0, 15, 'k'), t.Fill(15, 13, 15, 15, 'k');
    }
}

// Water and lava: frame f of n; the surface's crest runs to the right, a whole period per cycle.
void Liquid(const Tile& t, bool lava, bool surface, int f, int n) {
    const char deep = lava ? 'R' : 'n', mid = lava ? 'r' : 'B', lit = lava ? 'Y' : 'b', foam = lava ? 'y' : 'c',
               top = lava ? 'l' : 'w';
    // ph is the frame's phase: with n 5, frame 1 gives 2π/5 and shifts the wave a fifth of a tile
    // to the right.
    double ph = 2 * kPi * f / n;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            double wave = std::sin(x * 2 * kPi / 16 - ph);
            // The crest row swings between 2 and 6. Without a surface, crest is -1, so every row
            // is filled.
            int crest = surface ? 4 + static_cast<int>(std::lround(2 * wave)) : -1;
            if (y < crest) continue;
            // Below row 11 is deep, otherwise mid; the crest row and the row under it take the top
            // and foam colours.
            char c = y > 11 ? deep : mid;
            if (surface && y == crest) c = top;
            else if (surface && y <= crest + 1) c = foam;
            // Glints drifting with the frame.
            double g = std::sin((x + 2 * y) * 2 * kPi / 16 + ph) * std::cos((y - x) * 2 * kPi / 16 - ph);
            if (g > 0.72) c = lit;
            else if (lava && g < -0.8) c = 'o';
            t.Set(x, y, c);
        }
}

// Puts the still water tile (451) behind what is drawn: every free pixel takes the water's.
void UnderWater(const Tile& t) {
    // Order matters: the drawn pixels are copied before Liquid repaints the whole tile, and every
    // copied pixel other than '.' is then put back on top.
    std::string drawn;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) drawn += t.Get(x, y);
    Liquid(t, false, false, 0, 5);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (char c = drawn[static_cast<size_t>(y * kSize + x)]; c != '.') t.Set(x, y, c);
}

void Waterfall(const Tile& t, int f) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The +64 keeps the value non-negative before % for frames 0..16. With f 1, the streak
            // head at yy 0 moves from row 0 to row 4.
            int yy = (y - 4 * f + 64) % 16;  // streaks fall 4 pixels a frame, a tile per cycle
            char c = 'B';
            // Columns cycle in fives: lane 1 gets a 9-row run of 'b' headed by 'w', lane 3 a 6-row
            // run of 'c', lane 4 'n' throughout, and the rest 'B'.
            int lane = x % 5;
            if (lane == 1 && yy < 9) c = 'b';
            else if (lane == 3 && (yy + 7) % 16 < 6) c = 'c';
            else if (lane == 4) c = 'n';
            if (lane == 1 && yy == 0) c = 'w';
            t.Set(x, y, c);
        }
}

// ---- blocks of row 20 and the masonry rows ------------------------------------------------

void Crate(const Tile& t, const Ramp& w) {
    t.Bevel(0, 0, 15, 15, w, true);
    // A diagonal brace from (2,2) to (13,13), dark with a light pixel to its right on each row,
    // between outline bars at rows 2 and 13.
    for (int i = 2; i <= 13; ++i) {
        t.Set(i, i, w.d);
        t.Set(i + 1, i, w.l);
    }
    t.Fill(2, 2, 13, 2, w.o);
    t.Fill(2, 13, 13, 13, w.o);
}

void Girder(const Tile& t, int part) {
    // Rows 0 and 15 are left as they were, so the girder fills rows 1..14 only.
    t.Fill(0, 2, 15, 13, '.');
    t.Fill(0, 2, 15, 4, 'r');
    t.Fill(0, 2, 15, 2, 'p');
    t.Fill(0, 11, 15, 13, 'R');
    for (int x = 0; x < kSize; ++x) {
        // d runs 0..7 in each 8-column bay, and d * 5 / 7 maps it to 0..5. The two diagonals run
        // from row 5 to 10 and from 10 to 5, crossing once per bay.
        int d = x % 8;
        t.Set(x, 5 + d * 5 / 7, 'r');
        t.Set(x, 10 - d * 5 / 7, 'R');
    }
    t.Fill(0, 1, 15, 1, 'k');
    t.Fill(0, 14, 15, 14, 'k');
    // Only the end parts close with a vertical 'k' edge, part 0 on its left and part 2 on its
    // right, so part 1 can repeat between them.
    if (part == 0) t.Fill(0, 1, 0, 14, 'k');
    if (part == 2) t.Fill(15, 1, 15, 14, 'k');
    t.Set(2, 3, 'k'), t.Set(13, 3, 'k'), t.Set(2, 12, 'k'), t.Set(13, 12, 'k');
}

void Pillar(const Tile& t, bool top) {
    t.Fill(3, 0, 12, 15, 'g');
    t.Fill(3, 0, 4, 15, 'W');
    t.Fill(11, 0, 12, 15, 'G');
    for (int x : {6, 9}) t.Fill(x, 0, x, 15, 'G');
    t.Fill(2, 0, 2, 15, 'k'), t.Fill(13, 0, 13, 15, 'k');
    // The top piece draws an outlined bevel over rows 0..5 on top of the shaft.
    if (top) {
        t.Bevel(0, 0, 15, 5, Ramp("kGgWw"), true);
    }
}

void Torch(const Tile& t) {
    t.Fill(7, 8, 8, 15, 'm');
    t.Set(7, 8, 'o');
    t.Fill(5, 7, 10, 8, 'M');
    Blob(t, 8, 5, 3.5, Ramp("RrYyl"));
    t.Set(8, 1, 'Y'), t.Set(7, 0, 'y');
}

void Banner(const Tile& t, bool tail) {
    if (!tail) {
        t.Fill(1, 1, 14, 1, 'M');
        t.Fill(3, 2, 12, 15, 'R');
        t.Fill(3, 2, 4, 15, 'r');
        t.Fill(6, 6, 9, 9, 'Y');
        t.Set(6, 6, 'y');
    } else {
        // After row 6 the tail narrows by one pixel per side per row, so it is empty from row 11;
        // every fourth row uses 'r'.
        for (int y = 0; y < 12; ++y) t.Fill(3 + (y > 6 ? y - 6 : 0), y, 12 - (y > 6 ? y - 6 : 0), y, y % 4 ? 'R' : 'r');
    }
    t.Outline('k');
}

void Bars(const Tile& t, int part) {
    // Three 3-pixel bars at x 2, 7 and 12; even-numbered parts add a crossbar at rows 6..8.
    for (int x : {2, 7, 12}) {
        t.Fill(x, 0, x + 2, 15, 'G');
        t.Fill(x, 0, x, 15, 'g');
        t.Fill(x + 2, 0, x + 2, 15, 'K');
    }
    if (part % 2 == 0) {
        t.Fill(0, 6, 15, 8, 'G');
        t.Fill(0, 6, 15, 6, 'g');
        t.Fill(0, 8, 15, 8, 'K');
    }
}

void Lamp(const Tile& t, bool on, bool block) {
    // A block lamp is a full bevelled tile with a disc in its middle, and `on` switches both
    // ramps.
    if (block) {
        t.Bevel(0, 0, 15, 15, on ? Ramp("oYyll") : Ramp("kOoYy"), true);
        Blob(t, 8, 8, 4.5, on ? Ramp("ylwww") : Ramp("kOoYy"));
        return;
    }
    t.Fill(7, 0, 8, 3, 'G');
    t.Fill(4, 4, 11, 5, 'K');
    Blob(t, 8, 10, 5.5, on ? Ramp("oylww") : Ramp("kKGgW"));
    t.Outline('k');
    if (on) t.Set(6, 8, 'w');
}

// The status line's coin: a small upright coin, lit top left.
void CoinIcon(const Tile& t) {
    const char* rows[] = {"................", "......kkkk......", ".....kylYYk.....", "....kylyYYok....",
                          "....kyYyYooOk...", "....klYyYooOk...", "....kyYyYooOk...", "....kyYyYooOk...",
                          "....kyYyYooOk...", "....kyYyYooOk...", "....kyYyYooOk...", "....kYYyYooOk...",
                          "....koYYYooOk...", ".....kOoooOk....", "......kkkk......", "................"};
    // The rows are copied as they stand, so each must hold 16 characters.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) t.Set(x, y, rows[y][x]);
}

// Draws rows of palette letters and rings them with a one-pixel glow of `glow` wherever a
// blank pixel touches the drawing: a light that stands out on the keep's dark walls.
void Glowing(const Tile& t, const char* const* rows, char glow) {
    // Reads outside the 16 by 16 rows count as blank.
    auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < kSize && y < kSize ? rows[y][x] : '.'; };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Drawn pixels are copied. A blank pixel with any drawn pixel among its eight
            // neighbours takes the glow, and every other pixel keeps what the tile already holds.
            if (rows[y][x] != '.') {
                t.Set(x, y, rows[y][x]);
                continue;
            }
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) near = near || at(x + dx, y + dy) != '.';
            if (near) t.Set(x, y, glow);
        }
}

void BridgeCutter(const Tile& t) {
    // The switch that drops the boss bridge: a lever with a red knob on a brass box with a
    // red band, in a pale glow, a whole tile big so that nobody misses it.
    static const char* const rows[] = {"................", ".........kkk....", "........krrRk...", "........krRRk...",
                                       ".........kkk....", "........kgk.....", ".......kgk......", "......kgk.......",
                                       "......kGk.......", "..kkkkkkkkkkkk..", ".kYyyyyyyyyyyyok", ".kyrrrrrrrrrrrOk",
                                       ".kyRRRRRRRRRRROk", ".koooooooooooOOk", ".kkkkkkkkkkkkkkk", "................"};
    Glowing(t, rows, 'l');
}

void SwitchSign(const Tile& t) {
    // Over the switch: a glowing gold arrow pointing down at it.
    static const char* const rows[] = {"................", "................", "......kkkk......", "......kyYk......",
                                       "......kyYk......", "......kyYk......", "......kyYk......", "...kkkkyYkkkk...",
                                       "....kyyyyYYk....", ".....kyyYYk.....", "......kyYk......", ".......kk.......",
                                       "................", "................", "................", "................"};
    Glowing(t, rows, 'l');
}

// ---- the dispatcher for one tile ------------------------------------------------------------

void SkinTile(const Tile& t, int row, int col, const Skin& s) {
    // row * 3 + col numbers the 60 cells of one group's 20 by 3 block, row by row. For example,
    // tile 97 is row 3, column 7, which is group 2 and col 1, so case 10 draws the right half of a
    // pipe body.
    switch (row * 3 + col) {
        // Cell 0 stays empty in every group.
        case 0: return;
        case 1: return GroundTop(t, s);
        case 2: return GroundFill(t, s);
        case 3: return BrickWall(t, s.brick);
        case 4: return HardBlock(t, s.block);
        case 5: return UsedBlock(t, s.metal);
        case 6: return PipeTop(t, 0);
        case 7: return PipeTop(t, 1);
        case 8: return Ledge(t, s.wood);
        case 9: return SidePipeMouth(t, 0);
        case 10: return PipeBody(t, 1);
        case 11: return StoneWall(t, s.stone);
        case 12: return SidePipeMouth(t, 1);
        // Bushes keep the day's green in every group: their left end (631) lies outside the
        // skin block, and a bush must not change colour halfway along.
        case 13: return Bush(t, kSkins[0].leaf, 1);
        case 14: return Bush(t, kSkins[0].leaf, 2);
        case 15: return Hill(t, s.leaf, 0);
        case 16: return Hill(t, s.leaf, 1);
        case 17: return Hill(t, s.leaf, 2);
        case 18: return Hill(t, s.leaf, 3);
        case 19: return Hill(t, s.leaf, 4);
        case 20: return Fence(t, s.wood);
        case 21: case 22: case 23: return Cloud(t, s.cloud, col);
        case 24: case 25: case 26: return Cloud(t, s.cloud, 3 + col);
        case 27: return TreeCrown(t, s.leaf);
        case 28: return TreeTrunk(t, s.wood);
        case 29: return GrassTuft(t, s.grass);
        case 30: return Battlement(t, s.stone);
        // Arches are cut into brick that is already drawn, so the brick shows around them.
        case 31: CastleBrick(t, s.stone); return Opening(t, 3, 12, 4, 15, true);
        case 32: CastleBrick(t, s.stone); return Opening(t, 6, 9, 3, 11, true);
        case 33: return CastleBrick(t, s.stone);
        case 34: return Opening(t, 0, 15, 0, 15, false);
        case 35: CastleBrick(t, s.stone); return Opening(t, 0, 15, 4, 15, true);
        case 36: return BridgeDeck(t, s.wood);
        case 37: return BridgeRope(t, s.wood);
        case 38: return Chain(t, s.metal);
        // A skin whose block ramp has outline 'k' and mid 'o' gets a fixed cap ramp; every other
        // skin uses its block ramp.
        case 39: case 40: case 41: return Cap(t, s.block.o == 'k' && s.block.m == 'o' ? Ramp("kRrrp") : s.block, col);
        case 42: case 43: case 44: return Stem(t, col);
        // Only frame 0 is drawn here; PlainTile draws the numbered frame ranges.
        case 45: return Liquid(t, false, true, 0, 5);
        case 46: return Liquid(t, false, false, 0, 5);
        case 47: return Liquid(t, true, false, 0, 4);
        case 48: return HardBlock(t, s.stone);
        // Rock, coral and seaweed grow under water only: each stands on the water tile's own
        // look (451), so a sea of them shows no squares of the level's plain background.
        case 49: t.Fill(0, 0, 15, 15, '.'); Blob(t, 8, 9, 7.5, s.stone); t.Outline(s.stone.o); return UnderWater(t);
        case 50: return HardBlock(t, Ramp("BbcWw"));
        case 51: {  // cave ceiling: rock with drips hanging down
            StoneWall(t, s.soil);
            for (int x = 0; x < kSize; ++x) {
                // Columns are grouped in fours that share one hash, and the outer two columns of
                // each group are 2 shorter. Each column is cleared from row len down, with len
                // between 8 and 15; for x 4 (group 1, x % 4 = 0) that is 10 + hash % 6 - 2.
                int len = 10 + static_cast<int>(Hash(x / 4, 9, 1) % 6) - (x % 4 == 0 || x % 4 == 3 ? 2 : 0);
                for (int y = len; y < kSize; ++y) t.Set(x, y, '.');
            }
            return t.Outline(s.soil.o);
        }
        // A copy of the skin with the soil ramp in place of grass, so the grass band is drawn in
        // soil shades.
        case 52: return GroundTop(t, Skin{s.soil, s.soil, s.brick, s.block, s.leaf, s.cloud, s.wood, s.stone, s.metal});
        case 53: return StoneWall(t, s.soil);
        case 54: {  // coral: a fan of branches with round tips
            const int tips[][2] = {{3, 4}, {7, 2}, {12, 5}, {10, 9}};
            for (auto& tip : tips)
                for (int y = tip[1]; y < 16; ++y) {
                    // Each branch slides from its tip toward column 8 at the bottom: tip (3, 4) at
                    // row 10 gives 3 + 5 * 6 / 12 = 5.
                    int x = tip[0] + (8 - tip[0]) * (y - tip[1]) / (16 - tip[1]);
                    t.Fill(x, y, x + 1, y, 'i');
                }
            for (auto& tip : tips) Blob(t, tip[0] + 1, tip[1] + 1, 1.8, Ramp("Iiipw"));
            t.Fill(6, 13, 10, 15, 'I');
            t.Outline('I');
            return UnderWater(t);
        }
        case 55: {  // seaweed
            for (int y = 1; y < 16; ++y) {
                // The stalk sways between columns 5 and 9 as the rows go down.
                int x = 7 + static_cast<int>(std::lround(2 * std::sin(y * 0.7)));
                t.Set(x, y, 'E'), t.Set(x + 1, y, 'e'), t.Set(x + 2, y, 'v');
            }
            return UnderWater(t);
        }
        case 56: Soil(t, Ramp("kODdl"), 0, 4); return t.Fill(0, 0, 15, 0, 'l');
        case 57: {  // sign post with an arrow pointing on
            t.Fill(7, 7, 8, 15, 'm'), t.Set(7, 7, 'o');
            t.Fill(1, 2, 12, 7, 'o'), t.Fill(1, 2, 12, 2, 'a');
            for (int i = 0; i < 3; ++i) t.Fill(13, 3 + i - 0, 13 + (i == 1 ? 1 : 0), 6 - i + 0, 'o');
            t.Fill(3, 4, 9, 4, 'M'), t.Fill(8, 3, 8, 5, 'M');
            return t.Outline('k');
        }
        case 58: return Lamp(t, true, false);
        case 59: {  // railing
            t.Fill(0, 3, 15, 4, s.metal.l), t.Fill(0, 5, 15, 5, s.metal.d);
            for (int x : {1, 9}) t.Fill(x, 6, x + 1, 15, s.metal.m), t.Set(x, 6, s.metal.l);
            return t.Outline(s.metal.o);
        }
    }
}

void PlainTile(const Tile& t, int n) {
    // Cases that reuse a skin material take the day group's ramp.
    const Skin& day = kSkins[0];
    switch (n) {
        case 600: return HardBlock(t, Ramp("kGgWw"));
        case 601: return UsedBlock(t, Ramp("kKtgW"));
        case 602: return Crate(t, Ramp("kMmoa"));
        case 603: return HardBlock(t, Ramp("BbcWw"));
        case 604: return HardBlock(t, Ramp("kOoYl"));
        case 605: return Girder(t, 0);
        case 606: return Girder(t, 1);
        case 607: return Girder(t, 2);
        case 608: UsedBlock(t, Ramp("kKGgW")); return Blob(t, 8, 8, 3, Ramp("kKgWw"));
        case 609: return Pillar(t, true);
        case 610: return Pillar(t, false);
        case 611: return Torch(t);
        case 612: t.Fill(3, 2, 12, 13, 'N'); t.Fill(7, 2, 8, 13, 'k'); t.Fill(3, 7, 12, 8, 'k');
                  t.Set(4, 3, 'b'); t.Set(9, 3, 'b'); return t.Outline('k');
        case 613: return Banner(t, false);
        case 614: return Banner(t, true);
        case 615: return TreeCrown(t, day.leaf);
        case 616: t.Fill(7, 8, 8, 15, 'E'); Blob(t, 8, 5, 3.5, Ramp("Rrrpw")); t.Set(8, 5, 'y'); return t.Outline('k');
        case 617: Blob(t, 8, 12, 4.5, Ramp("kGgWw")); return t.Outline('k');
        case 618: return Chain(t, day.metal);
        case 619: Blob(t, 8, 8, 5, Ramp("kUuul")); t.Set(6, 6, 'w'); return t.Outline('U');
        case 630: return PipeBody(t, 0);
        case 631: return Bush(t, day.leaf, 0);
    }
    // After the explicit numbers, rows are matched by range, and a number matched by none stays
    // blank as Blank left it. For example, n 674 is row 22, column 14: col / 5 = 2 picks the
    // hard-block bond and col % 5 = 4 the second ramp.
    const int row = n / kCols, col = n % kCols;
    if (row == 22 && col < 15) {  // castle masonry: stone blocks in three bonds, five shades
        Ramp r = col % 5 == 4 ? Ramp("kKTtg") : Ramp("kKGgW");
        if (col / 5 == 0) return BrickWall(t, r);
        if (col / 5 == 1) return StoneWall(t, r);
        return HardBlock(t, r);
    }
    if (row == 23 && col < 15) {  // cave masonry
        // Three ramps cycle along the row by col % 3, across three bonds picked by col / 5.
        Ramp r = col % 3 == 0 ? Ramp("kKTtg") : col % 3 == 1 ? Ramp("kNBbc") : Ramp("kQQqc");
        if (col / 5 == 0) return StoneWall(t, r);
        if (col / 5 == 1) return BrickWall(t, r);
        return GroundFill(t, Skin{r, r, r, r, r, r, r, r, r});
    }
    if (row == 24 && col < 6) return Bars(t, col);
    if (n == 2044) return CoinIcon(t);
    if (n == 2102 || n == 2106) return Lamp(t, n == 2106, false);
    if (n == 2107 || n == 2108) return Lamp(t, n == 2108, true);
    if (n == 2105) return BridgeCutter(t);
    if (n == 2103) return SwitchSign(t);
    // Each animated range maps its first number to frame 0: 2349..2352 are lava surface frames
    // 0..3 of 4, and 2412..2416 water surface frames 0..4 of 5.
    if (n >= 2349 && n <= 2352) return Liquid(t, true, true, n - 2349, 4);
    if (n >= 2379 && n <= 2382) return Liquid(t, true, false, n - 2379, 4);
    if (n >= 2412 && n <= 2416) return Liquid(t, false, true, n - 2412, 5);
    if (n >= 2442 && n <= 2446) return Liquid(t, false, false, n - 2442, 5);
    // Waterfall frames 0..3, one per number.
    if (n >= 2472 && n <= 2475) return Waterfall(t, n - 2472);
}

}  // namespace

Grid TileSet() {
    // 480 columns by 1440 rows of '.', so tile numbers with no drawing stay empty.
    Grid g = Blank(kCols * kSize, kRows * kSize);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            Tile t{g, col * kSize, row * kSize};
            // Rows 0..19 pick the skin by col / 3, giving ten groups for the 30 columns; later
            // rows go by tile number row * 30 + col.
            if (row < 20) SkinTile(t, row, col % 3, kSkins[col / 3]);
            else PlainTile(t, row * kCols + col);
        }
    return g;
}

}  // namespace zogkit::art
