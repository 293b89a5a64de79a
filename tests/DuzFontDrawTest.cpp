// Measuring and drawing texts with bitmap fonts, on a small fixture font and on the
// six fonts the game ships.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/DuzFont.h"
#include "media/draw/Canvas.h"
#include "media/draw/Surface.h"
#include "support/BuildPaths.h"

namespace {

constexpr uint16_t kBack = 0x1234;

// Height 4, transparent 0. 'A': 2x3 at YOffset 1 with one transparent pixel;
// 'B': 3x2 at YOffset 0, solid; 'T': 1x3 at YOffset 2 (its last row lies below the box).
TDuzFont FixtureFont() {
    TDuzFont font;
    TUHWstrukt& f = font.DuzStrukt();
    f.FontHeight = 4;
    f.TransparentIndex = 0;
    f.Palette[1] = RGB(255, 0, 0);
    f.Palette[2] = RGB(0, 255, 0);
    f.Palette[3] = RGB(0, 0, 255);
    f.GlyphData = {1, 2, 0, 1, 2, 2, /*B*/ 3, 3, 3, 3, 3, 3, /*T*/ 1, 1, 1};
    f.Glyphs['A'] = TGlyph{1, 2, 3, 1};
    f.Glyphs['B'] = TGlyph{7, 3, 2, 0};
    f.Glyphs['T'] = TGlyph{13, 1, 3, 2};
    font.SetCharSpace(1);
    font.SetSpaceLength(4);
    return font;
}

std::set<std::pair<int, int>> Changed(const Surface& s) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.Pixel(x, y) != kBack) out.insert({x, y});
    return out;
}

std::set<std::pair<int, int>> Draw(const TDuzFont& font, int x, int y, std::string_view text) {
    Surface s(40, 12);
    s.Fill(kBack);
    font.DrawString(s, x, y, text);
    return Changed(s);
}

