// Enemy and effect pictures drawn in code where circles and turns are easier than text
// grids: the turning fire stick, the explosion, the two moods of the cloud, the poker pot,
// the boss with its bridge and bullets, the thrown hammer, the circling bullet, the cannon.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/PackArtParts.h"

namespace zogkit::art {

namespace {

// Rings every drawn pixel of the cell (ox, oy, w, h) with the outline letter, inside the cell.
void Outline(Grid& g, int ox, int oy, int w, int h, char outline) {
    Grid copy = g;
    auto key = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h || copy[oy + y][ox + x] == '.'; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (copy[oy + y][ox + x] == '.' && (!key(x - 1, y) || !key(x + 1, y) || !key(x, y - 1) || !key(x, y + 1)))
                g[oy + y][ox + x] = outline;
}

// A ball of fire of radius r about (cx, cy): white-hot core, gold, orange, a red rim; the
// hot spot sits up and left like every light in the game.
void FireBall(Grid& g, double cx, double cy, double r, int flicker) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double d = std::sqrt(dx * dx + dy * dy) / r;
            if (d > 1.0) continue;
            double hot = std::sqrt((dx + r * 0.3) * (dx + r * 0.3) + (dy + r * 0.3) * (dy + r * 0.3)) / r;
            char c = 'R';
            if (d < 0.8) c = 'A';
            if (hot < 0.85) c = 'a';
            if (hot < 0.6) c = 'y';
            if (hot < (flicker ? 0.35 : 0.25)) c = 'w';
            Put(g, x, y, c);
        }
}

// The fire stick: a hub with five balls of fire on a bar that turns clockwise, one
// sixteenth of a turn per pattern. Sixteen patterns of 96 x 96; the hub is the middle.
Grid FireStick() {
    const int n = 16, s = 96;
    Grid g = Blank(n * s, s);
    for (int f = 0; f < n; ++f) {
        const int ox = f * s;
        const double a = f * 2 * kPi / n;
        for (int b = 1; b <= 5; ++b)
            FireBall(g, ox + 48 + std::cos(a) * b * 8.0, 48 + std::sin(a) * b * 8.0, 4.3, (f + b) % 2);
        // The iron hub it turns on.
        for (int y = 44; y < 52; ++y)
            for (int x = 44; x < 52; ++x) {
                double dx = x + 0.5 - 48, dy = y + 0.5 - 48;
                double d = dx * dx + dy * dy;
                if (d > 12.5) continue;
                Put(g, ox + x, y, d < 3 ? 'W' : dx + dy < 0 ? 'g' : 'G');
            }
        Outline(g, ox, 0, s, s, 'k');
    }
    return g;
}

// A burst, played once over 13 frames: a white flash, a gold ball, an orange ring breaking
// up, grey smoke. Four patterns of 16 x 16.
Grid Explosion() {
    const int n = 4, s = 16;
    Grid g = Blank(n * s, s);
    for (int f = 0; f < n; ++f) {
        const int ox = f * s;
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                const double dx = x + 0.5 - 8, dy = y + 0.5 - 8;
                const double d = std::sqrt(dx * dx + dy * dy);
                const double ang = std::atan2(dy, dx);
                const double spike = 1.0 + 0.35 * std::cos(ang * 8 + f);  // eight rays
                char c = '.';
                switch (f) {
                    case 0:
                        if (d < 3.2 * spike) c = d < 2 ? 'w' : 'l';
                        break;
                    case 1:
                        if (d < 5.5 * spike) c = d < 2.5 ? 'w' : d < 4 ? 'y' : 'a';
                        break;
                    case 2:
                        if (d < 7.2 * spike && d > 2.5) c = d < 4.5 ? 'a' : d < 6 ? 'A' : 'R';
                        if (d <= 2.5) c = 'y';
                        break;
                    default:
                        // Smoke puffs where the ring was.
                        if (d > 3.5 && d < 7.5 && std::cos(ang * 5) > -0.2) c = d < 5.5 ? 'g' : 'G';
                        break;
                }
                if (c != '.') g[y][ox + x] = c;
            }
        Outline(g, ox, 0, s, s, f == 3 ? 'K' : 'R');
    }
    return g;
}

