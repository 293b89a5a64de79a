// Platforms and scenery of the levels: the lift planks, the spring, the water surface, the
// trees, the airship and the rain drop.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/PackArtParts.h"

namespace zogkit::art {

namespace {

uint32_t Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Every drawn pixel of the box (x0, y0)-(x1, y1) that borders the colour key becomes c.
void OutlineBox(Grid& g, int x0, int y0, int x1, int y1, char c) {
    Grid copy = g;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (At(copy, x, y) == '.') continue;
            auto key = [&](int xx, int yy) { return xx < x0 || xx > x1 || yy < y0 || yy > y1 || At(copy, xx, yy) == '.'; };
            if (key(x - 1, y) || key(x + 1, y) || key(x, y - 1) || key(x, y + 1)) Put(g, x, y, c);
        }
}

// The lift plank, 48 x 12: three wooden boards with a lit top edge over a riveted steel
// band, outlined, corners rounded.
Grid Pedal() {
    const int w = 48, h = 12;
    Grid g = Blank(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            char c;
            if (y <= 6) {
                c = 'm';
                if (y == 1) c = 'a';
                else if (y == 2) c = 'o';
                else if (y == 6) c = 'M';
                else if (Hash(x / 3, y, 5) % 5 == 0) c = 'o';  // grain
                if (x % 16 == 0 && y > 0) c = 'M';             // seams between boards
                else if (x % 16 == 1 && y > 1 && y < 6) c = 'o';
            } else if (y == 7) {
                c = 'k';
            } else {
                c = y == 8 ? 'W' : y == 9 ? 'g' : 'G';
                if (x % 8 == 4 && y == 9) c = 'w';  // rivets
                if (x % 8 == 5 && y == 9) c = 'K';
            }
            g[y][x] = c;
        }
    OutlineBox(g, 0, 0, w - 1, h - 1, 'k');
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) g[y][x] = '.';
    return g;
}

// The cloud lift of the sky levels, 48 x 12: a row of puffs over a flat, shaded underside.
Grid CloudPedal() {
    const int w = 48, h = 12;
    Grid g = Blank(w, h);
    const double puffs[][3] = {{6, 7, 6}, {16, 5, 6.5}, {27, 6, 6}, {37, 5, 6.5}, {44, 7, 4.5}};
    auto inside = [&](double x, double y) {
        if (y > h - 1.5 || x < 0.5 || x > w - 1.5) return false;
        if (y >= 7) return true;
        for (const auto& p : puffs)
            if ((x - p[0]) * (x - p[0]) + (y - p[1]) * (y - p[1]) <= p[2] * p[2]) return true;
        return false;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inside(x + 0.5, y + 0.5)) continue;
            char c = 'W';
            if (!inside(x - 1.5, y - 1.5)) c = 'w';                  // lit from the top left
            else if (y >= h - 3 || !inside(x + 1.5, y + 2.5)) c = 'c';  // shaded underside
            if (y == h - 2) c = 'b';
            g[y][x] = c;
        }
    OutlineBox(g, 0, 0, w - 1, h - 1, 'B');
    return g;
}

