// Tile pictures for map-render: the pack's "TileSet", or flat numbered tiles when no pack is at hand.
#include "tools/MapTileSource.h"

#include <cmath>
#include <string>

#include "data/ResPack.h"
#include "media/draw/Surface.h"
#include "tools/PackFiles.h"

namespace {

// 3 x 5 digits, one row per byte (bit 2 = left column).
constexpr uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// A colour per tile number that neighbouring numbers do not share: the golden-ratio hue walk.
TColor TileColour(int tile) {
    // The hue is the fractional part of tile times 0.618..., so consecutive numbers land far apart
    // on the colour wheel; tile 1 gives h 0.618, sector i 3 and f about 0.708.
    double h = std::fmod(static_cast<double>(tile) * 0.6180339887, 1.0);
    // Value alternates in runs of seven: tiles 0..6 use 0.55, tiles 7..13 use 0.85, and so on.
    double s = 0.55, v = 0.55 + 0.3 * ((tile / 7) % 2);
    int i = static_cast<int>(h * 6) % 6;
    double f = h * 6 - static_cast<int>(h * 6);
    double p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    double r = 0, g = 0, b = 0;
    // Standard HSV-to-RGB conversion by sector i of six, with p, q and t as the falling and rising
    // channels.
    switch (i) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
    }
    return RGB(static_cast<int>(r * 255), static_cast<int>(g * 255), static_cast<int>(b * 255));
}

}  // namespace

// Each digit is 3 pixels plus a 1-pixel gap and the last gap is not counted, so 123 is 11 pixels
// wide.
int SmallNumberWidth(int number) { return static_cast<int>(std::to_string(number).size()) * 4 - 1; }

// A character that is not a digit, such as a minus sign, draws nothing but still takes 4 pixels.
void DrawSmallNumber(Surface& surface, int x, int y, int number, uint16_t pixel) {
    for (char ch : std::to_string(number)) {
        if (ch >= '0' && ch <= '9')
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (kDigits[ch - '0'][row] & (4 >> col)) surface.SetPixel(x + col, y + row, pixel);
        x += 4;
    }
}

void FlatTileSource::DrawTile(Surface& surface, int x, int y, int tile) {
    // The empty tile gets only the sky colour, with no edge or number.
    if (tile == 0) {
        surface.FillRect({x, y, x + 16, y + 16}, ToPixel565(sky_));
        return;
    }
    TColor c = TileColour(tile);
    surface.FillRect({x, y, x + 16, y + 16}, ToPixel565(c));
    // A darker edge keeps neighbouring tiles of one kind apart.
    uint16_t edge = ToPixel565(RGB(GetR(c) * 3 / 4, GetG(c) * 3 / 4, GetB(c) * 3 / 4));
    for (int i = 0; i < 16; ++i) {
        surface.SetPixel(x + 15, y + i, edge);
        surface.SetPixel(x + i, y + 15, edge);
    }
    // Weighted brightness from 0 to 2550; a grey of 140 on each channel gives 1400, above 1000, so
    // its digits are black.
    int light = GetR(c) * 3 + GetG(c) * 6 + GetB(c);
    uint16_t ink = light > 1000 ? ToPixel565(clBlack) : ToPixel565(clWhite);
    int w = SmallNumberWidth(tile);
    // Centred horizontally: tile 12 is 7 wide and starts 4 pixels in; y + 10 puts the five digit
    // rows at 10..14, just above the edge row.
    DrawSmallNumber(surface, x + (16 - w) / 2, y + 10, tile, ink);
}

void PackTileSource::DrawTile(Surface& surface, int x, int y, int tile) {
    // The sky goes down first so the colour-keyed parts of the pattern show it.
    surface.FillRect({x, y, x + 16, y + 16}, ToPixel565(sky_));
    // A number beyond the picture has no pattern: the sky shows, as in the game.
    if (tile >= 0 && tile < tiles_.PatternCount()) tiles_.Draw(surface, x, y, tile);
}

std::unique_ptr<MapTileSource> MakeMapTileSource(TColor sky, const std::string& packPath, std::string* problem) {
    // Records why when problem is given and returns the numbered tiles; each failure below goes
    // through it.
    auto flat = [&](const std::string& why) -> std::unique_ptr<MapTileSource> {
        if (problem) *problem = why;
        return std::make_unique<FlatTileSource>(sky);
    };
    std::vector<uint8_t> bytes;
    try {
        bytes = zogkit::ReadWholeFile(packPath);
    } catch (const std::exception& e) {
        return flat(e.what());
    }
    // The lists are shared with PackTileSource because the TileSet item it keeps by reference
    // lives inside them.
    auto lists = std::shared_ptr<TResLists>(CreateResLists());
    PackReadResult read = ReadResPack(*lists, bytes);
    if (read.failed) return flat(packPath + ": " + read.error);
    const TDXImageListEX& list1 = lists->ImageList1;
    try {
        const TPictureCollectionItem& tiles = list1.Find("TileSet");
        if (tiles.Width() != 16 || tiles.Height() != 16 || !tiles.HasDrawable())
            return flat(packPath + ": \"TileSet\" is not a picture of 16 x 16 tiles");
        return std::make_unique<PackTileSource>(sky, lists, tiles);
    } catch (const std::exception&) {
        return flat(packPath + ": no \"TileSet\" in ImageList1");
    }
}