// The cloud: a round puffy body with a face. "calm" is white and looks about; "storm" is
// slate grey with a scowl and sparks under it, the mood in which it drops hedgehogs. Two
// patterns of 32 x 24: the body breathes and the eyes move.
Grid Cloud(bool storm) {
    const int n = 2, w = 32, h = 24;
    Grid g = Blank(n * w, h);
    struct Puff {
        double x, y, r;
    };
    for (int f = 0; f < n; ++f) {
        const int ox = f * w;
        const double breathe = f == 0 ? 0.0 : 0.6;
        const Puff puffs[] = {{8, 13, 6.5 + breathe}, {16, 9, 8 + breathe}, {24, 13, 6.5 + breathe},
                              {12, 16, 6}, {21, 16, 6}};
        auto inside = [&](double x, double y) {
            for (const Puff& p : puffs)
                if ((x - p.x) * (x - p.x) + (y - p.y) * (y - p.y) <= p.r * p.r) return true;
            return false;
        };
        const char lit = storm ? 'g' : 'w', body = storm ? 't' : 'W', shade = storm ? 'T' : 'c', deep = storm ? 'G' : 'g';
        for (int y = 0; y < h - 2; ++y)
            for (int x = 1; x < w - 1; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                if (!inside(px, py)) continue;
                char c = body;
                if (!inside(px - 2, py - 2)) c = lit;
                else if (!inside(px + 1.5, py + 2.5)) c = deep;
                else if (!inside(px + 2.5, py + 3.5)) c = shade;
                g[y][ox + x] = c;
            }
        // The face: two eyes, looking left then right (calm) or narrowed under brows (storm).
        const int look = f == 0 ? -1 : 0;
        for (int e = 0; e < 2; ++e) {
            const int ex = ox + (e == 0 ? 11 : 18) + look, ey = 10;
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 3; ++x) Put(g, ex + x, ey + y, 'w');
            Put(g, ex + 1 + (look < 0 ? 0 : 1) - (e == 0 && look == 0 ? 0 : 0), ey + 1, 'k');
            Put(g, ex + 1 + (look < 0 ? 0 : 1), ey + 2, 'k');
            if (storm) {
                // Brows slanting down to the middle.
                for (int x = 0; x < 4; ++x) Put(g, ex - 1 + x, ey - 1 + (e == 0 ? x / 2 : 1 - x / 2), 'k');
            }
        }
        // The mouth.
        const int mx = ox + 14 + look, my = 16;
        if (storm) {
            for (int x = 0; x < 5; ++x) Put(g, mx + x, my + (x == 0 || x == 4 ? 1 : 0), 'k');
        } else {
            Put(g, mx, my, 'k');
            Put(g, mx + 1, my + 1, 'k');
            Put(g, mx + 2, my + 1, 'k');
            Put(g, mx + 3, my, 'k');
            Put(g, mx - 2, my - 1, 'p');
            Put(g, mx + 5, my - 1, 'p');
        }
        Outline(g, ox, 0, w, h, 'k');
        if (storm) {
            // Sparks crackling under it.
            const int sx = ox + (f == 0 ? 9 : 20);
            const char bolt[][2] = {{0, 0}, {1, 1}, {0, 2}, {1, 3}};
            for (const auto& b : bolt)
                if (At(g, sx + b[0], h - 4 + b[1]) == '.') Put(g, sx + b[0], h - 4 + b[1], 'y');
        }
    }
    return g;
}

