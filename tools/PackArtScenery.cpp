// Scenery and effect pictures: the sky, the second coin, the flag and its pole, fireworks,
// the collision probes and the invisible markers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "tools/PackArtParts.h"

namespace zogkit::art {

namespace {

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};


// Picks ramp[level] with an ordered dither between neighbouring steps.
char Dither(const char* ramp, int steps, double level, int x, int y) {
    level = std::clamp(level, 0.0, static_cast<double>(steps - 1));
    int base = static_cast<int>(level);
    if ((level - base) * 16.0 > kBayer[y & 3][x & 3] + 0.5 && base + 1 < steps) ++base;
    return ramp[base];
}

// The real-sky backdrop: deep blue overhead paling to ice at the horizon, with soft clouds;
// it repeats seamlessly sideways (the sky layer tiles it).
Grid Sky(int w, int h) {
    Grid g = Blank(w, h);
    static const char kRamp[] = "NnBbc";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) g[y][x] = Dither(kRamp, 5, 4.2 * y / (h - 1) + 0.1, x, y);
    // Clouds: clusters of round puffs, lit from the top left with a flat, shaded underside.
    // Positions wrap at the width so the picture repeats without a seam.
    struct Puff {
        double x, y, r;
    };
    std::vector<Puff> puffs;
    const int clusters[][3] = {{30, 48, 9}, {140, 36, 7}, {205, 70, 11}, {90, 110, 12}, {20, 150, 8}, {170, 165, 10}};
    for (const auto& c : clusters) {
        double r = c[2];
        puffs.push_back({c[0] - r * 1.1, c[1] + r * 0.3, r * 0.7});
        puffs.push_back({static_cast<double>(c[0]), static_cast<double>(c[1]), r});
        puffs.push_back({c[0] + r * 1.0, c[1] + r * 0.2, r * 0.8});
        puffs.push_back({c[0] + r * 2.0, c[1] + r * 0.45, r * 0.55});
    }
    auto inside = [&](int x, int y, int cut) {
        for (const Puff& p : puffs) {
            double dx = std::remainder(x + 0.5 - p.x, static_cast<double>(w)), dy = y + 0.5 - p.y;
            if (dx * dx + dy * dy <= p.r * p.r && y < p.y + p.r * 0.45 + cut) return true;
        }
        return false;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y, 0)) continue;
            char c = 'W';
            if (!inside(x - 2, y - 2, 0)) c = 'w';
            else if (!inside(x + 1, y + 3, 0)) c = (x + y) & 1 ? 'c' : 'g';
            else if (!inside(x + 2, y + 2, 0)) c = 'c';
            g[y][x] = c;
        }
    return g;
}

// A coin spinning in four patterns of 16 x 16, from a ramp: outline, dark, mid, light, glint.
Grid SpinningCoin(const char* ramp) {
    Grid g = Blank(64, 16);
    const double half[4] = {6.5, 4.5, 1.5, 4.5};
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                double dx = (x + 0.5 - 8) / half[f], dy = (y + 0.5 - 8) / 7.0;
                double d = dx * dx + dy * dy;
                if (d > 1.0) continue;
                double edge = (std::abs(dx) + 0.0) * half[f];
                char c = ramp[2];
                if (d > 0.72) c = (dx + dy < 0) ? ramp[3] : ramp[1];  // rim lit top left
                else if (dx + dy < -0.6) c = ramp[4];
                if (f == 2) c = x < 8 ? ramp[3] : ramp[1];
                // The face's stamped mark: a small diamond.
                if (f != 2 && std::abs(dx) * half[f] / 2.2 + std::abs(dy) * 7 / 3.2 < 1.0) c = ramp[1];
                (void)edge;
                g[y][f * 16 + x] = c;
            }
    for (int f = 0; f < 4; ++f) {
        Grid copy = g;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                int X = f * 16 + x;
                if (copy[y][X] == '.') continue;
                auto key = [&](int xx, int yy) { return xx < 0 || yy < 0 || xx > 15 || yy > 15 || copy[yy][f * 16 + xx] == '.'; };
                if (key(x - 1, y) || key(x + 1, y) || key(x, y - 1) || key(x, y + 1)) g[y][X] = ramp[0];
            }
    }
    return g;
}

