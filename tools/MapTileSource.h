// Where map-render takes a tile's picture from; MakeMapTileSource is the one place that chooses.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "media/draw/Color.h"

class Surface;
struct TResLists;
class TPictureCollectionItem;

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

// Each tile as the game draws it: pattern tile of the pack's "TileSet" (ImageList1), its colour
// key showing the sky colour behind it. Owns the lists it read.
class PackTileSource final : public MapTileSource {
public:
    PackTileSource(TColor sky, std::shared_ptr<const TResLists> lists, const TPictureCollectionItem& tiles)
        : sky_(sky), lists_(std::move(lists)), tiles_(tiles) {}
    void DrawTile(Surface& surface, int x, int y, int tile) override;

private:
    TColor sky_;
    std::shared_ptr<const TResLists> lists_;
    const TPictureCollectionItem& tiles_;  // inside *lists_
};

// The pictures map-render uses for a level whose sky colour is sky: the "TileSet" of the pack
// at packPath; when that pack cannot be read or has no "TileSet", why goes to *problem (when
// given) and the flat numbered tiles stand in. Switching the source happens here only.
std::unique_ptr<MapTileSource> MakeMapTileSource(TColor sky, const std::string& packPath,
                                                 std::string* problem = nullptr);

// Writes the decimal number with a 3 x 5 pixel digit font (4 pixels a digit), top-left at (x, y).
void DrawSmallNumber(Surface& surface, int x, int y, int number, uint16_t pixel);
int SmallNumberWidth(int number);