// The poker pot: a round gold pot with a dark mouth, a fan of playing cards standing in it
// that shuffles between the two patterns. Two patterns of 32 x 24.
Grid PokerPot() {
    const int n = 2, w = 32, h = 24;
    Grid g = Blank(n * w, h);
    for (int f = 0; f < n; ++f) {
        const int ox = f * w;
        // Cards first, so the pot's body covers their feet.
        const int tops[2][4] = {{3, 1, 2, 4}, {2, 3, 1, 3}};
        const int xs[4] = {7, 12, 17, 21};
        for (int c = 0; c < 4; ++c)
            for (int y = tops[f][c]; y < 12; ++y)
                for (int x = 0; x < 5; ++x) {
                    char col = 'W';
                    if (x == 0 || y == tops[f][c]) col = 'w';
                    if (x == 4) col = 'g';
                    // The suit mark near the top corner: red on two cards, black on two.
                    if (y == tops[f][c] + 2 && x == 2) col = c % 2 == 0 ? 'r' : 'k';
                    if (y == tops[f][c] + 3 && x >= 1 && x <= 3) col = c % 2 == 0 ? 'r' : 'k';
                    Put(g, ox + xs[c] + x, y, col);
                }
        for (int y = 8; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double dx = (x + 0.5 - 16) / 13.0, dy = (y + 0.5 - 16) / 8.0;
                const double d = dx * dx + dy * dy;
                if (d > 1.0 && !(y == 8 || y == 9)) continue;
                if ((y == 8 || y == 9) && std::abs(x + 0.5 - 16) > 12.5) continue;
                char c = 'Y';
                if (y == 8) c = x < 16 ? 'l' : 'y';          // the rim
                else if (y == 9) c = 'o';
                else if (dx + dy < -0.7) c = 'y';
                else if (dx + dy > 0.55) c = 'O';
                else if (dx + dy > 0.2) c = 'o';
                Put(g, ox + x, y, c);
            }
        // A band of red round the belly, and a glint.
        for (int x = 5; x < 27; ++x) Put(g, ox + x, 17, At(g, ox + x, 17) == '.' ? '.' : (x > 20 ? 'R' : 'r'));
        Put(g, ox + 8, 12, 'w');
        Put(g, ox + 9, 11, 'w');
        Outline(g, ox, 0, w, h, 'k');
    }
    return g;
}


// Fills the ellipse about (cx, cy) with radii (rx, ry) in the cell at ox, shading it with
// lit, mid and dark letters by where the light from the top left falls.
void Blob(Grid& g, int ox, double cx, double cy, double rx, double ry, char lit, char mid, char dark) {
    for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
        for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy > 1.0) continue;
            char c = mid;
            if (dx + dy < -0.75) c = lit;
            else if (dx + dy > 0.6) c = dark;
            Put(g, ox + x, y, c);
        }
}

// The boss: a hulking horned beast of the keep, facing left, three times the hero's height.
// Stone-grey hide, a violet armoured carapace ringed with ember spikes, a wide horned head
// with a glowing throat (it breathes its bullets), heavy arms and legs. Two patterns: jaw shut with the weight on
// the back leg, jaw open with the front leg forward. 48 x 48 each.
Grid Boss() {
    const int n = 2, s = 48;
    Grid g = Blank(n * s, s);
    for (int f = 0; f < n; ++f) {
        const int ox = f * s;
        // Legs under the body.
        const int front = f == 0 ? 0 : -2, back = f == 0 ? -1 : 1;
        Blob(g, ox, 17 + front, 42, 5, 5, 'g', 't', 'T');
        Blob(g, ox, 35 + back, 42, 5, 5, 'g', 't', 'T');
        for (int x = 12 + front; x < 23 + front; ++x) Put(g, ox + x, 46, 'W');  // claws
        for (int x = 30 + back; x < 41 + back; ++x) Put(g, ox + x, 46, 'W');
        // The belly plate and the carapace on the back.
        Blob(g, ox, 26, 31, 15, 10, 'g', 't', 'T');
        Blob(g, ox, 30, 22, 16, 15, 'u', 'U', 'K');
        // The carapace's plates, lines of deep shadow.
        for (int y = 9; y < 36; ++y)
            for (int x = 15; x < 46; ++x) {
                const char c = At(g, ox + x, y);
                if (c != 'u' && c != 'U' && c != 'K') continue;
                if ((x - 30) * (x - 30) + (y - 22) * (y - 22) > 60 && (x - 30) * (x - 30) + (y - 22) * (y - 22) < 80)
                    Put(g, ox + x, y, 'K');
                if (y == 22 && (x < 22 || x > 38)) Put(g, ox + x, y, 'K');
            }
        // The rim and the ember spikes along the carapace's top.
        for (int x = 15; x < 46; ++x) Put(g, ox + x, 35, At(g, ox + x, 35) == '.' ? '.' : 'W');
        const int spikes[][2] = {{19, 13}, {25, 9}, {31, 8}, {37, 9}, {42, 13}, {45, 19}};
        for (const auto& sp : spikes)
            for (int k = 0; k < 5; ++k)
                for (int w = -(4 - k) / 2; w <= (4 - k) / 2; ++w)
                    Put(g, ox + sp[0] + w, sp[1] - k + 2, k < 2 ? 'A' : k < 4 ? 'a' : 'l');
        // The arm raised in front of the belly.
        Blob(g, ox, 18, 30 + f, 4, 5, 'g', 't', 'T');
        for (int k = 0; k < 3; ++k) Put(g, ox + 15 + 2 * k, 35 + f, 'W');
        // The head: wide and low, thrust out to the left.
        Blob(g, ox, 12, 17, 11, 9, 'g', 't', 'T');
        // Horns sweeping up and back.
        for (int k = 0; k < 8; ++k) {
            Put(g, ox + 6 - k / 3, 9 - k, k < 5 ? 'W' : 'w');
            Put(g, ox + 7 - k / 3, 9 - k, 'g');
            Put(g, ox + 17 + k / 3, 9 - k, k < 5 ? 'W' : 'w');
            Put(g, ox + 18 + k / 3, 9 - k, 'g');
        }
        // A red brow over a burning eye.
        for (int x = 6; x < 14; ++x) Put(g, ox + x, 12, 'R');
        Put(g, ox + 8, 14, 'y');
        Put(g, ox + 9, 14, 'y');
        Put(g, ox + 8, 15, 'r');
        Put(g, ox + 9, 15, 'k');
        // The jaw: shut in the first pattern, open on a fiery throat in the second.
        const int open = f == 0 ? 1 : 4;
        for (int y = 20; y < 20 + open; ++y)
            for (int x = 2; x < 15; ++x) Put(g, ox + x, y, y == 20 ? 'k' : (x < 8 ? 'a' : 'A'));
        for (int x = 3; x < 14; x += 3) {
            Put(g, ox + x, 20, 'W');  // fangs
            Put(g, ox + x, 20 + open, 'W');
        }
        Outline(g, ox, 0, s, s, 'k');
    }
    return g;
}