// The spring, 16 x 32, four patterns: slack, then its red plate pressed down 4, 8 and 12
// pixels over a steel coil that squeezes between the plate and the base. The plate's top row
// in each pattern is what TSpring::PlateDrop gives.
Grid Spring() {
    const int w = 16, h = 32, n = 4;
    Grid g = Blank(w * n, h);
    for (int f = 0; f < n; ++f) {
        const int ox = f * w, drop = 4 * f;
        // Plate: five rows at the drop.
        const char plate[] = {'k', 'p', 'r', 'R', 'k'};
        for (int r = 0; r < 5; ++r)
            for (int x = 0; x < w; ++x) {
                char c = plate[r];
                if (x == 0 || x == w - 1) c = 'k';
                else if (r == 1 && x == 1) c = 'w';
                else if (r == 2 && x == 1) c = 'p';
                else if (r >= 1 && r <= 3 && x == w - 2) c = 'R';
                Put(g, ox + x, drop + r, c);
            }
        // Base: four rows at the bottom, dark steel.
        const char base[] = {'k', 'g', 'G', 'k'};
        for (int r = 0; r < 4; ++r)
            for (int x = 0; x < w; ++x) Put(g, ox + x, h - 4 + r, x == 0 || x == w - 1 ? 'k' : base[r]);
        // Coil: five rings spread evenly between the plate and the base.
        const int top = drop + 5, bottom = h - 5;  // rows the coil may use
        const int rings = 5;
        for (int i = 0; i < rings; ++i) {
            const int y = top + static_cast<int>(std::lround((bottom - top - 1) * (i + 0.5) / rings));
            for (int x = 3; x <= 12; ++x) Put(g, ox + x, y, x <= 4 ? 'W' : x >= 11 ? 'G' : 'g');
            Put(g, ox + 2, y, 'k');
            Put(g, ox + 13, y, 'k');
            Put(g, ox + 4, y + 1, 'K');  // the ring's shadow on the next turn
            Put(g, ox + 11, y + 1, 'K');
        }
        // The spring's spine where the rings meet it, left lit and right shaded.
        for (int y = top; y <= bottom; ++y) {
            if (At(g, ox + 3, y) == '.') Put(g, ox + 3, y, 'g');
            if (At(g, ox + 12, y) == '.') Put(g, ox + 12, y, 'G');
        }
    }
    return g;
}

// The water surface, 320 x 16 (a screen's width of pool), sixteen patterns: the crest runs
// one pixel to the right per pattern, a whole 16-pixel period per cycle; the same colours as
// the water tiles under it.
Grid WaterSurface() {
    const int w = 320, h = 16, n = 16;
    Grid g = Blank(w * n, h);
    for (int f = 0; f < n; ++f) {
        const double ph = 2 * kPi * f / n;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double wave = std::sin(x * 2 * kPi / 16 - ph);
                const int crest = 4 + static_cast<int>(std::lround(2 * wave));
                if (y < crest) continue;
                char c = y > 11 ? 'n' : 'B';
                if (y == crest) c = 'w';
                else if (y <= crest + 1) c = 'c';
                const double glint = std::sin((x + 2 * y) * 2 * kPi / 16 + ph) * std::cos((y - x) * 2 * kPi / 48 - ph);
                if (c != 'w' && c != 'c' && glint > 0.8) c = 'b';
                g[y][f * w + x] = c;
            }
    }
    return g;
}

// A trunk from (cx, y0) down to y1, lit on its left.
void Trunk(Grid& g, int cx, int y0, int y1, int half) {
    for (int y = y0; y <= y1; ++y)
        for (int x = cx - half; x <= cx + half; ++x) {
            char c = 'm';
            if (x == cx - half) c = 'o';
            else if (x == cx + half) c = 'M';
            else if (Hash(x, y / 2, 9) % 6 == 0) c = 'M';  // bark
            Put(g, x, y, c);
        }
}

// Leaves: a pixel of a canopy, shaded by how far it is from the light (top left).
char Leaf(double nx, double ny, int x, int y) {
    const double light = -(nx + ny) * 0.7;
    const uint32_t speck = Hash(x, y, 3) % 9;
    if (light > 0.8) return speck < 3 ? 'l' : 'e';
    if (light > 0.25) return speck == 0 ? 'E' : 'e';
    if (light > -0.45) return speck == 0 ? 'e' : 'E';
    return speck == 0 ? 'E' : 'v';
}

// A round canopy of overlapping blobs, offset sideways by sway pixels at its top.
void Canopy(Grid& g, int ox, const std::vector<std::array<double, 3>>& blobs, double sway, int topY, int bottomY) {
    for (int y = topY; y <= bottomY; ++y)
        for (int x = 0; x < 32; ++x) {
            const double s = sway * (bottomY - y) / std::max(1, bottomY - topY);
            for (const auto& b : blobs) {
                const double dx = (x + 0.5 - b[0] - s) / b[2], dy = (y + 0.5 - b[1]) / b[2];
                if (dx * dx + dy * dy > 1.0) continue;
                Put(g, ox + x, y, Leaf(dx, dy, x, y));
                break;
            }
        }
}

