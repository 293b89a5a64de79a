// The collision index: wrap-around grid cells of slots, refreshed from the dirty list.
#include "sprites/engine/CollideIndex.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

#include "sprites/engine/SpriteEngine.h"

namespace {

// Cell span of [lo, hi) along one axis, clamped to the grid's side (wrapping covers the rest).
void Span(int lo, int hi, int side, int& c0, int& c1) {
    // C++20 right shifts round down, so a coordinate of -5 falls in cell -1, which Cell masks to
    // the last column or row; [0, 32) spans cells 0 to 1, since the right edge is exclusive.
    c0 = lo >> TCollideIndex::kCellShift;
    c1 = (hi - 1) >> TCollideIndex::kCellShift;
    // A rectangle as wide as the grid or wider would reach some wrapped cells twice, so every cell
    // of that axis is taken instead.
    if (c1 - c0 >= side) {
        c0 = 0;
        c1 = side - 1;
    }
}

}  // namespace

void TCollideIndex::MarkDirty(TSprite* s) {
    // This runs before the valid check: the running query has already gathered its slots, so this
    // sprite must be revisited however the cells stand.
    if (queryActive_ && s->indexSlot_ >= 0) late_.insert(s->indexSlot_);
    // While the index is invalid, the next BeginQuery rebuilds everything anyway; indexDirty_
    // keeps a sprite from entering dirty_ twice.
    if (!valid_ || s->indexDirty_) return;
    s->indexDirty_ = true;
    dirty_.push_back(s);
}

void TCollideIndex::Rebuild() {
    for (auto& list : cells_)
        for (auto& c : list) c.clear();
    always_.clear();
    dirty_.clear();
    const int n = engine_.Count();
    rects_.assign(static_cast<size_t>(n), TRect{});
    for (int i = 0; i < n; ++i) {
        TSprite* s = (*engine_.Children())[static_cast<size_t>(i)];
        // The slot is the child's index in the engine's list; rects_ and every cell list are keyed
        // by it.
        s->indexSlot_ = i;
        s->indexDirty_ = false;
        s->indexMode_ = 0;
        Place(s);
    }
    valid_ = true;
}

void TCollideIndex::Place(TSprite* s) {
    // Mode 2: the sprite goes into always_, kept sorted by a binary-search insert, and no cell
    // holds it.
    if (s->children_ || !s->fieldBounds_) {
        s->indexMode_ = 2;
        always_.insert(std::lower_bound(always_.begin(), always_.end(), s->indexSlot_), s->indexSlot_);
        return;
    }
    const TRect r = s->GetBounds();
    // Mode 0: the sprite is in no cell and not in always_, so no query returns it until it is
    // marked dirty and placed again.
    if (r.Empty()) {
        s->indexMode_ = 0;  // overlaps nothing and has no children to descend into
        return;
    }
    const int slot = s->indexSlot_;
    s->indexList_ = s->TileRole == TTileRole::Probe ? kProbes : s->StopsProbes() ? kStoppers : kOthers;
    // A child added after the last rebuild can have a slot past the end of rects_.
    if (rects_.size() <= static_cast<size_t>(slot)) rects_.resize(static_cast<size_t>(slot) + 1);
    rects_[static_cast<size_t>(slot)] = r;
    Span(r.Left, r.Right, kGridColumns, s->cellX0_, s->cellX1_);
    Span(r.Top, r.Bottom, kGridRows, s->cellY0_, s->cellY1_);
    for (int cy = s->cellY0_; cy <= s->cellY1_; ++cy)
        for (int cx = s->cellX0_; cx <= s->cellX1_; ++cx) {
            CellList& cell = Cell(cx, cy, s->indexList_);
            // A rebuild places in slot order: the end, as a rule.
            cell.insert(cell.empty() || cell.back() < slot ? cell.end()
                                                           : std::lower_bound(cell.begin(), cell.end(), slot),
                        slot);
        }
    s->indexMode_ = 1;
}

bool TCollideIndex::Restate(TSprite* s) {
    // A listed sprite that moved within its cells only needs its rectangle updated.
    if (s->indexMode_ != 1 || s->children_ || !s->fieldBounds_) return false;
    const TRect r = s->GetBounds();
    if (r.Empty()) return false;
    int x0, x1, y0, y1;
    Span(r.Left, r.Right, kGridColumns, x0, x1);
    Span(r.Top, r.Bottom, kGridRows, y0, y1);
    // For example, moving from x 18 to x 20 with width 8 stays in column 1, so only rects_
    // changes.
    if (x0 != s->cellX0_ || x1 != s->cellX1_ || y0 != s->cellY0_ || y1 != s->cellY1_) return false;
    rects_[static_cast<size_t>(s->indexSlot_)] = r;
    return true;
}