// The boss bridge: a span of dark planks on two iron girders with rivets, 192 x 16 (twelve
// cells), chained at its left end to the wall it slides back into.
Grid BossBridge() {
    const int w = 192, h = 16;
    Grid g = Blank(w, h);
    for (int x = 0; x < w; ++x) {
        Put(g, x, 0, 'g');
        Put(g, x, 1, 'G');
        Put(g, x, 2, 'T');
        for (int y = 3; y < 11; ++y) Put(g, x, y, x % 8 == 0 ? 'M' : (y < 5 ? 'm' : y < 9 ? 'M' : 'K'));
        Put(g, x, 11, 'g');
        Put(g, x, 12, 'G');
        Put(g, x, 13, 'T');
        Put(g, x, 14, x % 16 == 8 ? 'T' : 'K');
        if (x % 16 == 4) Put(g, x, 1, 'W');   // rivets
        if (x % 16 == 4) Put(g, x, 12, 'W');
    }
    // Chain links along the planks.
    for (int x = 2; x < w; x += 6) {
        Put(g, x, 6, 'g');
        Put(g, x + 1, 5, 'W');
        Put(g, x + 2, 6, 'G');
        Put(g, x + 1, 7, 'T');
    }
    return g;
}

// A thrown hammer turning end over end: an iron head on a wooden handle, a quarter turn
// per pattern. Four patterns of 16 x 16.
Grid Hammer() {
    const int n = 4, s = 16;
    Grid g = Blank(n * s, s);
    for (int f = 0; f < n; ++f) {
        const int ox = f * s;
        const double a = f * kPi / 2 + kPi / 4;
        const double ux = std::cos(a), uy = std::sin(a);
        for (int t = -6; t <= 3; ++t) {  // the handle
            Put(g, ox + static_cast<int>(std::lround(7.5 + ux * t)), static_cast<int>(std::lround(7.5 + uy * t)), 'm');
            Put(g, ox + static_cast<int>(std::lround(8.0 + ux * t)), static_cast<int>(std::lround(8.0 + uy * t)), 'M');
        }
        for (int t = 3; t <= 6; ++t)  // the head, across the handle's end
            for (int q = -3; q <= 3; ++q)
                Put(g, ox + static_cast<int>(std::lround(7.5 + ux * t - uy * q)),
                    static_cast<int>(std::lround(7.5 + uy * t + ux * q)), q < 0 ? 'g' : t == 3 ? 'G' : 'T');
        Outline(g, ox, 0, s, s, 'k');
    }
    return g;
}

