// Enemy and effect pictures drawn in code where circles and turns are easier than text
// grids: the turning fire stick, the explosion, the two moods of the cloud and the poker pot.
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

}  // namespace

Grid Enemy(const std::string& kind, const std::vector<std::string>& args) {
    if (!args.empty()) throw std::runtime_error("enemy " + kind + " takes no arguments");
    if (kind == "fire-stick") return FireStick();
    if (kind == "explosion") return Explosion();
    if (kind == "cloud") return Cloud(false);
    if (kind == "storm-cloud") return Cloud(true);
    if (kind == "poker-pot") return PokerPot();
    throw std::runtime_error("unknown enemy " + kind);
}

}  // namespace zogkit::art
