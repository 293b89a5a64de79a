// Outlined canvas text: the glyph runs and the ring around them match the pixel rule (ink
// where a glyph covers, ring on every other pixel next to one, eight neighbours), placed
// anywhere, clipped at every edge of the surface.
#include <gtest/gtest.h>

#include <string>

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

// The mask cache behind every text rasterizer: a text is told apart by its size and weight,
// a text looked up again stays, and the least recently used one goes once the cache is full.
TEST(TextMaskCache, KeepsTheRecentTextsAndDropsTheLeastRecentlyUsed) {
    TextMaskCache cache;
    auto maskOfWidth = [](int w) { return TextMask::FromInk(w, 1, std::vector<uint8_t>(static_cast<size_t>(w), 1)); };
    EXPECT_EQ(cache.Put("Score", 8, true, maskOfWidth(3)).width, 3);
    EXPECT_EQ(cache.Find("Score", 8, false), nullptr);
    EXPECT_EQ(cache.Find("Score", 10, true), nullptr);
    ASSERT_NE(cache.Find("Score", 8, true), nullptr);
    EXPECT_EQ(cache.Find("Score", 8, true)->width, 3);
    cache.Put("Time", 8, true, maskOfWidth(4));
    // Fill up; "Score" is looked up on the way, so "Time" is the oldest when the cache spills.
    for (size_t i = 2; i < TextMaskCache::kSize; ++i) {
        cache.Put(std::to_string(i), 8, true, maskOfWidth(1));
        if (i == 100) {
            ASSERT_NE(cache.Find("Score", 8, true), nullptr);
        }
    }
    EXPECT_EQ(cache.Size(), TextMaskCache::kSize);
    cache.Put("Life", 8, true, maskOfWidth(5));
    EXPECT_EQ(cache.Size(), TextMaskCache::kSize);
    EXPECT_EQ(cache.Find("Time", 8, true), nullptr);
    EXPECT_NE(cache.Find("Score", 8, true), nullptr);
    EXPECT_NE(cache.Find("Life", 8, true), nullptr);
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
}