// The boss's bullet: a ball of fire flying left with a flickering tail. Two patterns of
// 24 x 12.
Grid BossBullet() {
    const int n = 2, w = 24, h = 12;
    Grid g = Blank(n * w, h);
    for (int f = 0; f < n; ++f) {
        const int ox = f * w;
        for (int x = 8; x < 23; ++x) {
            const double half = (23 - x) / 15.0 * 4 + ((x + f) % 3 == 0 ? 1 : 0);
            for (int y = 0; y < h; ++y)
                if (std::abs(y + 0.5 - 6) < half) Put(g, ox + x, y, x < 13 ? 'a' : x < 18 ? 'A' : 'R');
        }
        FireBall(g, ox + 7, 6, 5, f);
        Outline(g, ox, 0, w, h, 'k');
    }
    return g;
}

// The circling bullet: a violet orb with a white core and a pulsing halo. Two patterns of
// 12 x 12.
Grid CircleBullet() {
    const int n = 2, s = 12;
    Grid g = Blank(n * s, s);
    for (int f = 0; f < n; ++f) {
        const int ox = f * s;
        Blob(g, ox, 6, 6, f == 0 ? 5 : 4.5, f == 0 ? 5 : 4.5, 'u', 'u', 'U');
        Blob(g, ox, 5.5, 5.5, 2.5, 2.5, 'w', 'c', 'u');
        Put(g, ox + 4, 4, 'w');
        Outline(g, ox, 0, s, s, 'k');
    }
    return g;
}

// The cannon: a black iron barrel with a gold band, its muzzle to the left, on a stone
// pedestal a cell high. One pattern of 16 x 32.
Grid Cannon() {
    const int w = 16, h = 32;
    Grid g = Blank(w, h);
    // The pedestal.
    for (int y = 16; y < h; ++y)
        for (int x = 1; x < 15; ++x) {
            char c = 't';
            if (x < 3 || y < 18) c = 'g';
            if (x > 12 || y > 29) c = 'T';
            if (y == 23 || (y > 23 && x == 8) || (y < 23 && x == 5)) c = 'T';
            Put(g, x, y, c);
        }
    // The barrel, round at the back, opening at the left.
    Blob(g, 0, 9, 9, 6.5, 6.5, 'G', 'K', 'k');
    for (int y = 4; y < 15; ++y)
        for (int x = 0; x < 6; ++x) Put(g, x, y, y < 6 ? 'G' : y > 12 ? 'k' : 'K');
    for (int y = 6; y < 13; ++y) Put(g, 0, y, 'k');  // the bore
    for (int y = 7; y < 12; ++y) Put(g, 1, y, 'k');
    for (int y = 3; y < 16; ++y) Put(g, 7, y, At(g, 7, y) == '.' ? '.' : (y < 8 ? 'y' : 'o'));  // the band
    Put(g, 11, 5, 'g');
    Put(g, 12, 6, 'w');
    Outline(g, 0, 0, w, h, 'k');
    return g;
}

}  // namespace

Grid Enemy(const std::string& kind, const std::vector<std::string>& args) {
    if (!args.empty()) throw std::runtime_error("enemy " + kind + " takes no arguments");
    if (kind == "fire-stick") return FireStick();
    if (kind == "explosion") return Explosion();
    if (kind == "cloud") return Cloud(false);
    if (kind == "storm-cloud") return Cloud(true);
    if (kind == "poker-pot") return PokerPot();
    if (kind == "boss") return Boss();
    if (kind == "boss-bridge") return BossBridge();
    if (kind == "hammer") return Hammer();
    if (kind == "boss-bullet") return BossBullet();
    if (kind == "circle-bullet") return CircleBullet();
    if (kind == "cannon") return Cannon();
    throw std::runtime_error("unknown enemy " + kind);
}

}  // namespace zogkit::art
