// Fuzz target: the DIB decoder, as a pack's "TDIB" block and as a whole .bmp file. A picture
// that decodes must write back to one that decodes to the same pixels.
//
// Each input decodes within a pixel budget, as in a pack, but a smaller one: a run-length
// header of a few bytes may describe 2^24 pixels, and pictures that large run the same
// code as small ones at a thousandth of the speed. Pictures past it are refused before
// they are decoded (the budget's own path).
#include <cstdint>
#include <span>

#include "media/formats/ByteReader.h"
#include "data/Dib.h"
#include "fuzz/FuzzCheck.h"

namespace {

void RoundTrip(const TDIB& dib) {
    std::vector<uint8_t> once = dib.Write();
    TDIB back = TDIB::Read(once);
    FUZZ_CHECK(back.Width() == dib.Width() && back.Height() == dib.Height());
    FUZZ_CHECK(back.Pixels() == dib.Pixels());
    FUZZ_CHECK(back.Write() == once);
}

}  // namespace

namespace {
PixelBudget InputBudget(size_t size) { return {(int64_t{1} << 16) + 256 * static_cast<int64_t>(size)}; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> in(data, size);
    try {
        PixelBudget budget = InputBudget(size);
        TDIB dib = TDIB::Read(in, &budget);
        FUZZ_CHECK(dib.Pixels().size() == static_cast<size_t>(dib.Width()) * dib.Height());
        RoundTrip(dib);
    } catch (const DibError&) {
    } catch (const ReadError&) {
    }
    try {
        PixelBudget budget = InputBudget(size);
        TDIB dib = TDIB::ReadBmpFile(in, &budget);
        RoundTrip(dib);
    } catch (const DibError&) {
    } catch (const ReadError&) {
    }
    return 0;
}
