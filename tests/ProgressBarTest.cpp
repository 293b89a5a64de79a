// The progress bar's styles and drawing steps, and the splash bar's colours and limits.
#include <gtest/gtest.h>

#include "data/DXProgressbar.h"
#include "data/SplashBar.h"
#include "media/draw/Surface.h"
#include "media/draw/TextRasterizer.h"
#include "media/headless/HeadlessSplashWindow.h"

namespace {

// Records what the canvas asked to write; each character inks one pixel.
class RecordingText : public TextRasterizer {
public:
    // Records each text and its point size, then returns a one-row mask with one inked pixel per
    // byte, so "70%" inks three pixels in a row.
    const TextMask& Render(std::string_view utf8, int pointSize, bool bold) override {
        texts.emplace_back(utf8);
        sizes.push_back(pointSize);
        mask = TextMask::FromInk(static_cast<int>(utf8.size()), 1, std::vector<uint8_t>(utf8.size(), 1));
        return mask;
    }
    std::vector<std::string> texts;
    std::vector<int> sizes;
    TextMask mask;
};

// The fill value the tests use to tell untouched pixels from drawn ones.
constexpr uint16_t kGround = 0x0841;

// A 160x60 surface filled with kGround whose text goes through the recorder.
struct Bench {
    RecordingText text;
    Surface surface{160, 60, &text};
    Bench() { surface.Fill(kGround); }
    uint16_t At(int x, int y) const { return surface.Pixel(x, y); }
};

// Turns a TColor into the surface's 565 pixel so it can be compared with Pixel.
uint16_t C(TColor c) { return ToPixel565(c); }

TEST(ProgressBar, ConstructorIsStyleOneAtSeventy) {
    TDXProgressbar pb;
    EXPECT_EQ(pb.Position, 70);
    EXPECT_EQ(pb.X, 20);
    EXPECT_EQ(pb.Y, 20);
    EXPECT_EQ(pb.BarHeight, 18);
    EXPECT_EQ(pb.BarWidth, 100);
    EXPECT_TRUE(pb.ShowText && pb.ShowFrame3D && pb.ShowGradient);
    EXPECT_FALSE(pb.ShowBorder || pb.NoBackground || pb.ColorByLevel);
}

// At position 70 the bar covers columns X..X+69, and white background fills the rest up to X+99;
// the 2-pixel light edge is on the left, the dark edge on the right at X+68..69, and the bottom
// edge is on row Y+17 of the 18-pixel height.
TEST(ProgressBar, StyleOneDrawsBackgroundGradientFrameAndText) {
    Bench b;
    TDXProgressbar pb;
    pb.Draw(b.surface);
    const int X = 20, Y = 20;
    EXPECT_EQ(b.At(X - 1, Y - 1), kGround);               // no border
    EXPECT_EQ(b.At(X + 70, Y + 9), C(0xFFFFFF));         // background past the bar
    EXPECT_EQ(b.At(X + 99, Y + 17), C(0xFFFFFF));
    EXPECT_EQ(b.At(X + 100, Y + 9), kGround);
    EXPECT_EQ(b.At(X, Y + 9), C(0xFFFFFF));              // frame: light left edge
    EXPECT_EQ(b.At(X + 1, Y + 9), C(0xFFFFFF));
    EXPECT_EQ(b.At(X + 69, Y + 9), C(0xFF0000));         // dark right edge, 2 pixels
    EXPECT_EQ(b.At(X + 68, Y + 9), C(0xFF0000));
    EXPECT_EQ(b.At(X + 30, Y + 17), C(0xFF0000));        // bottom edge
    // Column 2 of the bar is band 9: green 255 - 9, blue 255, red 0.
    EXPECT_EQ(b.At(X + 2, Y + 9), C(RGB(0, 246, 255)));
    EXPECT_EQ(b.text.texts, std::vector<std::string>{"70%"});
    EXPECT_EQ(b.text.sizes, std::vector<int>{7});
    EXPECT_EQ(b.At(X + 2, Y + 2), C(0));                 // text colour 0, clear brush
    EXPECT_EQ(b.At(X + 4, Y + 2), C(0));
    EXPECT_NE(b.At(X + 5, Y + 2), C(0));                 // "70%" is three pixels here
}

// With no bar, row 30 is white background across the whole 100-pixel width.
TEST(ProgressBar, PositionZeroDrawsNoBar) {
    Bench b;
    TDXProgressbar pb;
    pb.Position = 0;
    pb.Draw(b.surface);
    for (int x = 20; x < 120; ++x) EXPECT_EQ(b.At(x, 30), C(0xFFFFFF)) << x;
    EXPECT_EQ(b.text.texts, std::vector<std::string>{"0%"});
}

// The border lies one pixel outside the bar at 19,19 and 120,38; at position 50 the green bar
// covers x 20..69, the blue background starts at 70, and no text is drawn.
TEST(ProgressBar, StyleTwoHasBorderAndPlainColours) {
    Bench b;
    TDXProgressbar pb;
    pb.SetStyle2();
    pb.Position = 50;
    pb.Draw(b.surface);
    EXPECT_EQ(b.At(19, 19), C(0));          // border
    EXPECT_EQ(b.At(120, 38), C(0));
    EXPECT_EQ(b.At(121, 39), kGround);
    EXPECT_EQ(b.At(20, 20), C(0x00FF00));   // bar, no frame
    EXPECT_EQ(b.At(69, 37), C(0x00FF00));
    EXPECT_EQ(b.At(70, 30), C(0x0000FF));   // background
    EXPECT_TRUE(b.text.texts.empty());
}

// SetStyle2 leaves the text colour and the constructor's frame and gradient colours as they were.
TEST(ProgressBar, StyleTwoKeepsWhatItDoesNotSet) {
    TDXProgressbar pb;
    pb.TextColor = 0x123456;
    pb.SetStyle2();
    EXPECT_EQ(pb.TextColor, 0x123456u);
    EXPECT_EQ(pb.FrameLight, 0xFFFFFFu);
    EXPECT_EQ(pb.FrameDark, 0xFF0000u);
    EXPECT_EQ(pb.GradientFrom, 0xFFFF00u);
    EXPECT_EQ(pb.GradientTo, 0xFF0000u);
}

// Positions 0..33 give blue, 34..66 cyan and 67..100 green; with no background, the column just
// past the bar keeps kGround.
TEST(ProgressBar, StyleThreeColoursByLevelWithoutBackground) {
    const std::pair<int, TColor> cases[] = {{0, 0x0000FF},  {33, 0x0000FF}, {34, 0x00FFFF},
                                            {66, 0x00FFFF}, {67, 0x00FF00}, {100, 0x00FF00}};
    for (const auto& [pos, colour] : cases) {
        Bench b;
        TDXProgressbar pb;
        pb.SetStyle3();
        pb.Position = static_cast<uint8_t>(pos);
        pb.Draw(b.surface);
        EXPECT_EQ(pb.BarColor, colour) << pos;
        if (pos > 0) {
            EXPECT_EQ(b.At(20 + pos - 1, 25), C(colour)) << pos;
        }
        if (pos < 100) {
            EXPECT_EQ(b.At(20 + pos, 25), kGround) << pos;
        }
    }
}

// Advance adds up: 19 gives blue, 20 gives 0x4080FF, 40 and 59 give cyan, 60 gives 0x00FF00, and
// 80 gives 0x008000; 130 is held at 100, and -500 is held at 0.
TEST(SplashBar, AdvanceRecoloursAndStaysInRange) {
    HeadlessSplashWindow::Reset();
    {
        TSplashBar bar(std::make_unique<HeadlessSplashWindow>());
        ASSERT_EQ(HeadlessSplashWindow::Paints().size(), 1u);
        EXPECT_EQ(HeadlessSplashWindow::Paints()[0].text, "0%");
        EXPECT_EQ(HeadlessSplashWindow::Paints()[0].back, 0xFFFFFFu);
        EXPECT_EQ(HeadlessSplashWindow::Paints()[0].bar, 0xFFFF00u);
        const std::pair<int, TColor> steps[] = {{19, 0x0000FF}, {1, 0x4080FF}, {20, 0x00FFFF}, {19, 0x00FFFF},
                                                {1, 0x00FF00},  {20, 0x008000}, {50, 0x008000}};
        for (const auto& [n, colour] : steps) {
            bar.Advance(n);
            EXPECT_EQ(bar.BarColor(), colour) << bar.Position();
        }
        EXPECT_EQ(bar.Position(), 100);
        EXPECT_EQ(HeadlessSplashWindow::Paints().back().text, "100%");
        EXPECT_EQ(HeadlessSplashWindow::Paints().back().bar, 0x008000u);
        bar.Advance(-500);
        EXPECT_EQ(bar.Position(), 0);
        EXPECT_EQ(bar.BarColor(), 0x0000FFu);
        EXPECT_EQ(HeadlessSplashWindow::Open(), 1);
    }
    // Destroying the bar closes the one window it opened.
    EXPECT_EQ(HeadlessSplashWindow::Open(), 0);
    EXPECT_EQ(HeadlessSplashWindow::Opened(), 1);
}

}  // namespace

