// The browser build's canvas text: "canvas.glyphs" read and written byte for byte, damaged
// files refused, and text composed from it equal, pixel for pixel, to the windowed build's.
#include <gtest/gtest.h>

#include "media/draw/GlyphTextRasterizer.h"
#include "media/formats/ByteReader.h"
#include "media/formats/CanvasGlyphs.h"
#include "media/sdl/TtfTextRasterizer.h"
#include "media/util/WholeFile.h"
#include "support/BuildPaths.h"

namespace {

CanvasGlyphs SmallFont() {
    CanvasGlyphs glyphs;
    CanvasGlyphFace face;
    face.bold = true;
    face.pointSize = 8;
    // 'A': 3x2, a one-pixel bearing to the left; U+4E2D in the CJK face below.
    face.glyphs['A'] = CanvasGlyph{-1, 2, 3, 2, {1, 0, 1, 0, 1, 1}};
    face.glyphs['b'] = CanvasGlyph{0, 3, 2, 2, {0, 1, 1, 1}};
    glyphs.faces.push_back(face);
    CanvasGlyphFace cjk;
    cjk.cjk = true;
    cjk.pointSize = 12;
    cjk.glyphs[0x4E2D] = CanvasGlyph{0, 9, 9, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1}};
    glyphs.faces.push_back(cjk);
    return glyphs;
}

TEST(CanvasGlyphs, WritesTheLayoutByteForByte) {
    const std::vector<uint8_t> expected = {
        'Z', 'O', 'G', 'G', 'L', 'Y', 'F', '1', 2, 0,  // magic, two faces
        2, 8, 2, 0, 0, 0,                              // bold, 8 points, two glyphs
        'A', 0, 0, 0, 0xFF, 0xFF, 2, 0, 3, 0, 2, 0, 0b10101100,
        'b', 0, 0, 0, 0, 0, 3, 0, 2, 0, 2, 0, 0b01110000,
        1, 12, 1, 0, 0, 0,                             // CJK, 12 points, one glyph
        0x2D, 0x4E, 0, 0, 0, 0, 9, 0, 9, 0, 1, 0, 0xFF, 0x80};
    const std::vector<uint8_t> bytes = WriteCanvasGlyphs(SmallFont());
    EXPECT_EQ(bytes, expected);
    const CanvasGlyphs back = ReadCanvasGlyphs(bytes);
    ASSERT_EQ(back.faces.size(), 2u);
    EXPECT_EQ(WriteCanvasGlyphs(back), expected);
    EXPECT_EQ(back.faces[0].glyphs.at('A').left, -1);
    EXPECT_EQ(back.faces[0].glyphs.at('A').ink, (std::vector<uint8_t>{1, 0, 1, 0, 1, 1}));
}

TEST(CanvasGlyphs, DamagedFilesAreRefused) {
    const std::vector<uint8_t> good = WriteCanvasGlyphs(SmallFont());
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    for (size_t cut : {size_t(0), size_t(5), size_t(12), size_t(20), good.size() - 1})
        cases.push_back({"cut short", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(cut))});
    auto patched = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = good;
        b[at] = value;
        return b;
    };
    cases.push_back({"wrong magic", patched(0, 'X')});
    cases.push_back({"unknown flags", patched(10, 9)});
    cases.push_back({"a huge glyph count", patched(15, 0x7F)});
    cases.push_back({"glyphs out of order", patched(29, 'A')});
    cases.push_back({"a huge glyph", patched(25, 0x7F)});
    std::vector<uint8_t> trailing = good;
    trailing.push_back(0);
    cases.push_back({"bytes after the end", trailing});
    for (const Case& c : cases) EXPECT_THROW(ReadCanvasGlyphs(c.bytes), ReadError) << c.what;
}

TEST(CanvasGlyphs, ComposesGlyphsAtTheirPens) {
    GlyphTextRasterizer text(SmallFont());
    // "Ab": A's ink starts a pixel left of the pen, so the text starts there; b's pen is 2
    // and its advance of 3 ends the text one pixel past its ink.
    const TextMask& ab = text.Render("Ab", 8, true);
    ASSERT_EQ(ab.width, 6);
    ASSERT_EQ(ab.height, 2);
    EXPECT_EQ(ab.ink, (std::vector<uint8_t>{1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0}));
    // A missing character, size or weight draws nothing of its own.
    EXPECT_EQ(text.Render("A?b", 8, true).ink, ab.ink);
    EXPECT_EQ(text.Render("Ab", 9, true).width, 0);
    EXPECT_EQ(text.Render("Ab", 8, false).width, 0);
    // Text beyond ASCII takes the CJK face, even for its ASCII characters.
    EXPECT_EQ(text.Render("\xE4\xB8\xAD", 12, false).width, 9);
    EXPECT_EQ(text.Render("A\xE4\xB8\xAD", 12, false).width, 9);
}

// The texts the game draws on the canvas (HUD, cards, prompts, the table) and a few that
// stress the placement: a glyph that reaches left of its pen, wide and narrow ones, runs
// of spaces, Chinese text alone and mixed with Latin.
TEST(CanvasGlyphs, ComposedTextEqualsTheWindowedRenderer) {
    TtfTextRasterizer ttf;
    if (!ttf.Ready()) GTEST_SKIP() << ttf.Problem();
    const auto bytes = ReadWholeFile(std::string(ZOG_GAME_DIR) + "/" + kCanvasGlyphsFileName);
    ASSERT_TRUE(bytes) << "the build makes " << kCanvasGlyphsFileName;
    GlyphTextRasterizer glyphs(ReadCanvasGlyphs(*bytes));
    const std::vector<std::string> texts = {
        "World", "Life", "Score", "Time", "1-1", "3-1-4", "0", "12", "400", "9999999", "1234567",
        "Arrows or W A S D: walk", "Up: jump    Shift + Up: high jump", "Space: fire    Esc: pause",
        "Game Over", "PUSH Space Bar...", "Press ESC to continue...", "Wellcome to Tavio World.",
        "I LOVE YOU", "AV To Wo jj f.", " ", "  x  ", "{[(|)]}~@#%&*",
        "\xE6\x89\xBE\xE4\xB8\x8D\xE5\x88\xB0\xE6\x8C\x87\xE5\xAE\x9A\xE8\xA6\x81\xE8\xBF\x9B\xE5\x85\xA5\xE7\x9A\x84"
        "\xE5\x85\xB3\xE5\x8D\xA1",
        "\xE6\x9C\xAA\xE5\xAE\x9A\xE4\xB9\x89 1-1"};
    int compared = 0;
    for (bool bold : {false, true})
        for (int size : {7, 8, 10, 12, 16})
            for (const std::string& t : texts) {
                const TextMask want = ttf.Render(t, size, bold);
                const TextMask& got = glyphs.Render(t, size, bold);
                EXPECT_EQ(got.width, want.width) << '"' << t << "\" " << size << (bold ? " bold" : "");
                EXPECT_EQ(got.height, want.height) << '"' << t << "\" " << size << (bold ? " bold" : "");
                EXPECT_TRUE(got.ink == want.ink) << '"' << t << "\" " << size << (bold ? " bold" : "");
                compared += want.width > 0;
            }
    EXPECT_GT(compared, 0);
}

}  // namespace
