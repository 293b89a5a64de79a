// Where map-render takes a tile's picture from; MakeMapTileSource is the one place that chooses.
#pragma once

#include <cstdint>
#include <memory>

#include "media/Color.h"

class Surface;

class MapTileSource {
public:
    virtual ~MapTileSource() = default;
    // Draws pattern tile (a tile index of the tile set) with its top-left corner at (x, y).
    virtual void DrawTile(Surface& surface, int x, int y, int tile) = 0;
};

// Each tile a flat colour of its own with its number; tile 0 (the empty tile) in the sky colour.
class FlatTileSource final : public MapTileSource {
public:
    explicit FlatTileSource(TColor sky) : sky_(sky) {}
    void DrawTile(Surface& surface, int x, int y, int tile) override;

private:
    TColor sky_;
};

// The pictures map-render uses for a level whose sky colour is sky. Until the resource pack's
// "TileSet" can be read here, the flat tiles stand in; switching to the pack happens here only.
std::unique_ptr<MapTileSource> MakeMapTileSource(TColor sky);

// Writes the decimal number with a 3 x 5 pixel digit font (4 pixels a digit), top-left at (x, y).
void DrawSmallNumber(Surface& surface, int x, int y, int number, uint16_t pixel);
int SmallNumberWidth(int number);
