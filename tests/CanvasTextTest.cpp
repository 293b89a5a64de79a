// Outlined canvas text: the glyph runs and the ring around them match the pixel rule (ink
// where a glyph covers, ring on every other pixel next to one, eight neighbours), placed
// anywhere, clipped at every edge of the surface.
#include <gtest/gtest.h>

#include "media/draw/Canvas.h"
#include "media/draw/Surface.h"
#include "media/draw/TextRasterizer.h"

namespace {

// A mask with holes, a diagonal and ink on all four edges: every way a ring can meet a
// glyph, itself and the mask's border.
constexpr int kW = 7, kH = 5;
constexpr const char* kGlyphs[kH] = {
    "#..#..#",
    ".#.....",
    "..#.###",
    ".....#.",
    "##..#.#",
};

class FixedText : public TextRasterizer {
public:
    FixedText() {
        std::vector<uint8_t> ink;
        for (const char* row : kGlyphs)
            for (int col = 0; col < kW; ++col) ink.push_back(row[col] == '#' ? 1 : 0);
        mask = TextMask::FromInk(kW, kH, std::move(ink));
    }
    const TextMask& Render(std::string_view, int, bool) override { return mask; }
    TextMask mask;
};

bool Inked(int col, int row) { return col >= 0 && row >= 0 && col < kW && row < kH && kGlyphs[row][col] == '#'; }

constexpr uint16_t kGround = 0x1111, kInk = 0xFFFF, kRing = 0x0000;

// What the pixel at (sx, sy) of the surface must hold with the text's corner at (x, y).
uint16_t Expected(int sx, int sy, int x, int y) {
    const int col = sx - x, row = sy - y;
    if (Inked(col, row)) return kInk;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Inked(col + dx, row + dy)) return kRing;
    return kGround;
}

TEST(CanvasText, OutlinedRunsMatchTheNeighbourRuleAtEveryPlacementAndClip) {
    FixedText text;
    const struct {
        int x, y;
    } places[] = {{5, 4}, {0, 0}, {-1, -1}, {-3, 2}, {2, -4}, {10, 7}, {12, 9}, {14, 11}, {-8, 0}, {20, 20}};
    for (const auto& place : places) {
        Surface surface(16, 12, &text);
        surface.Fill(kGround);
        Canvas canvas(surface, &text);
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.Font.Color = RGB(255, 255, 255);
        canvas.Font.Outline = true;
        canvas.Font.OutlineColor = RGB(0, 0, 0);
        canvas.TextOut(place.x, place.y, "any");
        for (int sy = 0; sy < surface.Height(); ++sy)
            for (int sx = 0; sx < surface.Width(); ++sx)
                ASSERT_EQ(surface.Pixel(sx, sy), Expected(sx, sy, place.x, place.y))
                    << "text at (" << place.x << "," << place.y << "), pixel (" << sx << "," << sy << ")";
    }
}

TEST(CanvasText, WithoutOutlineOnlyTheGlyphsAreDrawn) {
    FixedText text;
    Surface surface(16, 12, &text);
    surface.Fill(kGround);
    Canvas canvas(surface, &text);
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.Font.Color = RGB(255, 255, 255);
    canvas.TextOut(3, 2, "any");
    for (int sy = 0; sy < surface.Height(); ++sy)
        for (int sx = 0; sx < surface.Width(); ++sx)
            ASSERT_EQ(surface.Pixel(sx, sy), Inked(sx - 3, sy - 2) ? kInk : kGround) << sx << "," << sy;
}

TEST(CanvasText, AMaskWhoseInkDoesNotFitItsSizeIsEmpty) {
    const TextMask mask = TextMask::FromInk(4, 4, std::vector<uint8_t>(15, 1));
    EXPECT_EQ(mask.width, 0);
    EXPECT_TRUE(mask.inkRuns.empty());
    EXPECT_TRUE(mask.ringRuns.empty());
}

}  // namespace