TEST(DuzFontDraw, TextWidth) {
    TDuzFont font = FixtureFont();
    struct Case {
        std::string text;
        int width;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"   ", 12},
        {"A", 2},
        {"AB", 2 + 1 + 3},
        {"A B", 2 + 1 + 4 + 3},
        {"A\xff", 2 + 1 + 10},  // 255 adds 10; A is not last, so its spacing counts
        {"\xff", 10},
        {"Ax", 2 + 1},          // x has no glyph: adds nothing, A still not last
        {"xyz", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(font.TextWidth(c.text), c.width) << c.text;
}

TEST(DuzFontDraw, GlyphPixelsInPaletteColoursAndNothingElse) {
    TDuzFont font = FixtureFont();
    Surface s(40, 12);
    s.Fill(kBack);
    font.DrawString(s, 5, 2, "AB");
    // A at x 5..6, rows 3..5; B at x 8..10 (after CharSpace 1), rows 2..3.
    EXPECT_EQ(s.Pixel(5, 3), ToPixel565(RGB(255, 0, 0)));
    EXPECT_EQ(s.Pixel(6, 3), ToPixel565(RGB(0, 255, 0)));
    EXPECT_EQ(s.Pixel(5, 4), kBack);  // transparent
    EXPECT_EQ(s.Pixel(6, 5), ToPixel565(RGB(0, 255, 0)));
    std::set<std::pair<int, int>> expected = {{5, 3}, {6, 3}, {6, 4}, {5, 5}, {6, 5}};
    for (int y = 2; y <= 3; ++y)
        for (int x = 8; x <= 10; ++x) expected.insert({x, y});
    EXPECT_EQ(Changed(s), expected);
}

TEST(DuzFontDraw, NothingOutsideTheTextBox) {
    TDuzFont font = FixtureFont();
    // T's third row is at box row 4, below the 4-row box.
    EXPECT_EQ(Draw(font, 0, 0, "T"), (std::set<std::pair<int, int>>{{0, 2}, {0, 3}}));
    // A negative spacing before a final glyph-less character narrows the box to one
    // column: only A's first column shows.
    font.SetCharSpace(-1);
    EXPECT_EQ(font.TextWidth("Ax"), 1);
    EXPECT_EQ(Draw(font, 0, 0, "Ax"), (std::set<std::pair<int, int>>{{0, 1}, {0, 3}}));
    // Off the surface's edges nothing wraps or fails.
    font.SetCharSpace(1);
    EXPECT_EQ(Draw(font, -1, -2, "A"), (std::set<std::pair<int, int>>{{0, 0}, {0, 1}}));
    EXPECT_EQ(Draw(font, 39, 11, "B").size(), 1u);
}

TEST(DuzFontDraw, EdgeCasesDrawNothing) {
    TDuzFont font = FixtureFont();
    EXPECT_TRUE(Draw(font, 2, 2, "").empty());
    EXPECT_TRUE(Draw(font, 2, 2, "    ").empty());
    EXPECT_TRUE(Draw(font, 2, 2, "\xff\xff xyz").empty());
    TDuzFont empty;
    empty.DuzStrukt().FontHeight = 4;
    EXPECT_TRUE(Draw(empty, 2, 2, "AB").empty());
    // A glyph table with no data draws nothing either.
    TDuzFont noData = FixtureFont();
    noData.DuzStrukt().GlyphData.clear();
    EXPECT_TRUE(Draw(noData, 2, 2, "AB").empty());
}

TEST(DuzFontDraw, BlankAndSkippedCharactersMoveThePenAsMeasured) {
    TDuzFont font = FixtureFont();
    // A blank moves 4; 255 and glyph-less codes do not move the pen.
    EXPECT_EQ(Draw(font, 0, 0, "A B"), Draw(font, 0, 0, "A\xffx B"));
    auto b = Draw(font, 0, 0, "A B");
    EXPECT_TRUE(b.count({7, 0}));   // B starts at 2 + 1 + 4
    EXPECT_FALSE(b.count({6, 0}));
}

TEST(DuzFontDraw, CharSpaceSetLaterIsUsedByEveryLaterText) {
    TDuzFont font = FixtureFont();
    font.SetCharSpace(5);
    EXPECT_EQ(font.CharSpace(), 5);
    EXPECT_EQ(font.DuzStrukt().CharSpace, 5);
    EXPECT_EQ(font.TextWidth("AB"), 2 + 5 + 3);
    auto px = Draw(font, 0, 0, "AB");
    EXPECT_TRUE(px.count({7, 0}));
    EXPECT_FALSE(px.count({3, 0}));
    font.SetSpaceLength(9);
    EXPECT_EQ(font.TextWidth(" "), 9);
}

// ---- the shipped fonts -------------------------------------------------------------

const std::array<TDuzFont, kFontCount>& Shipped() {
    static const auto fonts = LoadFontTable(std::string(ZOG_GAME_DIR) + "/" + kFontFileName);
    return fonts;
}

std::set<int> Range(int a, int b) {
    std::set<int> s;
    for (int c = a; c <= b; ++c) s.insert(c);
    return s;
}
std::set<int> Join(std::initializer_list<std::set<int>> parts) {
    std::set<int> s;
    for (const auto& p : parts) s.insert(p.begin(), p.end());
    return s;
}

TEST(ShippedFonts, MetricsAndCharacterSets) {
    const std::set<int> high18 = {140, 143, 156, 159, 163, 165, 175, 179, 185,
                                  191, 198, 202, 209, 211, 230, 234, 241, 243};
    const std::set<int> high9 = {140, 143, 163, 165, 175, 198, 202, 209, 211};
    struct Row {
        int height, charSpace, spaceLength;
        size_t count;
        std::set<int> codes;
    };
    const Row table[kFontCount] = {
        {13, 1, 6, 108, Join({Range(1, 3), Range(33, 90), Range(95, 122), {126}, high18})},
        {15, 1, 10, 49, Join({Range(45, 46), Range(48, 58), Range(65, 90), {95}, high9})},
        {43, 1, 15, 35, Join({Range(65, 90), high9})},
        {24, 0, 8, 104, Join({Range(33, 63), Range(65, 91), {93, 95}, Range(97, 122), high18})},
        {10, 1, 4, 101, Join({Range(33, 35), {37}, Range(39, 63), Range(65, 122), Range(128, 139), {242, 252}})},
        {17, 1, 7, 105, Join({Range(33, 91), {93, 95}, Range(97, 122), high18})},
    };
    for (int i = 0; i < kFontCount; ++i) {
        SCOPED_TRACE("font " + std::to_string(i + 1));
        const TDuzFont& font = Shipped()[i];
        const TUHWstrukt& f = font.DuzStrukt();
        EXPECT_EQ(f.FontHeight, table[i].height);
        EXPECT_EQ(f.CharSpace, table[i].charSpace);
        EXPECT_EQ(font.CharSpace(), table[i].charSpace);
        EXPECT_EQ(f.SpaceLength, table[i].spaceLength);
        EXPECT_EQ(f.TransparentIndex, 0);
        std::set<int> codes;
        for (int c = 0; c < 256; ++c)
            if (f.Glyphs[c]) {
                codes.insert(c);
                const TGlyph& g = *f.Glyphs[c];
                EXPECT_LE(g.YOffset + g.GlyphHeight, f.FontHeight) << c;
                EXPECT_GE(g.GlyphWidth, 1) << c;
                EXPECT_NE(f.Glyph(static_cast<uint8_t>(c)), nullptr) << c;
                // Every glyph shows something.
                bool ink = false;
                for (int k = 0; k < g.GlyphWidth * g.GlyphHeight; ++k)
                    ink |= f.GlyphData[g.Offset - 1 + k] != f.TransparentIndex;
                EXPECT_TRUE(ink) << c;
            }
        EXPECT_EQ(codes.size(), table[i].count);
        EXPECT_EQ(codes, table[i].codes);
    }
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Shipped()[0].DuzStrukt().Glyphs[c]->GlyphWidth, 49);
}