#include "data/SplashProgress.h"
#include "support/HeadlessGame.h"

namespace {

// The Advance(5) made before Open is not counted: after Advance(30) the position is 30, and there
// are two paints, 0% when the window opens and 30% after.
TEST(SplashBar, ServesAsTheLoadersProgress) {
    HeadlessSplashWindow::Reset();
    SetSplashWindowFactory([] { return std::make_unique<HeadlessSplashWindow>(); });
    TSplashProgress progress;
    progress.Advance(5);  // before Open: nothing to show
    EXPECT_EQ(progress.Bar(), nullptr);
    progress.Open();
    progress.Advance(30);
    ASSERT_NE(progress.Bar(), nullptr);
    EXPECT_EQ(progress.Bar()->Position(), 30);
    EXPECT_EQ(HeadlessSplashWindow::Open(), 1);
    progress.Close();
    EXPECT_EQ(HeadlessSplashWindow::Open(), 0);
    ASSERT_EQ(HeadlessSplashWindow::Paints().size(), 2u);
    EXPECT_EQ(HeadlessSplashWindow::Paints()[1].text, "30%");
    // Cleared so later tests do not get a window.
    SetSplashWindowFactory(nullptr);
}

// 45 falls in the 40..59 cyan band seen in AdvanceRecoloursAndStaysInRange.
TEST(SplashBar, WithoutAWindowTheBarStillCounts) {
    SetSplashWindowFactory(nullptr);
    TSplashBar bar;
    bar.Advance(45);
    EXPECT_EQ(bar.Position(), 45);
    EXPECT_EQ(bar.BarColor(), 0x00FFFFu);
}

// Start-up loads the map library with the platform's splash window open, and closes it.
TEST(SplashBar, StartUpShowsTheGaugeWhileTheMapsLoad) {
    HeadlessSplashWindow::Reset();
    SetSplashWindowFactory([] { return std::make_unique<HeadlessSplashWindow>(); });
    {
        HeadlessGame game;
        ASSERT_TRUE(game.App().Ready()) << game.App().Problem();
    }
    SetSplashWindowFactory(nullptr);
    EXPECT_EQ(HeadlessSplashWindow::Opened(), 1);
    EXPECT_EQ(HeadlessSplashWindow::Open(), 0);
    ASSERT_GE(HeadlessSplashWindow::Paints().size(), 2u);
    EXPECT_EQ(HeadlessSplashWindow::Paints().front().text, "0%");
    EXPECT_GT(HeadlessSplashWindow::Paints().back().position, 10);
}

}  // namespace