// The goal pennant hanging left of the pole, three waving patterns of 16 x 16, with the hero's
// leaf sprout as its emblem.
Grid Flag() {
    Grid g = Blank(48, 16);
    for (int f = 0; f < 3; ++f) {
        int prevTop = -1, prevBottom = -1;
        for (int x = 0; x < 16; ++x) {
            double wave = std::sin((15 - x) * 0.5 + f * 2 * kPi / 3) * (15 - x) / 15.0;
            int half = 1 + x * 5 / 15;  // narrow tip on the left, full at the pole
            int mid = 7 + static_cast<int>(std::lround(wave));
            int top = mid - half, bottom = mid + half;
            for (int y = top; y <= bottom; ++y) Put(g, f * 16 + x, y, y == top ? 'w' : y == bottom ? 'g' : 'W');
            // Close the outline across steps so the edge reads as one line.
            int t0 = prevTop < 0 ? top - 1 : std::min(prevTop, top) - 1, t1 = top - 1;
            for (int y = std::min(t0, t1); y <= std::max(t0, t1); ++y)
                if (y < top) Put(g, f * 16 + x, y, 'k');
            int b0 = prevBottom < 0 ? bottom + 1 : std::max(prevBottom, bottom) + 1, b1 = bottom + 1;
            for (int y = std::min(b0, b1); y <= std::max(b0, b1); ++y)
                if (y > bottom) Put(g, f * 16 + x, y, 'k');
            if (x == 0)
                for (int y = top; y <= bottom; ++y) Put(g, f * 16, y, 'k');
            prevTop = top;
            prevBottom = bottom;
        }
        // Emblem: the hero's leaf, near the pole.
        int mid = 7 + static_cast<int>(std::lround(std::sin(3 * 0.5 + f * 2 * kPi / 3) * 3 / 15.0));
        const char* leaf[] = {"...e", "..eE", ".eEv", "eEv.", "v..."};
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 4; ++x)
                if (leaf[y][x] != '.') Put(g, f * 16 + 9 + x, mid - 2 + y, leaf[y][x]);
    }
    return g;
}

// The flag pole: a gold ball on top of a slim pole; 16 wide so the flag (8 to its left) meets
// the shaft, and 160 high (ten cells).
Grid FlagPole() {
    Grid g = Blank(16, 160);
    const char* ball[] = {"..kkkk..", ".kylYok.", "kylyYYok", "kyyYYook", "kYYYoooK", "kYoooOOk", ".kOOOOk.", "..kkkk.."};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (ball[y][x] != '.') Put(g, 4 + x, y, ball[y][x]);
    for (int y = 8; y < 160; ++y) {
        Put(g, 6, y, 'k');
        Put(g, 7, y, 'W');
        Put(g, 8, y, 'g');
        Put(g, 9, y, 'k');
    }
    return g;
}

// One firework burst, played once: a rising spark, the flash, rings of sparks drifting out and
// fading from white through gold and red. Eight patterns of 32 x 32.
Grid Fireworks() {
    const int n = 8, s = 32;
    Grid g = Blank(n * s, s);
    for (int f = 0; f < n; ++f) {
        int ox = f * s;
        if (f == 0) {
            for (int y = 20; y < 30; ++y) Put(g, ox + 16, y, y < 23 ? 'w' : y < 26 ? 'y' : 'o');
            continue;
        }
        if (f == 1) {
            for (int r = 0; r <= 4; ++r)
                for (int a = 0; a < 8; ++a)
                    Put(g, ox + 16 + static_cast<int>(std::lround(r * std::cos(a * kPi / 4))),
                        ox * 0 + 16 + static_cast<int>(std::lround(r * std::sin(a * kPi / 4))), r < 2 ? 'w' : 'l');
            continue;
        }
        double rad = 3.0 + (f - 1) * 2.0;
        const char* fade = "wlyYorRK";
        char c1 = fade[std::min(f - 2, 7)], c2 = fade[std::min(f - 1, 7)];
        for (int a = 0; a < 16; ++a) {
            double ang = a * kPi / 8 + (a % 2) * 0.1;
            double rr = rad * (a % 2 ? 0.8 : 1.0);
            int x = 16 + static_cast<int>(std::lround(rr * std::cos(ang)));
            int y = 16 + static_cast<int>(std::lround(rr * std::sin(ang) + (f - 2) * 0.6));  // sparks sink
            Put(g, ox + x, y, c1);
            // A short trail behind each spark.
            int tx = 16 + static_cast<int>(std::lround((rr - 2) * std::cos(ang)));
            int ty = 16 + static_cast<int>(std::lround((rr - 2) * std::sin(ang) + (f - 2) * 0.6));
            Put(g, ox + tx, ty, c2);
            if (f < 5) Put(g, ox + x + 1, y, c2);
        }
        if (f >= 3) {  // an inner ring in violet for a second colour
            for (int a = 0; a < 8; ++a) {
                double ang = a * kPi / 4 + 0.4;
                int x = 16 + static_cast<int>(std::lround(rad * 0.5 * std::cos(ang)));
                int y = 16 + static_cast<int>(std::lround(rad * 0.5 * std::sin(ang) + (f - 2) * 0.6));
                Put(g, ox + x, y, f < 6 ? 'u' : 'U');
            }
        }
    }
    return g;
}

