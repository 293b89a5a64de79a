// Fuzz target: a bitmap font property block, and the six-font file. A block that reads
// must write back to the same block, and every text must measure and draw inside the
// surface without touching anything out of bounds.
#include <cstdint>
#include <span>
#include <string>

#include "data/DuzFont.h"
#include "fuzz/FuzzCheck.h"
#include "media/formats/ByteReader.h"
#include "media/draw/Surface.h"

namespace {

// Draws a short text taken from the input (a whole 255-glyph line of 255x255 glyphs
// would only make the fuzzer slow) and measures every code.
void Exercise(const TDuzFont& font, std::span<const uint8_t> bytes) {
    std::string all;
    for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
    std::string text = "A B\xff";
    for (size_t i = 0; i < bytes.size() && i < 6; ++i) text.push_back(static_cast<char>(bytes[bytes.size() - 1 - i]));
    Surface s(64, 32);
    font.DrawString(s, -3, -5, text);
    font.DrawString(s, 10, 4, text);
    int w = font.TextWidth(all);
    FUZZ_CHECK(w >= -128 * 255 && w <= 255 * 255 * 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    try {
        TDuzFont font;
        font.ReadDuzStrukt(bytes);
        std::vector<uint8_t> written = font.DuzStrukt().Write();
        TUHWstrukt back;
        back.Read(written);
        FUZZ_CHECK(back.Write() == written);
        FUZZ_CHECK(back.DataSize() == font.DuzStrukt().DataSize());
        Exercise(font, bytes);
    } catch (const ReadError&) {
    }
    try {
        auto table = ReadFontTable(bytes);
        for (const TDuzFont& font : table) Exercise(font, bytes);
    } catch (const ReadError&) {
    }
    return 0;
}
