// The run form of a text mask: the glyphs and their outline ring, made once per mask.
#include "media/draw/TextRasterizer.h"

namespace {

// Appends the runs of set cells in one row of flags; firstCol is the column of flags[0].
void AppendRuns(std::vector<TextRun>& runs, int row, int firstCol, const std::vector<uint8_t>& flags) {
    // Each maximal run of non-zero flags becomes one TextRun [i, j) shifted by firstCol. For
    // example, flags 0,1,1,0,1 with firstCol -1 give columns [0,2) and [3,4).
    const int n = static_cast<int>(flags.size());
    for (int i = 0; i < n;) {
        if (!flags[static_cast<size_t>(i)]) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && flags[static_cast<size_t>(j)]) ++j;
        runs.push_back({row, firstCol + i, firstCol + j});
        i = j;
    }
}

}  // namespace

TextMask TextMask::FromInk(int width, int height, std::vector<uint8_t> ink) {
    TextMask mask;
    // A non-positive side, or a grid whose size does not match width*height, returns an empty mask
    // with no runs.
    if (width <= 0 || height <= 0 || ink.size() != static_cast<size_t>(width) * height) return mask;
    mask.width = width;
    mask.height = height;
    // Cells are normalised to 0 or 1, so ink holds only those two values.
    for (uint8_t& cell : ink) cell = cell != 0 ? 1 : 0;
    mask.ink = std::move(ink);
    // Everything outside the grid counts as uninked. This lets the ring loop probe neighbours at
    // -1 and at width without bounds checks of its own.
    auto inked = [&](int col, int row) {
        return col >= 0 && row >= 0 && col < width && row < height &&
               mask.ink[static_cast<size_t>(row) * width + col] != 0;
    };
    std::vector<uint8_t> flags;
    for (int row = 0; row < height; ++row) {
        flags.assign(mask.ink.begin() + static_cast<std::ptrdiff_t>(row) * width,
                     mask.ink.begin() + static_cast<std::ptrdiff_t>(row + 1) * width);
        AppendRuns(mask.inkRuns, row, 0, flags);
    }
    // The ring reaches one pixel past the mask on every side.
    for (int row = -1; row <= height; ++row) {
        // Flag 0 stands for column -1, hence width + 2 cells and the +1 shift below. Passing
        // firstCol -1 to AppendRuns undoes that shift.
        flags.assign(static_cast<size_t>(width) + 2, 0);
        for (int col = -1; col <= width; ++col) {
            // A covered pixel is never part of the ring, even when it touches other ink.
            if (inked(col, row)) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = inked(col + dx, row + dy);
            flags[static_cast<size_t>(col) + 1] = near ? 1 : 0;
        }
        AppendRuns(mask.ringRuns, row, -1, flags);
    }
    return mask;
}

const TextMask* TextMaskCache::Find(std::string_view utf8, int pointSize, bool bold) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        const auto& [text, size, weight] = it->first;
        if (size == pointSize && weight == bold && text == utf8) {
            // splice moves the found entry to the front without copying it, which keeps the list
            // ordered most recent first. The returned pointer stays valid until Put or Clear drops
            // that entry.
            entries_.splice(entries_.begin(), entries_, it);
            return &entries_.front().second;
        }
    }
    return nullptr;
}

const TextMask& TextMaskCache::Put(std::string_view utf8, int pointSize, bool bold, TextMask mask) {
    // Put does not look for an existing key, so a text already held is added a second time.
    entries_.emplace_front(Key{std::string(utf8), pointSize, bold}, std::move(mask));
    // One entry is added per call, so dropping the single back entry, the least recently found or
    // added, keeps the size at kSize.
    if (entries_.size() > kSize) entries_.pop_back();
    return entries_.front().second;
}
