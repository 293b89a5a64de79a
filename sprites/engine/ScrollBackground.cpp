// Tile layers: the scroll rule, the tile test against solid cells and tiled drawing.
#include "sprites/engine/ScrollBackground.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/PictureCollectionItem.h"
#include "data/TileSet.h"
#include "media/draw/Surface.h"
#include "sprites/engine/SpriteEngine.h"

namespace {

// The comparisons are strict, so rectangles that share only an edge do not overlap.
bool Overlap(const TRect& a, const TRect& b) {
    return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) &&
           std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

TRect Shift(const TRect& r, int dx, int dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }

// The result is never negative: Wrap(-1, 10) is 9, where -1 % 10 alone is -1.
int Wrap(int v, int n) {
    int m = v % n;
    return m < 0 ? m + n : m;
}

}  // namespace

TScrollBackground::TScrollBackground(TSprite* AParent) : TSprite(AParent) {
    CollideEnabled = false;
    SetZ(-1);
    HeroTile = -99;
    SetFieldBounds(false);  // the bounds follow the map and the tile size, not Width/Height
}

void TScrollBackground::SetMapSize(int w, int h) {
    // A non-positive side empties both dimensions, so a 0-by-5 request makes a 0-by-0 map.
    if (w <= 0 || h <= 0) w = h = 0;
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    Cells.assign(n, 0);
    // Every cell starts as tile 0 and solid, until SetSolid clears it.
    SolidMap.assign(n, 1);
    MapWidth = w;
    MapHeight = h;
}

int32_t TScrollBackground::GetCell(int col, int row) const {
    if (col < 0 || row < 0 || col >= MapWidth || row >= MapHeight) return -1;
    return Cells[static_cast<size_t>(row) * MapWidth + col];
}

void TScrollBackground::SetCell(int col, int row, int32_t value) {
    if (col < 0 || row < 0 || col >= MapWidth || row >= MapHeight) return;
    Cells[static_cast<size_t>(row) * MapWidth + col] = value;
}

bool TScrollBackground::GetSolid(int col, int row) const {
    if (col < 0 || row < 0 || col >= MapWidth || row >= MapHeight) return false;
    return SolidMap[static_cast<size_t>(row) * MapWidth + col] != 0;
}

void TScrollBackground::SetSolid(int col, int row, bool value) {
    if (col < 0 || row < 0 || col >= MapWidth || row >= MapHeight) return;
    SolidMap[static_cast<size_t>(row) * MapWidth + col] = value ? 1 : 0;
}

int TScrollBackground::TileWidth() const { return TileImage ? TileImage->Width() : 0; }
int TScrollBackground::TileHeight() const { return TileImage ? TileImage->Height() : 0; }

void TScrollBackground::DoCollide(TSprite*, bool&) {}

void TScrollBackground::DoMove(int) {
    const TRect b = GetBounds();
    // The text shows the bounds before this frame's scroll is applied.
    PositionText = "(" + std::to_string(b.Left) + "," + std::to_string(b.Top) + ")";
    // The layer never moves right of or below position 0.
    const double dx = HalfSpeed ? ScrollDX / 2 : ScrollDX;
    // A step is taken only when it leaves the position below 0; otherwise the position stays put,
    // so X -3 with ScrollDX -5, which would reach 2, stays at -3.
    if (X - dx < 0) X -= dx;
    const double dy = HalfSpeed ? ScrollDY / 2 : ScrollDY;
    if (Y - dy < 0) Y -= dy;
    Collide();
}

TRect TScrollBackground::GetBounds() {
    // A tiled layer repeats without end, so it claims the whole surface; without an engine its
    // bounds are empty.
    if (Tiled) return Engine() ? Engine()->SurfaceRect : TRect{};
    if (TileImage == nullptr) return {};
    return Bounds(TruncPixel(WorldX()), TruncPixel(WorldY()),
                  TileWidth() * MapWidth, TileHeight() * MapHeight);
}

