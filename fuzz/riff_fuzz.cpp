// Fuzz target: the RIFF WAVE chunk walk of the wave list. A wave that reads must write back
// to an image that reads to the same format and samples.
#include <cstdint>
#include <span>

#include "data/Wave.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        TWave w = TWave::ReadRiff(std::span<const uint8_t>(data, size));
        FUZZ_CHECK(!w.Empty());
        TWave back = TWave::ReadRiff(w.WriteRiff());
        FUZZ_CHECK(back.format == w.format && back.data == w.data);
    } catch (const WaveError&) {
    }
    return 0;
}