// Tree1: a round leafy tree, 32 x 48. Tree4: the same kind of tree swaying in the wind,
// four patterns. Tree2: a fir, 32 x 64. Tree3: a palm, 32 x 64.
Grid Tree(int n) {
    if (n == 1 || n == 4) {
        const int frames = n == 4 ? 4 : 1;
        Grid g = Blank(32 * frames, 48);
        const double sways[] = {0, 2.5, 0, -2.5};
        for (int f = 0; f < frames; ++f) {
            const int ox = f * 32;
            Trunk(g, ox + 15, 28, 47, 2);
            // Two roots.
            Put(g, ox + 12, 47, 'm'), Put(g, ox + 18, 47, 'M');
            const std::vector<std::array<double, 3>> blobs = {
                {16, 13, 11}, {8, 20, 7.5}, {24, 20, 7.5}, {16, 23, 8}, {11, 8, 6}, {21, 9, 6}};
            Canopy(g, ox, blobs, n == 4 ? sways[f] : 0, 0, 31);
            OutlineBox(g, ox, 0, ox + 31, 47, 'k');
        }
        return g;
    }
    if (n == 2) {
        Grid g = Blank(32, 64);
        Trunk(g, 15, 48, 63, 2);
        // Five tiers, each a wide skirt under a narrower one.
        for (int tier = 0; tier < 5; ++tier) {
            const int top = 2 + tier * 10, bottom = top + 14;
            for (int y = top; y <= bottom && y < 54; ++y) {
                const double half = 2.0 + (y - top) * (5.5 + tier * 1.6) / 14.0;
                for (int x = 0; x < 32; ++x) {
                    const double dx = (x + 0.5 - 16) / half;
                    if (std::abs(dx) > 1.0) continue;
                    const double ny = (y - top) / 14.0 * 2 - 1;
                    char c = Leaf(dx, ny * 0.6, x, y);
                    if (y == bottom || (y == bottom - 1 && std::abs(dx) > 0.5)) c = 'v';
                    Put(g, x, y, c);
                }
            }
        }
        OutlineBox(g, 0, 0, 31, 63, 'k');
        return g;
    }
    if (n == 3) {
        Grid g = Blank(32, 64);
        // A leaning trunk in rings.
        for (int y = 18; y < 64; ++y) {
            const int cx = 14 + static_cast<int>(std::lround(4 * std::sin((63 - y) / 46.0 * kPi * 0.5)));
            const int half = y > 50 ? 3 : 2;
            for (int x = cx - half; x <= cx + half; ++x) {
                char c = x == cx - half ? 'a' : x == cx + half ? 'M' : 'o';
                if (y % 4 == 0) c = x == cx + half ? 'M' : 'm';
                Put(g, x, y, c);
            }
        }
        // Fronds: thick arcs drooping from the crown, lit on their upper edge, with leaflets
        // hanging from their undersides.
        const int crownX = 17, crownY = 17;
        const double angles[] = {-2.9, -2.3, -1.65, -1.0, -0.4, 0.15};
        for (double a : angles) {
            const double len = 13;
            for (int i = 0; i <= 26; ++i) {
                const double t = i / 26.0;
                const double x = crownX + std::cos(a) * len * t;
                const double y = crownY + std::sin(a) * len * 0.8 * t + 8 * t * t;  // drooping
                const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
                const int thick = t < 0.75 ? 2 : 1;
                Put(g, px, py - 1, 'e');
                if (thick == 2) Put(g, px, py, 'E');
                Put(g, px, py + thick - 1, thick == 2 ? 'v' : 'E');
                if (i % 3 == 0 && t > 0.2) {  // a leaflet
                    Put(g, px, py + thick, 'E');
                    Put(g, px + (std::cos(a) < 0 ? -1 : 1), py + thick + 1, 'v');
                }
            }
        }
        // Coconuts under the crown.
        for (auto [x, y] : {std::pair{16, 18}, {19, 19}, {17, 20}}) {
            Put(g, x, y, 'M');
            Put(g, x + 1, y, 'm');
        }
        OutlineBox(g, 0, 0, 31, 63, 'k');
        return g;
    }
    throw std::runtime_error("trees are numbered 1..4");
}

