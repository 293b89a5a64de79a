// The image drawing operations on the RGB565 surface: clipping, sampling, colour key and
// the blend formulas.
#include <gtest/gtest.h>

#include "data/PictureCollectionItem.h"
#include "media/draw/ImageDraw.h"
#include "media/draw/Surface.h"
#include "tests/PackFixtures.h"

using namespace packtest;

namespace {

// Magenta colour key; Gradient16 puts it only at pixel (0, 0), so every check that uses Src avoids
// that pixel or expects it skipped.
constexpr TColor kKey = RGB(255, 0, 255);

// A 16 x 16 pattern whose pixel (x, y) has red = 8x, green = 4y (exact in RGB565 for the
// values used), with the colour key in its top-left pixel.
TPictureCollectionItem Gradient16() {
    // Pixels are pushed row by row, y outer and x inner, so entry y * 16 + x holds pixel (x, y).
    std::vector<TColor> px;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) px.push_back(x == 0 && y == 0 ? kKey : RGB(8 * x, 4 * y, 64));
    TPictureCollectionItem item;
    item.SetPicture(Picture(16, 16, px));
    // Transparent is never set here, yet the first test expects the key to be skipped, so these
    // tests rely on it being on by default.
    item.TransparentColor = kKey;
    return item;
}

uint16_t P(const Surface& s, int x, int y) { return s.Pixel(x, y); }
// The expected RGB565 value of gradient pixel (x, y), built the same way as Gradient16 builds it.
uint16_t Src(int x, int y) { return ToPixel565(RGB(8 * x, 4 * y, 64)); }

TEST(Draw, PlainDrawCopiesThePatternAndSkipsTheKey) {
    Surface s(32, 32);
    s.Fill(0x1234);
    auto item = Gradient16();
    // Pattern 0 is drawn at (4, 5), so surface (19, 20) shows source (15, 15) and (20, 20) lies
    // just past the pattern.
    item.Draw(s, 4, 5, 0);
    EXPECT_EQ(P(s, 4, 5), 0x1234);  // the key pixel is not drawn
    EXPECT_EQ(P(s, 5, 5), Src(1, 0));
    EXPECT_EQ(P(s, 19, 20), Src(15, 15));
    EXPECT_EQ(P(s, 20, 20), 0x1234);
    item.Transparent = false;
    item.Draw(s, 4, 5, 0);
    EXPECT_EQ(P(s, 4, 5), ToPixel565(kKey));
}

TEST(Draw, ClippingKeepsTheVisiblePartInPlace) {
    Surface s(20, 10);
    auto item = Gradient16();
    // At x = -8, surface column x shows source column x + 8; column 8 would need source column 16,
    // which does not exist, so it keeps the surface's initial 0.
    item.Draw(s, -8, 0, 0);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(P(s, x, 3), Src(x + 8, 3)) << x;
    EXPECT_EQ(P(s, 8, 3), 0);
    Surface t(20, 10);
    // At y = -12, surface row 0 shows source row 12 and row 3 shows row 15; row 4 stays 0.
    item.Draw(t, 10, -12, 0);  // only the bottom 4 rows, at the top
    EXPECT_EQ(P(t, 10, 0), Src(0, 12));
    EXPECT_EQ(P(t, 15, 3), Src(5, 15));
    EXPECT_EQ(P(t, 15, 4), 0);
    Surface u(20, 10);
    // A 32 x 32 rect from a 16 x 16 pattern doubles it; surface column 0 is rect column 16, which
    // is source column 8, and surface row 2 is source row 1.
    item.StretchDraw(u, {-16, 0, 16, 32}, 0);  // 2x, left half clipped: source from column 8
    EXPECT_EQ(P(u, 0, 2), Src(8, 1));
    EXPECT_EQ(P(u, 1, 2), Src(8, 1));
    EXPECT_EQ(P(u, 2, 2), Src(9, 1));
}

