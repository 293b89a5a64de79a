// Byte-exact tests of the bitmap font property block and the six-font file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "data/DuzFont.h"
#include "media/formats/ByteReader.h"

namespace {

// Writes v little-endian, low byte first: 8 gives 08 00, and 2576 gives 10 0A.
void U16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}

// The header of a font: spacing 3/1, height 9, transparent 7, the given DataSize and
// unused bytes, palette entry i = 0x00010203 * i truncated to 24 bits.
std::vector<uint8_t> Header(uint16_t dataSize, uint8_t unused0 = 0, uint8_t unused1 = 0) {
    // The four leading bytes are SpaceLength, FontHeight, TransparentIndex and CharSpace;
    // CharSpace -1 is stored as the byte 0xFF.
    std::vector<uint8_t> b = {3, 9, 7, static_cast<uint8_t>(-1)};
    U16(b, dataSize);
    b.push_back(unused0);
    b.push_back(unused1);
    for (uint32_t i = 0; i < 256; ++i) {
        // Each entry differs from the others, so a swapped or shifted palette shows up (i = 2
        // gives 0x020406). It is written as four bytes, low byte first, with a zero top byte.
        uint32_t c = (i * 0x00010203u) & 0x00FFFFFFu;
        for (int k = 0; k < 4; ++k) b.push_back((c >> (8 * k)) & 0xFF);
    }
    return b;
}

