// The windowed backend's canvas text: several rasterizers live side by side (the game's
// and a splash window's), and closing one leaves the others drawing.
#include <gtest/gtest.h>

#include <algorithm>

#include "media/sdl/TtfTextRasterizer.h"

namespace {

int InkOf(const TextMask& mask) { return static_cast<int>(std::count(mask.ink.begin(), mask.ink.end(), 1)); }

TEST(TtfText, ClosingASecondRasterizerLeavesTheFirstDrawing) {
    TtfTextRasterizer game;
    if (!game.Ready()) GTEST_SKIP() << game.Problem();
    const int before = InkOf(game.Render("Tavio 42", 12, false));
    ASSERT_GT(before, 0);
    {
        TtfTextRasterizer splash;
        ASSERT_TRUE(splash.Ready()) << splash.Problem();
        EXPECT_GT(InkOf(splash.Render("45%", 8, false)), 0);
    }
    // A text the first rasterizer has not drawn yet: no cached mask can hide a closed library.
    EXPECT_GT(InkOf(game.Render("Story 7", 12, true)), 0);
    EXPECT_GT(InkOf(game.Render("关卡", 12, false)), 0);
}

}  // namespace