TEST(Draw, NothingIsDrawnForBadPatternsRectsOrAlpha) {
    auto item = Gradient16();
    // 16 / 8 gives a 2 x 2 grid, so valid indices are 0 to 3.
    item.PatternWidth = item.PatternHeight = 8;  // 4 patterns
    struct Case {
        const char* name;
        std::function<void(Surface&)> draw;
    } cases[] = {
        {"index = PatternCount", [&](Surface& s) { item.Draw(s, 0, 0, 4); }},
        {"negative index", [&](Surface& s) { item.Draw(s, 0, 0, -1); }},
        {"right below left", [&](Surface& s) { item.StretchDraw(s, {10, 0, 5, 8}, 0); }},
        {"bottom below top", [&](Surface& s) { item.DrawAlpha(s, {0, 8, 8, 0}, 0, 128); }},
        {"alpha 0 add", [&](Surface& s) { item.DrawAdd(s, {0, 0, 8, 8}, 1, 0); }},
        {"negative alpha", [&](Surface& s) { item.DrawAlpha(s, {0, 0, 8, 8}, 1, -5); }},
        {"off the surface", [&](Surface& s) { item.Draw(s, 40, 40, 1); }},
        {"surface not ready", [&](Surface& s) { s.SetCanDraw(false); item.Draw(s, 0, 0, 1); s.SetCanDraw(true); }},
    };
    // Each case gets a fresh surface filled with 0x0842, and any changed pixel fails it.
    for (const Case& c : cases) {
        Surface s(32, 32);
        s.Fill(0x0842);
        c.draw(s);
        for (int i = 0; i < 32 * 32; ++i) ASSERT_EQ(s.Pixels()[i], 0x0842) << c.name;
    }
    // An item with no picture draws nothing, so the zeroed surface stays 0.
    TPictureCollectionItem empty;
    Surface s(8, 8);
    empty.Draw(s, 0, 0, 0);
    EXPECT_EQ(P(s, 0, 0), 0);
}

TEST(Draw, PatternsComeFromTheirCell) {
    auto item = Gradient16();
    item.PatternWidth = item.PatternHeight = 8;
    Surface s(8, 8);
    // Index 3 is the cell whose top-left pixel is source (8, 8).
    item.Draw(s, 0, 0, 3);  // bottom-right cell
    EXPECT_EQ(P(s, 0, 0), Src(8, 8));
    EXPECT_EQ(P(s, 7, 7), Src(15, 15));
}

TEST(Draw, DoubleSizeRepeatsEveryPixelTwice) {
    auto item = Gradient16();
    Surface s(40, 40);
    // The doubled size turns the key pixel into a 2 x 2 block, and the loop below skips that
    // block.
    item.DrawAlpha(s, {4, 4, 36, 36}, 0, 255);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (x < 2 && y < 2) continue;  // the key pixel, skipped
            ASSERT_EQ(P(s, 4 + x, 4 + y), Src(x / 2, y / 2)) << x << "," << y;
        }
}

TEST(Draw, FullAlphaDrawsLikeStretchDraw) {
    auto item = Gradient16();
    const TRect rects[] = {{3, 2, 30, 21}, {-5, -7, 12, 40}, {0, 0, 7, 5}};
    for (const TRect& r : rects) {
        Surface a(32, 32), b(32, 32);
        a.Fill(0x4208);
        b.Fill(0x4208);
        item.DrawAlpha(a, r, 0, 255);
        item.StretchDraw(b, r, 0);
        EXPECT_TRUE(std::equal(a.Pixels(), a.Pixels() + 32 * 32, b.Pixels()));
        Surface c(32, 32);
        c.Fill(0x4208);
        // An alpha above 255 must give exactly the pixels of alpha 255.
        item.DrawAlpha(c, r, 0, 1000);  // above 255: full strength
        EXPECT_TRUE(std::equal(a.Pixels(), a.Pixels() + 32 * 32, c.Pixels()));
    }
}

