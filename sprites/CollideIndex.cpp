// The collision index: wrap-around grid cells of slots, refreshed from the dirty list.
#include "sprites/CollideIndex.h"

#include <algorithm>

#include "sprites/SpriteEngine.h"

namespace {

// Cell span of rect along one axis, clamped to the grid's side (wrapping covers the rest).
void Span(int lo, int hi, int& c0, int& c1) {
    // A cell index is the coordinate shifted right by kCellShift; hi is exclusive, hence hi - 1. A
    // span of kGridSide cells or more is cut to the whole axis, because Cell wraps and every cell
    // would be visited anyway.
    c0 = lo >> TCollideIndex::kCellShift;
    c1 = (hi - 1) >> TCollideIndex::kCellShift;
    if (c1 - c0 >= TCollideIndex::kGridSide) {
        c0 = 0;
        c1 = TCollideIndex::kGridSide - 1;
    }
}

}  // namespace

// During a query, a sprite that changes has its slot put in late_. While the index is invalid
// nothing is queued, since Rebuild places every sprite. indexDirty_ keeps a sprite from entering
// dirty_ twice.
void TCollideIndex::MarkDirty(TSprite* s) {
    if (queryActive_ && s->indexSlot_ >= 0) late_.insert(s->indexSlot_);
    if (!valid_ || s->indexDirty_) return;
    s->indexDirty_ = true;
    dirty_.push_back(s);
}

// A sprite's slot is its position among the engine's children. The flags are reset before Place so
// that every sprite starts unplaced.
void TCollideIndex::Rebuild() {
    for (auto& c : cells_) c.clear();
    always_.clear();
    dirty_.clear();
    const int n = engine_.Count();
    for (int i = 0; i < n; ++i) {
        TSprite* s = (*engine_.Children())[static_cast<size_t>(i)];
        s->indexSlot_ = i;
        s->indexDirty_ = false;
        s->indexMode_ = 0;
        Place(s);
    }
    valid_ = true;
}

void TCollideIndex::Place(TSprite* s) {
    // Sprites with children, or without field bounds, go to always_. It is kept sorted so Unplace
    // can find them by binary search and queries can append the list whole.
    if (s->children_ || !s->fieldBounds_) {
        s->indexMode_ = 2;
        always_.insert(std::lower_bound(always_.begin(), always_.end(), s->indexSlot_), s->indexSlot_);
        return;
    }
    const TRect r = s->GetBounds();
    if (r.Empty()) {
        s->indexMode_ = 0;  // overlaps nothing and has no children to descend into
        return;
    }
    // The cell ranges are stored on the sprite so Unplace clears the very cells used here, even
    // after the sprite's bounds change.
    Span(r.Left, r.Right, s->cellX0_, s->cellX1_);
    Span(r.Top, r.Bottom, s->cellY0_, s->cellY1_);
    for (int cy = s->cellY0_; cy <= s->cellY1_; ++cy)
        for (int cx = s->cellX0_; cx <= s->cellX1_; ++cx) Cell(cx, cy).push_back(s->indexSlot_);
    s->indexMode_ = 1;
}

void TCollideIndex::Unplace(TSprite* s) {
    if (s->indexMode_ == 1) {
        for (int cy = s->cellY0_; cy <= s->cellY1_; ++cy)
            for (int cx = s->cellX0_; cx <= s->cellX1_; ++cx) {
                auto& c = Cell(cx, cy);
                auto it = std::find(c.begin(), c.end(), s->indexSlot_);
                if (it != c.end()) {
                    *it = c.back();
                    c.pop_back();
                }
            }
    } else if (s->indexMode_ == 2) {
        auto it = std::lower_bound(always_.begin(), always_.end(), s->indexSlot_);
        if (it != always_.end() && *it == s->indexSlot_) always_.erase(it);
    }
    s->indexMode_ = 0;
}

void TCollideIndex::BeginQuery(const TRect& rect, std::vector<int>& slots) {
    if (!valid_) {
        Rebuild();
    } else {
        // Each dirty sprite leaves its old cells and enters its new ones before the query reads
        // them.
        for (TSprite* s : dirty_) {
            Unplace(s);
            s->indexDirty_ = false;
            Place(s);
        }
        dirty_.clear();
    }
    late_.clear();
    queryActive_ = true;
    broken_ = false;
    slots.clear();
    if (engine_.Children() == nullptr) return;
    if (!rect.Empty()) {
        // A fresh stamp makes the marks of earlier queries stale, so a sprite spanning several
        // cells is added only once.
        ++stamp_;
        const auto& children = *engine_.Children();
        int x0, x1, y0, y1;
        Span(rect.Left, rect.Right, x0, x1);
        Span(rect.Top, rect.Bottom, y0, y1);
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                for (int slot : Cell(cx, cy)) {
                    TSprite* s = children[static_cast<size_t>(slot)];
                    if (s->stamp_ != stamp_) {
                        s->stamp_ = stamp_;
                        slots.push_back(slot);
                    }
                }
    }
    // Sorting and removing repeats leave the slots ascending, each slot once.
    slots.insert(slots.end(), always_.begin(), always_.end());
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
}
