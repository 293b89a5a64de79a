// MulDiv and the 256-band gradient fill, and the pre-rendered backgrounds.
#include <gtest/gtest.h>

#include "app/GradientFill.h"
#include "media/draw/Surface.h"
#include "support/HeadlessGame.h"

namespace {

// Each case is checked as a·b/c rounded to the nearest integer, with halves going away from zero:
// 2·320/256 = 2.5 gives 3 and −2.5 gives −3. A zero divisor gives −1 rather than a crash.
// (1<<30)·4 does not fit in an int, yet the expected result is 1<<29, so the product must be
// formed in a wider type before dividing.
TEST(MulDiv, RoundsHalvesAwayFromZero) {
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {1, 320, 256, 1},      // 1.25
        {2, 320, 256, 3},      // 2.5 rounds up
        {-2, 320, 256, -3},    // -2.5 rounds away from zero
        {255, -255, 255, -255},
        {128, 255, 255, 128},
        {3, 5, 2, 8},          // 7.5
        {7, 1, 0, -1},         // division by zero
        {0, 0, 5, 0},
        {1 << 30, 4, 8, 1 << 29},  // no overflow in the product
    };
    for (const Case& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

// The 200-row rectangle (rows 40..239) is cut into 256 bands, and band i covers rows
// 40+MulDiv(i,200,256) up to 40+MulDiv(i+1,200,256). Since 200/256 is less than one row per band,
// some bands span no rows, and the inner loop skips them. The green channel runs
// 192+MulDiv(i,−192,255), from 192 at band 0 to 0 at band 255. Pixels are compared with ColorMatch
// because the surface stores matched pixel values, not TColor.
TEST(Gradient, BandsCoverTheirMulDivSpansWithMulDivColours) {
    Surface s(320, 240);
    const TColor from = RGB(0, 192, 255), to = RGB(0, 0, 255);
    GradientFill(s, {0, 40, 320, 240}, from, to, GradientDirection::TopToBottom);
    for (int i = 0; i < 256; ++i) {
        int top = 40 + MulDiv(i, 200, 256), bottom = 40 + MulDiv(i + 1, 200, 256);
        TColor c = RGB(0, 192 + MulDiv(i, -192, 255), 255);
        for (int y = top; y < bottom; ++y) ASSERT_EQ(s.Pixel(100, y), s.ColorMatch(c)) << "band " << i << " y " << y;
    }
    EXPECT_EQ(s.Pixel(0, 39), 0);  // nothing above the rectangle
}

TEST(Gradient, LeftToRightAndPrefixesOfBands) {
    Surface s(320, 240);
    // The last two arguments pick bands 0 through 16 inclusive, so only the left part of the width
    // is painted and the rest stays 0.
    GradientFill(s, s.ClipRect(), RGB(0, 0, 255), RGB(0, 0, 0), GradientDirection::LeftToRight, 0, 16);
    EXPECT_EQ(s.Pixel(0, 0), s.ColorMatch(RGB(0, 0, 255)));
    // Band 16 ends at MulDiv(17, 320, 256) = 21; band 17 is not drawn.
    EXPECT_NE(s.Pixel(20, 10), 0);
    EXPECT_EQ(s.Pixel(21, 10), 0);
    // GradientBandColor uses the same MulDiv step per channel: at band 128 from white to blue, red
    // is 255+MulDiv(128,−255,255) = 255−128 = 127, and band 255 lands exactly on the end colour.
    EXPECT_EQ(GradientBandColor(RGB(0, 0, 255), RGB(0, 0, 0), 255), RGB(0, 0, 0));
    EXPECT_EQ(GradientBandColor(RGB(255, 255, 255), RGB(0, 0, 255), 128), RGB(127, 127, 255));
}

TEST(Gradient, PreRenderedBitmapsHoldTheirGradients) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    ASSERT_TRUE(f.Draw().PreGradFill0 && f.Draw().PreGradFill1 && f.Draw().PreGradFill2);
    EXPECT_EQ(f.Draw().PreGradFill0->Pixel(5, 39), f.Draw().PreGradFill0->ColorMatch(RGB(0, 192, 255)));
    EXPECT_EQ(f.Draw().PreGradFill0->Pixel(5, 239), f.Draw().PreGradFill0->ColorMatch(RGB(0, 0, 255)));
    EXPECT_EQ(f.Draw().PreGradFill1->Pixel(5, 0), f.Draw().PreGradFill1->ColorMatch(RGB(255, 255, 255)));
    EXPECT_EQ(f.Draw().PreGradFill1->Pixel(5, 239), f.Draw().PreGradFill1->ColorMatch(RGB(0, 0, 255)));
    EXPECT_EQ(f.Draw().PreGradFill2->Pixel(0, 100), f.Draw().PreGradFill2->ColorMatch(RGB(0, 0, 255)));
    EXPECT_EQ(f.Draw().PreGradFill2->Pixel(319, 100), 0);
}

// The checked points fit 127 − 126·cos(2πn/256): n=0 gives 1, n=64 gives 127 and n=128 gives 253.
// n=256 repeats n=0.
TEST(MakersLogo, AlphaPulsesBetween1And253Over256Frames) {
    EXPECT_EQ(TDrawKit::LogoAlpha(0), 1);     // cos(pi)
    EXPECT_EQ(TDrawKit::LogoAlpha(128), 253); // cos(0)
    EXPECT_EQ(TDrawKit::LogoAlpha(64), 127);
    EXPECT_EQ(TDrawKit::LogoAlpha(256), TDrawKit::LogoAlpha(0));
    for (int n = 0; n < 256; ++n) {
        EXPECT_GE(TDrawKit::LogoAlpha(n), 1);
        EXPECT_LE(TDrawKit::LogoAlpha(n), 253);
    }
}

}  // namespace
