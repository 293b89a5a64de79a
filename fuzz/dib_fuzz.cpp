// Fuzz target: the DIB decoder, as a pack's "TDIB" block and as a whole .bmp file. A picture
// that decodes must write back to one that decodes to the same pixels.
#include <cstdint>
#include <span>

#include "media/ByteReader.h"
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> in(data, size);
    try {
        TDIB dib = TDIB::Read(in);
        FUZZ_CHECK(dib.Pixels().size() == static_cast<size_t>(dib.Width()) * dib.Height());
        RoundTrip(dib);
    } catch (const DibError&) {
    } catch (const ReadError&) {
    }
    try {
        TDIB dib = TDIB::ReadBmpFile(in);
        RoundTrip(dib);
    } catch (const DibError&) {
    } catch (const ReadError&) {
    }
    return 0;
}