// The airship heading left, 64 x 32, two patterns of its turning propeller: a silver
// envelope lit from the top left with a red band and tail fins, a wooden gondola below.
Grid AirShip() {
    const int w = 64, h = 32, n = 2;
    Grid g = Blank(w * n, h);
    for (int f = 0; f < n; ++f) {
        const int ox = f * w;
        const double cx = 31, cy = 11, rx = 27, ry = 9.5;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < w; ++x) {
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                // A blunter nose on the left, a tapering tail on the right.
                const double d = dx * dx * (dx > 0 ? 1.0 + 0.35 * dx : 1.0) + dy * dy;
                if (d > 1.0) continue;
                char c = 'g';
                const double light = -(dx * 0.5 + dy);
                if (light > 0.55) c = 'w';
                else if (light > 0.1) c = 'W';
                else if (light < -0.65) c = 'G';
                if (x >= 36 && x <= 39) c = light > 0.1 ? 'p' : light < -0.65 ? 'R' : 'r';  // the band
                Put(g, ox + x, y, c);
            }
        // Tail fins: above and below the tail.
        for (int i = 0; i < 6; ++i) {
            for (int x = 52 + i; x <= 58; ++x) {
                Put(g, ox + x, 4 + i, i < 2 ? 'r' : 'R');
                Put(g, ox + x, 18 - i, i < 2 ? 'R' : 'r');
            }
        }
        // Rigging and gondola.
        for (int y = 19; y <= 23; ++y) {
            Put(g, ox + 24 - (y - 19) / 2, y, 'G');
            Put(g, ox + 36 + (y - 19) / 2, y, 'G');
        }
        for (int y = 23; y <= 28; ++y)
            for (int x = 20; x <= 40; ++x) {
                char c = y == 23 ? 'o' : y == 28 ? 'M' : 'm';
                if (y == 25 && x % 4 == 2 && x > 21 && x < 39) c = 'b';  // windows
                if (y == 26 && x % 4 == 2 && x > 21 && x < 39) c = 'B';
                Put(g, ox + x, y, c);
            }
        // Propeller behind the gondola, on a short shaft.
        Put(g, ox + 41, 26, 'G');
        Put(g, ox + 42, 26, 'G');
        if (f == 0) {
            for (int y = 22; y <= 30; ++y) Put(g, ox + 43, y, y == 22 || y == 30 ? 'G' : 'g');
        } else {
            for (int x = 43; x <= 45; ++x) Put(g, ox + x, 26, 'W');
            Put(g, ox + 43, 25, 'g'), Put(g, ox + 43, 27, 'g');
        }
        OutlineBox(g, ox, 0, ox + w - 1, h - 1, 'k');
    }
    return g;
}

// A rain drop, 3 x 6: falling to the left, bright at its head (bottom left) and fading up
// its trail.
Grid RainDrop() {
    return {"..b", "..b", ".c.", ".c.", "w..", "w.."};
}

}  // namespace

Grid Platform(const std::string& kind, const std::vector<std::string>& args) {
    if (kind == "pedal") return Pedal();
    if (kind == "pedal-cloud") return CloudPedal();
    if (kind == "spring") return Spring();
    if (kind == "water-surface") return WaterSurface();
    if (kind == "tree") return Tree(ArgInt(args, 0, "tree number", 1, 4));
    if (kind == "airship") return AirShip();
    if (kind == "rain-drop") return RainDrop();
    throw std::runtime_error("unknown platform picture " + kind);
}

}  // namespace zogkit::art