bool TScrollBackground::HitTest(TSprite* Other) {
    // Without a tile image or a map, everything the layer is asked about counts as a hit.
    if (TileImage == nullptr || MapWidth <= 0 || MapHeight <= 0) return true;
    const int w = TileWidth();
    const int h = TileHeight();
    if (w <= 0 || h <= 0) return true;
    const int ox = TruncPixel(WorldX());
    const int oy = TruncPixel(WorldY());
    const TRect bounds = Other->GetBounds();
    const TRect other = Shift(bounds, -ox, -oy);  // map pixels
    // Cells are scanned only over the part of the other's bounds that lies inside the layer, but
    // each solid cell is tested against the full bounds.
    const TRect r = Shift(Intersect(bounds, GetBounds()), -ox, -oy);
    // Adding h - 1 before the truncating division rounds the first row down for negative tops:
    // with h 16, a top of -5 gives (-5 - 15) / 16 = -1. The Overlap test drops any extra rows this
    // admits.
    for (int row = (r.Top - h + 1) / h; row <= r.Bottom / h; ++row) {
        for (int col = (r.Left - w + 1) / w; col <= r.Right / w; ++col) {
            // Only a tiled layer repeats: a cell past the edge of a plain map is nothing, not
            // the cell on the opposite edge (a sprite hanging below the level would otherwise
            // stand on the top row's tiles).
            if (!Tiled && (col < 0 || row < 0 || col >= MapWidth || row >= MapHeight)) continue;
            const int c = Tiled ? Wrap(col, MapWidth) : col;
            const int rr = Tiled ? Wrap(row, MapHeight) : row;
            // SolidMap is read at the wrapped cell, while the overlap test below uses the
            // unwrapped col and row, where the repeated tile actually lies.
            if (SolidMap[static_cast<size_t>(rr) * MapWidth + c] == 0) continue;
            if (!Overlap(Bounds(col * w, row * h, w, h), other)) continue;
            const int32_t tile = GetCell(c, rr);
            // The scan runs top to bottom and left to right, and the first solid overlapping cell
            // decides both the result and the tile reported.
            switch (Other->TileRole) {
                case TTileRole::Hero:
                    HeroTile = tile;
                    HeroCol = c;
                    HeroRow = rr;
                    break;
                case TTileRole::Probe:
                    Other->SetTile(tile);
                    break;
                case TTileRole::Walker:
                    EnemyTile = tile;
                    EnemyCol = c;
                    EnemyRow = rr;
                    break;
                case TTileRole::Shot:
                    Other->SetTileCell(tile, c, rr);
                    break;
                case TTileRole::None:
                    break;
            }
            return true;
        }
    }
    // On a miss a probe is told -99, and HeroTile is reset whatever the other sprite's role.
    if (Other->TileRole == TTileRole::Probe) Other->SetTile(-99);
    HeroTile = -99;
    return false;
}

int32_t TScrollBackground::DrawnTile(int32_t t) const {
    if (AnimateTiles) {
        const int a = AnimCounter;
        // On odd values of AnimCounter each of these two tiles is swapped for its partner; each
        // range below steps through its tiles with AnimCounter, so AnimCounter 7 turns any tile of
        // a five-tile range into the range's first tile plus 2.
        if ((t == 2102 || t == 2107) && (a % 2) != 0)
            t = t == 2102 ? 2106 : 2108;
        else if (t >= 2412 && t <= 2416)
            t = 2412 + a % 5;
        else if (t >= 2442 && t <= 2446)
            t = 2442 + a % 5;
        else if (t >= 2472 && t <= 2475)
            t = 2472 + a % 4;
        else if (t >= 2349 && t <= 2352)
            t = 2349 + a % 4;
        else if (t >= 2379 && t <= 2382)
            t = 2379 + a % 4;
    }
    if (TileSet != nullptr && TileSet->TileList && TileSet->TileList->IsSkinTile(t)) t = TileSet->SkinTile(t);
    return t;
}

void TScrollBackground::DoDraw() {
    // AnimCounter advances on every fourth frame and wraps from 20 back to 0; this happens before
    // the checks below, so it advances even when nothing is drawn.
    if (FrameCounter != nullptr && *FrameCounter % 4 == 0) {
        if (++AnimCounter > 20) AnimCounter = 0;
    }
    if (TileImage == nullptr || MapWidth <= 0 || MapHeight <= 0) return;
    TSpriteEngine* e = Engine();
    if (e == nullptr || e->Surface == nullptr) return;
    ::Surface& dest = *e->Surface;
    const int w = TileWidth();
    const int h = TileHeight();
    if (w <= 0 || h <= 0) return;
    const int px = TruncPixel(WorldX());
    const int py = TruncPixel(WorldY());
    // With px -37 and w 16, column 2 is drawn from x -5; the +1 on cols and rows below covers the
    // partly visible tile at the far edge.
    const int col0 = -px / w, ox = px % w;  // first column and its pixel column
    const int row0 = -py / h, oy = py % h;
    const int cols = dest.Width() / w + 1;
    const int rows = dest.Height() / h + 1;
    if (Tiled) {
        // The tiled loops run from -1 to rows and cols inclusive, a margin on each side, and draw
        // the raw cell value without DrawnTile.
        for (int r = -1; r <= rows; ++r)
            for (int c = -1; c <= cols; ++c) {
                const int32_t t = Cells[static_cast<size_t>(Wrap(row0 + r, MapHeight)) * MapWidth +
                                        Wrap(col0 + c, MapWidth)];
                if (t < 0) continue;
                TileImage->Draw(dest, ox + c * w, oy + r * h, t);
            }
        return;
    }
    for (int r = 0; r <= rows; ++r) {
        const int row = row0 + r;
        // A plain map draws nothing outside its cells, and cells holding a negative value are left
        // blank.
        if (row < 0 || row >= MapHeight) continue;
        for (int c = 0; c <= cols; ++c) {
            const int col = col0 + c;
            if (col < 0 || col >= MapWidth) continue;
            const int32_t t = Cells[static_cast<size_t>(row) * MapWidth + col];
            if (t < 0) continue;
            TileImage->Draw(dest, ox + c * w, oy + r * h, DrawnTile(t));
        }
    }
}