void TCollideIndex::Unplace(TSprite* s) {
    if (s->indexMode_ == 1) {
        for (int cy = s->cellY0_; cy <= s->cellY1_; ++cy)
            for (int cx = s->cellX0_; cx <= s->cellX1_; ++cx) {
                CellList& cell = Cell(cx, cy, s->indexList_);
                auto it = std::lower_bound(cell.begin(), cell.end(), s->indexSlot_);
                if (it != cell.end() && *it == s->indexSlot_) cell.erase(it);
            }
    } else if (s->indexMode_ == 2) {
        auto it = std::lower_bound(always_.begin(), always_.end(), s->indexSlot_);
        if (it != always_.end() && *it == s->indexSlot_) always_.erase(it);
    }
    s->indexMode_ = 0;
}

void TCollideIndex::BeginQuery(const TRect& rect, std::vector<int>& slots, TCollideScope scope) {
    // The first query after an invalidation rebuilds; otherwise only the sprites marked dirty
    // since the last query are refreshed.
    if (!valid_) {
        Rebuild();
    } else {
        for (TSprite* s : dirty_) {
            s->indexDirty_ = false;
            if (!Restate(s)) {
                Unplace(s);
                Place(s);
            }
        }
        dirty_.clear();
    }
    // From here until EndQuery, MarkDirty records changed slots in late_; queryActive_ stays set
    // even on the early return below.
    late_.clear();
    queryActive_ = true;
    broken_ = false;
    slots.clear();
    if (engine_.Children() == nullptr || rect.Empty()) return;
    // There is one bit per slot, rounded up to 64-bit words, so 130 children need 3 words; each
    // summary word covers 64 words, or 4096 slots. The buffers only grow.
    const size_t words = (static_cast<size_t>(engine_.Count()) + 63) / 64;
    if (bits_.size() < words) {
        bits_.resize(words, 0);
        summary_.resize((words + 63) / 64, 0);
    }
    int x0, x1, y0, y1;
    Span(rect.Left, rect.Right, kGridColumns, x0, x1);
    Span(rect.Top, rect.Bottom, kGridRows, y0, y1);
    // Branch-free: whether an entry overlaps is a coin toss for the predictor, so every
    // slot is written and the count advances only for overlapping ones.
    const TRect* rects = rects_.data();
    size_t n = 0;
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx)
            for (int list = kStoppers; list < kLists; ++list) {
                // Stopper cells are always read, probe cells only for scope All, and the other
                // cells for every scope except Stoppers.
                if ((list == kProbes && scope != TCollideScope::All) ||
                    (list == kOthers && scope == TCollideScope::Stoppers))
                    continue;
                const CellList& cell = Cell(cx, cy, list);
                // Every entry of a cell is written before its overlap is known, so room for the
                // whole cell is needed.
                if (scratch_.size() < n + cell.size()) scratch_.resize(2 * (n + cell.size()));
                int* out = scratch_.data();
                for (int slot : cell) {
                    const TRect& r = rects[slot];
                    out[n] = slot;
                    // The comparisons are strict, so [0, 16) and [16, 32) do not overlap. A sprite
                    // spanning several cells is gathered once per cell.
                    n += (std::max(r.Left, rect.Left) < std::min(r.Right, rect.Right)) &
                         (std::max(r.Top, rect.Top) < std::min(r.Bottom, rect.Bottom));
                }
            }
    uint64_t* bits = bits_.data();
    uint64_t* summary = summary_.data();
    // Setting bits removes those duplicates: slot 70 sets bit 6 of word 1 and bit 1 of summary
    // word 0.
    for (size_t i = 0; i < n; ++i) {
        const int slot = scratch_[i];
        bits[slot >> 6] |= uint64_t{1} << (slot & 63);
        summary[slot >> 12] |= uint64_t{1} << ((slot >> 6) & 63);
    }
    // Read back in slot order, clearing as it goes.
    for (size_t w = 0; w < summary_.size(); ++w) {
        // std::exchange reads and zeroes each word, so both bitmaps are all zero again when the
        // loop ends; sw &= sw - 1 drops the lowest set bit each turn.
        for (uint64_t sw = std::exchange(summary[w], 0); sw != 0; sw &= sw - 1) {
            const size_t word = w * 64 + static_cast<size_t>(std::countr_zero(sw));
            for (uint64_t b = std::exchange(bits[word], 0); b != 0; b &= b - 1)
                slots.push_back(static_cast<int>(word * 64) + std::countr_zero(b));
        }
    }
}
