// Reading every DIB layout the pack may hold, and the writer's one normalised form.
#include <gtest/gtest.h>

#include "media/formats/ByteReader.h"
#include "data/Dib.h"
#include "tests/PackFixtures.h"

using namespace packtest;

namespace {

const TColor kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

// 3 x 2 pictures whose top row is red, green, blue and bottom row white, white, black.
const std::vector<TColor> kExpected = {kRed, kGreen, kBlue, kWhite, kWhite, 0};

std::vector<TColor> Row(const TDIB& d, int y) {
    std::vector<TColor> r;
    for (int x = 0; x < d.Width(); ++x) r.push_back(d.PixelAt(x, y));
    return r;
}

struct Variant {
    const char* name;
    Bytes data;
};

std::vector<Variant> Variants() {
    std::vector<Variant> v;
    const Bytes pal = Quads({0, kRed, kGreen, kBlue, kWhite});
    {  // 8 bits, 5 colours used, bottom-up rows padded to 4 bytes
        Bytes b = InfoHeader(3, 2, 8, BI_RGB, 8, 5);
        Append(b, pal);
        Append(b, {4, 4, 0, 0, 1, 2, 3, 0});
        v.push_back({"8 bits", b});
    }
    {  // 4 bits, full 16-entry palette
        Bytes b = InfoHeader(3, 2, 4, BI_RGB, 8);
        Bytes p = pal;
        Append(p, Bytes(11 * 4, 0));
        Append(b, p);
        Append(b, {0x44, 0x00, 0, 0, 0x12, 0x30, 0, 0});
        v.push_back({"4 bits", b});
    }
    {  // 8-bit run-length: bottom row as a run and a single, top row in absolute mode
        Bytes b = InfoHeader(3, 2, 8, BI_RLE8, 0, 5);
        Append(b, pal);
        Append(b, {2, 4, 1, 0, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1});
        v.push_back({"RLE8", b});
    }
    {  // 4-bit run-length; the black pixel is left unset (index 0)
        Bytes b = InfoHeader(3, 2, 4, BI_RLE4, 0, 5);
        Append(b, pal);
        Append(b, {2, 0x44, 0, 0, 0, 3, 0x12, 0x30, 0, 1});
        v.push_back({"RLE4", b});
    }
    {  // 24 bits, top-down (negative height)
        Bytes b = InfoHeader(3, -2, 24, BI_RGB, 0);
        Append(b, {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0});
        Append(b, {255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0});
        v.push_back({"24 bits top-down", b});
    }
    {  // 16 bits 5-5-5 without masks
        Bytes b = InfoHeader(3, 2, 16, BI_RGB, 0);
        Append(b, {0xFF, 0x7F, 0xFF, 0x7F, 0, 0, 0, 0});
        Append(b, {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0});
        v.push_back({"16 bits 555", b});
    }
    {  // 16 bits with 5-6-5 masks
        Bytes b = InfoHeader(3, 2, 16, BI_BITFIELDS, 16);
        Put32(b, 0xF800);
        Put32(b, 0x07E0);
        Put32(b, 0x001F);
        Append(b, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
        Append(b, {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0});
        v.push_back({"16 bits 565", b});
    }
    {  // 32 bits with masks
        Bytes b = InfoHeader(3, 2, 32, BI_BITFIELDS, 24);
        Put32(b, 0xFF0000);
        Put32(b, 0x00FF00);
        Put32(b, 0x0000FF);
        for (TColor c : {kWhite, kWhite, TColor{0}, kRed, kGreen, kBlue})
            Put32(b, static_cast<uint32_t>(GetR(c) << 16 | GetG(c) << 8 | GetB(c)));
        v.push_back({"32 bits", b});
    }
    {  // core header, 1 bit, RGBTRIPLE palette: black and white only
        Bytes b;
        Put32(b, 12);
        Put16(b, 3);
        Put16(b, 2);
        Put16(b, 1);
        Put16(b, 1);
        Append(b, {0, 0, 0, 255, 255, 255});
        Append(b, {0xC0, 0, 0, 0, 0xA0, 0, 0, 0});
        v.push_back({"core 1 bit", b});
    }
    return v;
}

TEST(Dib, EveryVariantDecodesToTheSamePicture) {
    for (const Variant& v : Variants()) {
        SCOPED_TRACE(v.name);
        TDIB d = TDIB::Read(v.data);
        ASSERT_EQ(d.Width(), 3);
        ASSERT_EQ(d.Height(), 2);
        if (std::string(v.name) == "core 1 bit") {
            EXPECT_EQ(Row(d, 0), (std::vector<TColor>{kWhite, 0, kWhite}));
            EXPECT_EQ(Row(d, 1), (std::vector<TColor>{kWhite, kWhite, 0}));
            continue;
        }
        EXPECT_EQ(d.Pixels(), kExpected);
        // Written and read again: same pixels, and the written form is stable.
        Bytes once = d.Write();
        TDIB back = TDIB::Read(once);
        EXPECT_EQ(back.Pixels(), d.Pixels());
        EXPECT_EQ(back.Write(), once);
    }
}

TEST(Dib, WriterNormalisesHeaderPaletteAndMasks) {
    const auto variants = Variants();
    auto find = [&](const std::string& n) {
        for (const auto& v : variants)
            if (v.name == n) return TDIB::Read(v.data);
        throw std::runtime_error(n);
    };
    {  // 8 bits with 5 colours used: 256 entries written, colours-used 0
        Bytes w = find("8 bits").Write();
        Bytes expected = InfoHeader(3, 2, 8, BI_RGB, 8);
        Bytes pal = Quads({0, kRed, kGreen, kBlue, kWhite});
        pal.resize(1024, 0);
        Append(expected, pal);
        Append(expected, {4, 4, 0, 0, 1, 2, 3, 0});
        EXPECT_EQ(w, expected);
    }
    {  // run-length stays run-length, its size is the stream's
        Bytes w = find("RLE8").Write();
        Bytes expected = InfoHeader(3, 2, 8, BI_RLE8, 14);
        Bytes pal = Quads({0, kRed, kGreen, kBlue, kWhite});
        pal.resize(1024, 0);
        Append(expected, pal);
        Append(expected, {2, 4, 1, 0, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1});
        EXPECT_EQ(w, expected);
    }
    {  // 16 bits without masks: written with the 5-5-5 masks
        Bytes w = find("16 bits 555").Write();
        Bytes expected = InfoHeader(3, 2, 16, BI_BITFIELDS, 16);
        Put32(expected, 0x7C00);
        Put32(expected, 0x03E0);
        Put32(expected, 0x001F);
        Append(expected, {0xFF, 0x7F, 0xFF, 0x7F, 0, 0, 0, 0, 0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0});
        EXPECT_EQ(w, expected);
    }
    {  // top-down rows are written bottom-up with a positive height
        Bytes w = find("24 bits top-down").Write();
        Bytes expected = InfoHeader(3, 2, 24, BI_RGB, 24);
        Append(expected, {255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0});
        Append(expected, {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0});
        EXPECT_EQ(w, expected);
    }
    {  // a core header becomes an info header with RGBQUAD entries
        Bytes w = find("core 1 bit").Write();
        Bytes expected = InfoHeader(3, 2, 1, BI_RGB, 8);
        Append(expected, Quads({0, kWhite}));
        Append(expected, {0xC0, 0, 0, 0, 0xA0, 0, 0, 0});
        EXPECT_EQ(w, expected);
    }
}

TEST(Dib, EmptyDibIsAnEmptyPicture) {
    TDIB d = TDIB::Read({});
    EXPECT_TRUE(d.Empty());
    EXPECT_TRUE(d.Write().empty());
}

TEST(Dib, DamagedDibsFailClosed) {
    auto header = [](int32_t w, int32_t h, uint16_t bits, uint32_t comp) { return InfoHeader(w, h, bits, comp, 0); };
    struct Case {
        const char* name;
        Bytes data;
        bool dibError;  // "DIB is invalid" (else: data ends early)
    } cases[] = {
        {"first field 41", [] { Bytes b; Put32(b, 41); Append(b, Bytes(60, 0)); return b; }(), true},
        {"BI_JPEG", header(1, 1, 24, 4), true},
        {"bit count 7", header(1, 1, 7, 0), true},
        {"RLE8 at 4 bits", header(1, 1, 4, BI_RLE8), true},
        {"bitfields at 24 bits", header(1, 1, 24, BI_BITFIELDS), true},
        {"top-down run-length", header(1, -1, 8, BI_RLE8), true},
        {"zero width", header(0, 1, 24, 0), true},
        {"huge", header(30000, 30000, 1, 0), true},
        {"pixels missing", header(4, 4, 24, 0), false},
        {"palette missing", header(4, 4, 8, 0), false},
        {"cut header", Bytes{40, 0, 0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        if (c.dibError) {
            try {
                TDIB::Read(c.data);
                ADD_FAILURE() << c.name;
            } catch (const DibError& e) {
                EXPECT_STREQ(e.what(), "DIB is invalid") << c.name;
            }
        } else {
            EXPECT_THROW(TDIB::Read(c.data), ReadError) << c.name;
        }
    }
}

TEST(Dib, IndicesPastThePaletteAreBlack) {
    Bytes b = InfoHeader(2, 1, 8, BI_RGB, 4, 2);
    Append(b, Quads({kRed, kGreen}));
    Append(b, {1, 200, 0, 0});
    TDIB d = TDIB::Read(b);
    EXPECT_EQ(Row(d, 0), (std::vector<TColor>{kGreen, 0}));
}

TEST(Dib, RunLengthPastTheEdgesIsClipped) {
    // A run of 200 on a 3-pixel row, a delta past the top, then more data.
    Bytes b = InfoHeader(3, 2, 8, BI_RLE8, 0, 2);
    Append(b, Quads({0, kRed}));
    Append(b, {200, 1, 0, 2, 0, 50, 5, 1});
    TDIB d = TDIB::Read(b);
    EXPECT_EQ(Row(d, 1), (std::vector<TColor>{kRed, kRed, kRed}));
    EXPECT_EQ(Row(d, 0), (std::vector<TColor>{0, 0, 0}));
}

TEST(Dib, BmpFileWithAGapBeforeThePixels) {
    Bytes dib = InfoHeader(1, 1, 24, BI_RGB, 4);
    Bytes file{'B', 'M'};
    Put32(file, 14 + 40 + 6 + 4);
    Put32(file, 0);
    Put32(file, 14 + 40 + 6);  // six bytes of gap
    Append(file, dib);
    Append(file, Bytes(6, 0xAA));
    Append(file, {0, 0, 255, 0});
    TDIB d = TDIB::ReadBmpFile(file);
    EXPECT_EQ(d.PixelAt(0, 0), kRed);
}

}  // namespace

namespace {

TEST(Dib, RunLengthPicturesDrawOnAFileBudget) {
    // Two bytes of run-length data describe a 300 x 200 picture; a budget below its area
    // refuses it, and the budget is shared by the pictures read after it.
    Bytes b = InfoHeader(300, 200, 8, BI_RLE8, 2, 1);
    Append(b, Quads({RGB(1, 2, 3)}));
    Append(b, {0, 1});
    PixelBudget small{300 * 200 - 1};
    EXPECT_THROW(TDIB::Read(b, &small), DibError);
    PixelBudget two{2 * 300 * 200};
    EXPECT_EQ(TDIB::Read(b, &two).PixelAt(299, 199), RGB(1, 2, 3));
    EXPECT_NO_THROW(TDIB::Read(b, &two));
    EXPECT_THROW(TDIB::Read(b, &two), DibError);
    EXPECT_GE(PixelBudget::ForFile(1000).remaining, int64_t{1} << 24);
}

}  // namespace
