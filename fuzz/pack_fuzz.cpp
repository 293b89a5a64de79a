// Fuzz target: the resource pack loader. Any input must load without crashing; a pack that
// loads without failure must write back to a pack that reads and writes the same again.
#include <cstdint>
#include <algorithm>
#include <span>

#include "data/ResPack.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TResLists lists;
    PackReadResult res = ReadResPack(lists, std::span<const uint8_t>(data, size));
    // Drawing-side views of whatever was read must stay inside the pictures.
    for (int n = 1; n <= 6; ++n) {
        const TDXImageListEX& list = lists.ImageList(n);
        for (int i = 0; i < list.Count(); ++i) {
            const TPictureCollectionItem& it = list[i];
            for (int p = 0; p < std::min(it.PatternCount(), 4); ++p) {
                TRect r = it.PatternRect(p);
                FUZZ_CHECK(r.Left >= 0 && r.Top >= 0 && r.Right <= it.PictureWidth() && r.Bottom <= it.PictureHeight());
            }
        }
    }
    if (res.failed) return 0;
    std::vector<uint8_t> once = WriteResPack(lists);
    TResLists again;
    PackReadResult res2 = ReadResPack(again, once);
    FUZZ_CHECK(!res2.failed && res2.trailerOk);
    FUZZ_CHECK(WriteResPack(again) == once);
    return 0;
}