TEST(Draw, AdditiveAndAlphaBlendPerChannel) {
    TPictureCollectionItem white;
    white.SetPicture(Solid(4, 4, clWhite));
    white.Transparent = false;
    TPictureCollectionItem half;
    // RGB565 packs these as 16 << 11 | 32 << 5 | 16 = 0x8410.
    half.SetPicture(Solid(4, 4, RGB(128, 128, 128)));  // 565: 16, 32, 16
    half.Transparent = false;
    struct Case {
        const char* name;
        const TPictureCollectionItem* item;
        bool add;
        int alpha;
        uint16_t dest, expected;
    } cases[] = {
        {"white added to anything", &white, true, 255, 0x1234, 0xFFFF},
        {"white added weakly still saturates", &white, true, 200, 0xF7DE, 0xFFFF},
        {"half added", &half, true, 255, 0x0000, 0x8410},
        {"half added at alpha 128", &half, true, 128, 0x0000, static_cast<uint16_t>((8 << 11) | (16 << 5) | 8)},
        {"add onto grey saturates per channel", &half, true, 255, static_cast<uint16_t>((20 << 11) | (10 << 5) | 3),
         static_cast<uint16_t>((31 << 11) | (42 << 5) | 19)},
        {"alpha 255 replaces", &half, false, 255, 0xFFFF, 0x8410},
        {"alpha 128 over black", &white, false, 128, 0x0000, static_cast<uint16_t>((16 << 11) | (32 << 5) | 16)},
        {"alpha 64 of black over white", &half, false, 1, 0xFFFF, 0xFFFF},
    };
    // Each item is 4 x 4 and is drawn into a 4 x 4 rect, so the centre pixel maps 1:1 and no
    // scaling is involved.
    for (const Case& c : cases) {
        Surface s(4, 4);
        s.Fill(c.dest);
        if (c.add) c.item->DrawAdd(s, {0, 0, 4, 4}, 0, c.alpha);
        else c.item->DrawAlpha(s, {0, 0, 4, 4}, 0, c.alpha);
        EXPECT_EQ(P(s, 2, 2), c.expected) << c.name << " got " << std::hex << P(s, 2, 2);
    }
}

TEST(Draw, HalvingSamplesEveryOtherPixel) {
    auto item = Gradient16();
    Surface s(8, 8);
    // Squeezing 16 x 16 into 8 x 8 makes destination (x, y) read source (2x, 2y): (7, 3) reads
    // (14, 6).
    item.DrawAdd(s, {0, 0, 8, 8}, 0, 255);
    EXPECT_EQ(P(s, 1, 1), Src(2, 2));
    EXPECT_EQ(P(s, 7, 3), Src(14, 6));
}

TEST(Draw, SurfaceFillsAndPixels) {
    Surface s(10, 10);
    s.Fill(7);
    // The rect is clipped to x 0..2 and y 8..9; its right edge, x = 3, is exclusive.
    s.FillRect({-5, 8, 3, 20}, 9);
    EXPECT_EQ(P(s, 0, 9), 9);
    EXPECT_EQ(P(s, 3, 9), 7);
    // Reads outside the surface return 0 rather than failing.
    EXPECT_EQ(P(s, -1, 0), 0);
    EXPECT_EQ(P(s, 10, 0), 0);
    EXPECT_EQ(s.ColorMatch(RGB(255, 255, 255)), 0xFFFF);
    // Blue takes the low five bits.
    EXPECT_EQ(s.ColorMatch(RGB(0, 0, 255)), 0x001F);
}

}  // namespace

namespace {

TEST(Draw, CanvasDrawsAWholeBitmapClipped) {
    Surface bitmap(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) bitmap.SetPixel(x, y, static_cast<uint16_t>(100 + 10 * y + x));
    Surface s(6, 6);
    // The bitmap's left column falls off the surface, so surface (0, 4) shows bitmap (1, 0) = 101
    // and (2, 5) shows (3, 1) = 113; (3, 5) lies past the bitmap's width and row 3 lies above it,
    // so both stay 0.
    s.GetCanvas().Draw(-1, 4, bitmap);
    EXPECT_EQ(s.Pixel(0, 4), 101);
    EXPECT_EQ(s.Pixel(2, 5), 113);
    EXPECT_EQ(s.Pixel(3, 5), 0);
    EXPECT_EQ(s.Pixel(0, 3), 0);
}

}  // namespace
