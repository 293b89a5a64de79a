// Hand-assembled "zog.map" bytes for the map tests, written field by field from the file layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MapBytes {
    std::vector<uint8_t> b;

    MapBytes& U16(int v) {
        b.push_back(static_cast<uint8_t>(v & 0xFF));
        b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
        return *this;
    }
    MapBytes& I32(uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    MapBytes& Text(const std::string& s, size_t width) {
        for (size_t i = 0; i < width; ++i) b.push_back(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
        return *this;
    }
    MapBytes& Header(const std::string& notice, int count) { return Text(notice, 16).U16(count); }
    // A level record whose layer cells are cell(layer, column, row).
    template <class CellFn>
    MapBytes& Level(const std::string& name, int w, int h, CellFn cell) {
        Text(name, 32).Text("back1.mid", 32).Text("Blue", 32).I32(0xFF0000);
        U16(3).U16(8).U16(4).U16(8).U16(5).U16(8);
        for (int i = 0; i < 20; ++i) U16(i % 3);
        U16(w).U16(h);
        for (int layer = 0; layer < 3; ++layer)
            for (int c = 0; c < w; ++c)
                for (int r = 0; r < h; ++r) U16(cell(layer, c, r));
        return *this;
    }
    MapBytes& Level(const std::string& name, int w, int h) {
        return Level(name, w, h, [](int, int, int) { return 0; });
    }
    MapBytes& Mark(const std::string& m) { return Text(m, 16); }
    // The tile grid with attributes attr(column, row), then ten skin sets named "skin<n>"
    // whose row r holds (n + r) % 10.
    template <class AttrFn>
    MapBytes& Tiles(int tw, int th, AttrFn attr) {
        U16(tw).U16(th);
        for (int c = 0; c < tw; ++c)
            for (int r = 0; r < th; ++r) U16(attr(c, r));
        for (int s = 0; s < 10; ++s) {
            Text("skin" + std::to_string(s), 32);
            for (int r = 0; r < 20; ++r) U16((s + r) % 10);
        }
        return *this;
    }
    MapBytes& Tiles(int tw, int th) {
        return Tiles(tw, th, [](int c, int r) { return (c + r) % 2; });
    }
    MapBytes& Object(const std::string& name, int w, int h) {
        Text(name, 32).U16(w).U16(h);
        for (int i = 0; i < w * h; ++i) U16(i + 1);
        return *this;
    }
    // Everything after the maps: first mark, a 4 x 3 tile grid, second mark, objects, last mark.
    MapBytes& Tail(int objects = 1, const std::string& lastMark = "in its integrity") {
        Mark("Oh! OK in midway").Tiles(4, 3).Mark("Oh! OK in midway").U16(objects);
        for (int i = 0; i < objects; ++i) Object("obj" + std::to_string(i), 2, 1);
        return Mark(lastMark);
    }
};