TEST(ShippedFonts, Uhwfont5SpacingExample) {
    const TDuzFont& font = Shipped()[4];
    int wa = font.DuzStrukt().Glyphs['A']->GlyphWidth;
    EXPECT_EQ(font.TextWidth("A B"), wa + 1 + 4 + font.DuzStrukt().Glyphs['B']->GlyphWidth);
    // B drawn alone where the text puts it gives the same pixels as in the text.
    Surface both(60, 12), apart(60, 12);
    both.Fill(kBack);
    apart.Fill(kBack);
    font.DrawString(both, 3, 1, "A B");
    font.DrawString(apart, 3, 1, "A");
    font.DrawString(apart, 3 + wa + 1 + 4, 1, "B");
    EXPECT_EQ(Changed(both), Changed(apart));
    EXPECT_FALSE(Changed(both).empty());
}

TEST(ShippedFonts, TableDrawsByOneBasedIndexOnSurfaceAndCanvasAlike) {
    Surface direct(120, 30), bySurface(120, 30), byCanvas(120, 30);
    for (Surface* s : {&direct, &bySurface, &byCanvas}) s->Fill(kBack);
    Shipped()[3].DrawString(direct, 2, 3, "Level 1-1");
    DrawString(Shipped(), 4, bySurface, 2, 3, "Level 1-1");
    DrawString(Shipped(), 4, byCanvas.GetCanvas(), 2, 3, "Level 1-1");
    EXPECT_FALSE(Changed(direct).empty());
    EXPECT_EQ(Changed(bySurface), Changed(direct));
    EXPECT_EQ(Changed(byCanvas), Changed(direct));
    for (int bad : {0, 7, -1}) {
        Surface s(120, 30);
        s.Fill(kBack);
        DrawString(Shipped(), bad, s, 2, 3, "Level 1-1");
        EXPECT_TRUE(Changed(s).empty()) << bad;
    }
}

TEST(ShippedFonts, SwitzGlyphsTouch) {
    const TDuzFont& font = Shipped()[3];
    int w = font.DuzStrukt().Glyphs['H']->GlyphWidth;
    EXPECT_EQ(font.TextWidth("HH"), 2 * w);
    Surface s(80, 30);
    s.Fill(kBack);
    font.DrawString(s, 0, 0, "HH");
    bool touching = false;
    for (int y = 0; y < 24; ++y) touching |= s.Pixel(w - 1, y) != kBack && s.Pixel(w, y) != kBack;
    EXPECT_TRUE(touching);
}

// Words stand apart in every font: in "nn n" ("NN N" where there is no lower case) the
// empty columns at the blank are at least half a letter wide and well over the empty
// columns between the letters of a word (rims and shadows count as drawn).
TEST(ShippedFonts, ABlankIsAboutHalfALetterWide) {
    for (int i = 0; i < kFontCount; ++i) {
        SCOPED_TRACE("font " + std::to_string(i + 1));
        const TDuzFont& font = Shipped()[i];
        const char n = font.DuzStrukt().Glyphs['n'] ? 'n' : 'N';
        Surface s(200, 50);
        s.Fill(kBack);
        font.DrawString(s, 0, 0, std::string(2, n) + " " + n);
        std::vector<bool> drawn(s.Width(), false);
        for (int x = 0; x < s.Width(); ++x)
            for (int y = 0; y < s.Height(); ++y) drawn[x] = drawn[x] || s.Pixel(x, y) != kBack;
        // The runs of empty columns between drawn ones, left to right: the gap inside the
        // word (none when the letters touch), then the blank.
        std::vector<int> runs;
        int run = 0;
        bool started = false;
        for (int x = 0; x < s.Width(); ++x) {
            if (!drawn[x]) {
                run += started ? 1 : 0;
                continue;
            }
            if (run > 0) runs.push_back(run);
            started = true;
            run = 0;
        }
        ASSERT_FALSE(runs.empty());
        const int blank = runs.back();
        const int inWord = runs.size() > 1 ? runs.front() : 0;
        const int width = font.DuzStrukt().Glyphs[static_cast<uint8_t>(n)]->GlyphWidth;
        EXPECT_GE(2 * blank, width) << "blank " << blank;
        EXPECT_GE(blank, 2 * inWord + 3) << "blank " << blank << ", between letters " << inWord;
    }
}

TEST(ShippedFonts, BigShootSkipsLowerCase) {
    const TDuzFont& font = Shipped()[2];
    EXPECT_EQ(font.TextWidth("go on"), font.DuzStrukt().SpaceLength);
    Surface s(200, 50);
    s.Fill(kBack);
    font.DrawString(s, 0, 0, "go on");
    EXPECT_TRUE(Changed(s).empty());
    font.DrawString(s, 0, 0, "GO ON");
    EXPECT_FALSE(Changed(s).empty());
}

}  // namespace
