// The front wave of the water scene as it stands while the sprites move: the scene owns
// it and fills it every frame; the swimming hero bobs on it.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

struct TWaterWave {
    // sin(2 pi a / 256): the waves' one table.
    static double Sine(uint8_t a) {
        static const std::array<double, 256> table = [] {
            std::array<double, 256> t{};
            for (int k = 0; k < 256; ++k) t[static_cast<size_t>(k)] = std::sin(2.0 * std::numbers::pi * k / 256.0);
            return t;
        }();
        return table[a];
    }
    // The wave's top in surface pixels at x: the wave is drawn as strips 2 pixels wide,
    // and its phase steps by 2 from one strip to the next.
    int TopAt(int x) const {
        const int strip = x < 0 ? 0 : x / 2;
        const auto a = static_cast<uint8_t>(Phase + 2 * strip);
        return static_cast<int>(std::lround(Sine(a) * Amplitude)) + BaseLine + SurfaceHeight / 8;
    }

    uint8_t Phase = 0;        // at the first strip (x 0), 256 steps a turn
    int Amplitude = 0;        // pixels
    int BaseLine = 0;         // y0 of the scene, pixels
    int SurfaceHeight = 240;  // pixels
};
