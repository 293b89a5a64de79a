// zogkit ending-picture OUT.bmp: paints the ending picture "zog.bmp" (320x240): the
// castle on its hill at sunset, seen across the lake, with the first stars out.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "media/formats/BmpWriter.h"
#include "media/draw/Surface.h"
#include "tools/Command.h"

namespace {

TColor Mix(TColor a, TColor b, double t) {
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    auto ch = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return RGB(ch(GetR(a), GetR(b)), ch(GetG(a), GetG(b)), ch(GetB(a), GetB(b)));
}

void Put(Surface& s, int x, int y, TColor c) { s.SetPixel(x, y, s.ColorMatch(c)); }

void Rect(Surface& s, int x0, int y0, int x1, int y1, TColor c) { s.FillRect({x0, y0, x1, y1}, s.ColorMatch(c)); }

// Small integer hash for stable star and ripple positions.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

void Paint(Surface& s) {
    const int W = 320, H = 240, horizon = 150;
    const TColor night = RGB(24, 20, 72), dusk = RGB(120, 56, 140), glow = RGB(255, 150, 80), sunCol = RGB(255, 226, 120);
    // Sky: night blue overhead through violet to a warm glow at the horizon.
    for (int y = 0; y < horizon; ++y) {
        double t = static_cast<double>(y) / horizon;
        TColor c = t < 0.55 ? Mix(night, dusk, t / 0.55) : Mix(dusk, glow, (t - 0.55) / 0.45);
        Rect(s, 0, y, W, y + 1, c);
    }
    // Stars in the upper sky, a few brighter ones with a cross.
    for (uint32_t i = 0; i < 70; ++i) {
        int x = static_cast<int>(Hash(i * 2 + 1) % W), y = static_cast<int>(Hash(i * 2 + 2) % 70);
        TColor c = Mix(RGB(200, 200, 255), RGB(255, 255, 255), (Hash(i + 99) % 100) / 100.0);
        Put(s, x, y, c);
        if (i % 9 == 0) {
            Put(s, x - 1, y, Mix(c, night, 0.5));
            Put(s, x + 1, y, Mix(c, night, 0.5));
            Put(s, x, y - 1, Mix(c, night, 0.5));
            Put(s, x, y + 1, Mix(c, night, 0.5));
        }
    }
    // The setting sun, half under the far hills, with a soft halo.
    const int sx = 214, sy = horizon - 6;
    for (int y = sy - 40; y < horizon; ++y)
        for (int x = sx - 40; x < sx + 40; ++x) {
            double d = std::hypot(x - sx, y - sy);
            if (d < 22)
                Put(s, x, y, Mix(sunCol, RGB(255, 255, 220), (22 - d) / 40));
            else if (d < 40)
                Put(s, x, y, Mix(FromPixel565(s.Pixel(x, y)), glow, (40 - d) / 30));
        }
    // Far hills: two rolling ridges in violet shades.
    for (int x = 0; x < W; ++x) {
        int far = horizon - 10 - static_cast<int>(8 * std::sin(x * 0.021) + 5 * std::sin(x * 0.057 + 1.3));
        Rect(s, x, far, x + 1, horizon, RGB(96, 60, 120));
        int near = horizon - 2 - static_cast<int>(5 * std::sin(x * 0.033 + 2.0));
        Rect(s, x, near, x + 1, horizon, RGB(70, 44, 96));
    }
    // The castle on its hill at the left, dark against the glow.
    const TColor stone = RGB(40, 28, 60), window = RGB(255, 200, 90);
    for (int x = 20; x < 150; ++x) {
        double u = (x - 85) / 65.0;
        int top = horizon - static_cast<int>(22 * (1 - u * u));
        Rect(s, x, top, x + 1, horizon, RGB(48, 40, 70));
    }
    Rect(s, 50, 92, 120, 128, stone);                  // the keep's wall
    for (int x = 50; x < 120; x += 8) Rect(s, x, 88, x + 5, 92, stone);  // battlements
    Rect(s, 40, 70, 58, 128, stone);                   // left tower
    Rect(s, 112, 70, 130, 128, stone);                 // right tower
    Rect(s, 74, 56, 96, 128, stone);                   // the great tower
    for (int i = 0; i < 12; ++i) {                     // pointed roofs
        Rect(s, 49 - i * 3 / 4, 58 + i, 49 + i * 3 / 4 + 1, 59 + i, stone);
        Rect(s, 121 - i * 3 / 4, 58 + i, 121 + i * 3 / 4 + 1, 59 + i, stone);
    }
    for (int i = 0; i < 16; ++i) Rect(s, 85 - i * 3 / 4, 40 + i, 85 + i * 3 / 4 + 1, 41 + i, stone);
    Rect(s, 85, 30, 86, 40, stone);                    // flag pole and pennant
    Rect(s, 86, 30, 94, 33, RGB(220, 60, 70));
    Rect(s, 86, 33, 90, 35, RGB(220, 60, 70));
    for (auto [x, y] : {std::pair{46, 80}, {118, 80}, {82, 66}, {84, 100}, {62, 104}, {102, 104}})
        Rect(s, x, y, x + 3, y + 5, window);          // lit windows
    Rect(s, 80, 114, 90, 128, RGB(20, 14, 30));        // the gate
    // The lake: the sky mirrored, darker, broken by ripples.
    for (int y = horizon; y < H; ++y) {
        int mirror = horizon - (y - horizon) - 1;
        for (int x = 0; x < W; ++x) {
            int wobble = static_cast<int>(2 * std::sin(y * 0.9 + x * 0.05));
            int mx = std::clamp(x + wobble, 0, W - 1);
            TColor c = mirror >= 0 ? FromPixel565(s.Pixel(mx, mirror)) : night;
            c = Mix(c, RGB(20, 24, 60), 0.35 + 0.4 * (y - horizon) / (H - horizon));
            Put(s, x, y, c);
        }
        // Glints on the sun's path.
        for (uint32_t k = 0; k < 6; ++k) {
            int gx = sx - 30 + static_cast<int>(Hash(y * 7 + k) % 60);
            if (Hash(y * 13 + k) % 3 == 0) Rect(s, gx, y, gx + 3 + static_cast<int>(k % 3), y + 1, Mix(sunCol, glow, 0.3));
        }
    }
    // The near shore with reeds, darkest of all.
    for (int x = 0; x < W; ++x) {
        int top = H - 14 - static_cast<int>(4 * std::sin(x * 0.045 + 0.7));
        Rect(s, x, top, x + 1, H, RGB(16, 12, 28));
        if (Hash(static_cast<uint32_t>(x) + 500) % 7 == 0) {
            int h = 6 + static_cast<int>(Hash(static_cast<uint32_t>(x) + 900) % 12);
            Rect(s, x, top - h, x + 1, top, RGB(22, 18, 36));
        }
    }
}

int Run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: zogkit ending-picture OUT.bmp\n");
        return 2;
    }
    Surface s(320, 240);
    Paint(s);
    if (!WriteBmp24(args[0], s)) {
        std::fprintf(stderr, "zogkit ending-picture: cannot write %s\n", args[0].c_str());
        return 1;
    }
    return 0;
}

zogkit::Registrar reg{{"ending-picture", "ending-picture OUT.bmp", "paints the ending picture zog.bmp", Run}};

}  // namespace