// The probe pictures' sizes: the one place they are chosen. A probe's picture is its line, and
// the owner places it on its own edges: the side lines at (X, Y) and (X + Width, Y), the head and
// foot lines at (X, Y) and (X, Y + Height), the points one or two pixels outside.
// - Side lines are exactly as long as the owner is high. Standing on a floor, the line ends on
//   the last row above it and touches nothing; a hero that sank one or more pixels into the
//   floor on landing has both side lines in the floor with the foot line, which is what lifts
//   it out again pixel by pixel. Shorter lines would leave it buried, longer ones would make
//   every floor a wall.
// - Head and foot lines are 12 wide, 4 less than the owner, starting at its left edge. The
//   hero moves up to 2 pixels a frame and only stops once its right line reports a wall, so
//   it sinks a pixel or two into a wall on its right before the push-out lifts it back; with
//   lines as wide as itself, head and feet would then touch that wall too, and a hero running
//   into a pipe would bump its head and stand on the pipe's side instead of jumping over it.
// - "CheckLeftRight" 16: the small hero (16 x 16), also used while the big hero squats, and
//   walking items. "CheckLeftRight_big" 32: the big and fire hero of the first style (16 x 32).
//   "CheckLeftRight_26": the stockier big hero of the second style (16 x 26).
//   "CheckLeftRight_24" / "_14": the tortoise walking (24 high) and in its shell (14 high).
struct ProbeSize {
    const char* name;
    int width, height;
};
constexpr ProbeSize kProbes[] = {
    {"CheckPoint", 1, 1},          {"CheckUpDown", 12, 1},        {"CheckLeftRight", 1, 16},
    {"CheckLeftRight_big", 1, 32}, {"CheckLeftRight_26", 1, 26},  {"CheckLeftRight_24", 1, 24},
    {"CheckLeftRight_14", 1, 14},
};

// A probe: a solid red line or point, seen only when bounding boxes are shown.
Grid Probe(const std::string& name) {
    for (const ProbeSize& p : kProbes)
        if (name == p.name) return Grid(static_cast<size_t>(p.height), std::string(static_cast<size_t>(p.width), 'r'));
    throw std::runtime_error("no probe " + name);
}

// The invisible marker of one map cell: a dashed violet frame for the bounding-box view.
Grid ObstacleMark() {
    Grid g = Blank(16, 16);
    for (int i = 0; i < 16; ++i)
        if (i % 4 < 2) {
            Put(g, i, 0, 'u');
            Put(g, i, 15, 'u');
            Put(g, 0, i, 'u');
            Put(g, 15, i, 'u');
        }
    return g;
}

}  // namespace

Grid Scenery(const std::string& kind, const std::vector<std::string>& args) {
    if (kind == "sky") return Sky(ArgInt(args, 0, "width", 16, 1024), ArgInt(args, 1, "height", 16, 1024));
    if (kind == "coin2") return SpinningCoin("nBbcw");
    if (kind == "flag") return Flag();
    if (kind == "flag-pole") return FlagPole();
    if (kind == "fireworks") return Fireworks();
    if (kind == "probe") {
        if (args.size() != 1) throw std::runtime_error("scenery probe NAME");
        return Probe(args[0]);
    }
    if (kind == "obstacle") return ObstacleMark();
    throw std::runtime_error("unknown scenery " + kind);
}

}  // namespace zogkit::art