// A font with glyphs at 'A' (2x3 at data 1, YOffset 1) and 'C' (1x2 at data 7,
// YOffset 0); every other slot absent, repeating the previous slot with width 0.
std::vector<uint8_t> SmallFontBytes() {
    std::vector<uint8_t> b = Header(8);
    // Slots before 'A' stay all zero, because there is no earlier glyph to repeat.
    std::vector<uint8_t> slot = {0, 0, 0, 0, 0, 0};
    for (int code = 0; code < 256; ++code) {
        if (code == 'A') slot = {1, 0, 2, 3, 1, 0};
        else if (code == 'C') slot = {7, 0, 1, 2, 0, 0};
        else slot[2] = 0;
        b.insert(b.end(), slot.begin(), slot.end());
    }
    // Offsets count from 1: A's 2x3 pixels take data positions 1..6, and C's 1x2 pixels take 7..8
    // of the 8 bytes.
    std::vector<uint8_t> data = {1, 7, 7, 2, 3, 3, 4, 5};
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Mirrors SmallFontBytes field for field, so Write() can be compared byte for byte. TGlyph is
// given as Offset, GlyphWidth, GlyphHeight, YOffset.
TUHWstrukt SmallFont() {
    TUHWstrukt f;
    f.SpaceLength = 3;
    f.FontHeight = 9;
    f.TransparentIndex = 7;
    f.CharSpace = -1;
    for (uint32_t i = 0; i < 256; ++i) f.Palette[i] = (i * 0x00010203u) & 0x00FFFFFFu;
    f.Glyphs['A'] = TGlyph{1, 2, 3, 1};
    f.Glyphs['C'] = TGlyph{7, 1, 2, 0};
    f.GlyphData = {1, 7, 7, 2, 3, 3, 4, 5};
    return f;
}

TEST(DuzFontFormat, EmptyFontIsTheHeaderAlone) {
    TUHWstrukt f = SmallFont();
    f.Glyphs.fill(std::nullopt);
    f.GlyphData.clear();
    std::vector<uint8_t> bytes = f.Write();
    // 1032 is the 8 fixed bytes plus 256 palette entries of 4 bytes.
    ASSERT_EQ(bytes.size(), 1032u);
    EXPECT_EQ(bytes, Header(0));

    TUHWstrukt back;
    // The reader accepts any unused bytes, and the writer below emits zeros in their place.
    back.Read(Header(0, 0xAB, 0xCD));  // the unused bytes may hold anything
    EXPECT_EQ(back.DataSize(), 0);
    EXPECT_EQ(back.FontHeight, 9);
    EXPECT_EQ(back.CharSpace, -1);
    EXPECT_EQ(back.Palette[255], (255u * 0x00010203u) & 0x00FFFFFFu);
    EXPECT_EQ(back.Write(), Header(0));
}

TEST(DuzFontFormat, WriterRepeatsThePreviousSlotForAbsentGlyphs) {
    std::vector<uint8_t> expected = SmallFontBytes();
    // 2568 is the 1032-byte header plus 256 slots of 6 bytes, before the 8 data bytes.
    ASSERT_EQ(expected.size(), 2568u + 8u);
    EXPECT_EQ(SmallFont().Write(), expected);
    // Slot of 'B' (between the two glyphs) holds A's record with a zero width.
    const uint8_t* b = expected.data() + 1032 + 6 * 'B';
    EXPECT_EQ(std::vector<uint8_t>(b, b + 6), (std::vector<uint8_t>{1, 0, 0, 3, 1, 0}));
}

TEST(DuzFontFormat, ReaderTakesEverySlotAndIgnoresAbsentOnes) {
    std::vector<uint8_t> bytes = SmallFontBytes();
    // Garbage in an absent slot and in the unused bytes changes nothing.
    uint8_t* z = bytes.data() + 1032 + 6 * 'Z';
    // z[2], the width, stays 0, so the slot is still absent however wild its offset and height.
    // bytes[6] is the first unused header byte.
    z[0] = 0xFF, z[1] = 0xFF, z[3] = 200, z[4] = 200, z[5] = 9;
    bytes[6] = 0x55;
    TUHWstrukt f;
    f.Read(bytes);
    EXPECT_EQ(f.SpaceLength, 3);
    EXPECT_EQ(f.TransparentIndex, 7);
    EXPECT_EQ(f.DataSize(), 8);
    int present = 0;
    // Every slot is read but only the two with a nonzero width count, so garbage in 'Z' adds
    // nothing.
    for (const auto& g : f.Glyphs) present += g.has_value();
    EXPECT_EQ(present, 2);
    ASSERT_TRUE(f.Glyphs['A']);
    EXPECT_EQ(f.Glyphs['A']->Offset, 1);
    EXPECT_EQ(f.Glyphs['A']->GlyphWidth, 2);
    EXPECT_EQ(f.Glyphs['A']->GlyphHeight, 3);
    EXPECT_EQ(f.Glyphs['A']->YOffset, 1);
    ASSERT_TRUE(f.Glyphs['C']);
    EXPECT_EQ(f.Glyphs['C']->Offset, 7);
    EXPECT_EQ(f.GlyphData, SmallFont().GlyphData);
    // Read and then Write gives the clean bytes back: neither the garbage slot nor the unused byte
    // survives.
    EXPECT_EQ(f.Write(), SmallFontBytes());
}

TEST(DuzFontFormat, DamagedBlocksFailAndLeaveTheFontEmpty) {
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // In the last damage case, bytes 4 and 5 set to 00 01 make DataSize 256 against 8 data bytes.
    const std::vector<Case> cases = {
        {"header cut short", [](auto& b) { b.resize(1031); }},
        {"slots cut short", [](auto& b) { b.resize(1032 + 700); }},
        {"data cut short", [](auto& b) { b.resize(b.size() - 1); }},
        {"bytes after the data", [](auto& b) { b.push_back(0); }},
        {"glyph runs past the data", [](auto& b) { b[1032 + 6 * 'C'] = 8; }},  // 8..9 of 8 bytes
        {"glyph too tall for the data", [](auto& b) { b[1032 + 6 * 'A' + 3] = 5; }},
        {"offset 0 of a present glyph", [](auto& b) { b[1032 + 6 * 'A'] = 0; }},
        {"DataSize larger than the block", [](auto& b) { b[4] = 0x00, b[5] = 0x01; }},
        {"empty block", [](auto& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = SmallFontBytes();
        c.damage(bytes);
        // Starting from a filled font shows that a failed Read clears glyphs and data that were
        // set before it.
        TUHWstrukt f = SmallFont();
        EXPECT_THROW(f.Read(bytes), ReadError);
        EXPECT_EQ(f.DataSize(), 0);
        for (const auto& g : f.Glyphs) EXPECT_FALSE(g.has_value());
    }
}

TEST(DuzFontFormat, ReadingTheBlockReplacesSpacingSetBefore) {
    TDuzFont font;
    // A fresh TDuzFont has spacing 2/4, and the accessors agree with its DuzStrukt.
    EXPECT_EQ(font.CharSpace(), 2);
    EXPECT_EQ(font.SpaceLength(), 4);
    EXPECT_EQ(font.DuzStrukt().CharSpace, 2);
    EXPECT_EQ(font.DuzStrukt().SpaceLength, 4);
    // The block read next replaces this value with its own -1.
    font.SetCharSpace(6);
    font.ReadDuzStrukt(SmallFontBytes());
    EXPECT_EQ(font.CharSpace(), -1);
    EXPECT_EQ(font.SpaceLength(), 3);
}

class FontFile : public ::testing::Test {
protected:
    // The random seed and test name keep directories of parallel tests and repeated runs apart.
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                 ("zog-font-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir_); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Write(const std::vector<uint8_t>& bytes) {
        std::string path = (dir_ / "zog.fnt").string();
        // The temporary stream is closed and flushed at the end of this statement, before the path
        // is returned to a loader.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }
};

TEST_F(FontFile, SixBlocksRoundTripInIndexOrder) {
    std::array<TUHWstrukt, kFontCount> fonts;
    for (int i = 0; i < kFontCount; ++i) {
        fonts[i] = SmallFont();
        // Distinct heights 10..15 let the check below prove that the blocks come back in index
        // order.
        fonts[i].FontHeight = static_cast<uint8_t>(10 + i);
    }
    fonts[3].Glyphs.fill(std::nullopt);
    fonts[3].GlyphData.clear();
    std::vector<uint8_t> bytes = WriteFontTable(fonts);
    // 8 marker bytes and 6 four-byte lengths come first. The five full blocks are 2576 bytes each
    // (2568 + 8 data), and the emptied font 3 is 1032.
    ASSERT_EQ(bytes.size(), 8u + 6 * 4 + 5 * 2576 + 1032);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "ZOGFONT1");
    // The first length's low two bytes: 2576 is 0x0A10.
    EXPECT_EQ(bytes[8] | bytes[9] << 8, 2576);

    auto table = LoadFontTable(Write(bytes));
    for (int i = 0; i < kFontCount; ++i) {
        EXPECT_EQ(table[i].DuzStrukt().FontHeight, 10 + i);
        // Comparing written bytes covers every field, palette and glyph at once.
        EXPECT_EQ(table[i].DuzStrukt().Write(), fonts[i].Write());
    }
}

TEST_F(FontFile, MissingOrDamagedFileFails) {
    // A file that cannot be opened raises FontTableError, while bad contents raise ReadError.
    EXPECT_THROW(LoadFontTable((dir_ / "absent.fnt").string()), FontTableError);

    std::array<TUHWstrukt, kFontCount> fonts;
    for (auto& f : fonts) f = SmallFont();
    std::vector<uint8_t> good = WriteFontTable(fonts);
    std::vector<uint8_t> cut(good.begin(), good.end() - 3);
    EXPECT_THROW(LoadFontTable(Write(cut)), ReadError);
    std::vector<uint8_t> marked = good;
    marked[0] = 'X';
    EXPECT_THROW(LoadFontTable(Write(marked)), ReadError);
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    EXPECT_THROW(LoadFontTable(Write(longer)), ReadError);
    // A block length beyond the file.
    std::vector<uint8_t> lying = good;
    // Byte 11 is the top byte of the first length, making it 0x7F000A10.
    lying[11] = 0x7F;
    EXPECT_THROW(LoadFontTable(Write(lying)), ReadError);
    EXPECT_THROW(LoadFontTable(Write({})), ReadError);
}

}  // namespace
