// The engine's collision index: a wrap-around grid of the engine's direct children by
// their rectangles, kept current as sprites move, so a Collide looks only at sprites
// near the asking one and still visits them in creation order.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "media/draw/Rect.h"
#include "sprites/engine/Sprite.h"  // TSprite, TSpriteEngine, TCollideScope

class TCollideIndex {
public:
    static constexpr int kCellShift = 4;     // 16-pixel cells
    static constexpr int kGridColumns = 256;  // cells across; positions wrap around
    static constexpr int kGridRows = 32;      // cells down

    explicit TCollideIndex(TSpriteEngine& engine) : engine_(engine) {
        for (auto& list : cells_) list.resize(kGridColumns * kGridRows);
    }

    // Something removed engine children (slots shifted) or moved the engine itself.
    void Invalidate() {
        valid_ = false;
        if (queryActive_) broken_ = true;
    }
    // The running query can no longer trust the cells (the engine itself moved).
    bool QueryBroken() const { return broken_; }
    // A direct child of the engine changed its rectangle, children or bounds kind.
    void MarkDirty(TSprite* s);

    // Brings the cells up to date and lists, in creation order, the slots of listed
    // children whose rectangle overlaps rect (as it is now: one that changes during the
    // query is marked Late) and whom the scope asks: probes and what stops probes are
    // filed apart, so that a probe's query does not even look at what it passes over. The
    // children asked on every query (with children, or bounds of its own) are not listed:
    // see Always.
    void BeginQuery(const TRect& rect, std::vector<int>& slots, TCollideScope scope = TCollideScope::All);
    // Sorted slots of the children asked on every query, valid until the next BeginQuery.
    const std::vector<int>& Always() const { return always_; }
    void EndQuery() {
        queryActive_ = false;
        late_.clear();
    }
    // Slots marked dirty while the query ran: they must be visited too.
    std::set<int>& Late() { return late_; }

private:
    void Rebuild();
    void Place(TSprite* s);
    void Unplace(TSprite* s);
    bool Restate(TSprite* s);
    // The three sets of cells a listed sprite goes into: what stops probes, probes, the rest.
    enum List : uint8_t { kStoppers, kProbes, kOthers, kLists };
    // The slots listed in a cell, kept in slot order: a query reads their rectangles in
    // address order, and a sprite leaving is found by halving.
    using CellList = std::vector<int>;
    CellList& Cell(int cx, int cy, int list) {
        return cells_[static_cast<size_t>(list)][static_cast<size_t>((cy & (kGridRows - 1)) * kGridColumns +
                                                                     (cx & (kGridColumns - 1)))];
    }

    TSpriteEngine& engine_;
    bool valid_ = false;
    bool queryActive_ = false;
    bool broken_ = false;
    std::vector<CellList> cells_[kLists];
    // By slot: the rectangle a listed sprite had when last placed or restated (still its
    // rectangle unless it has been marked dirty since).
    std::vector<TRect> rects_;
    std::vector<int> scratch_;  // the overlapping slots as gathered, grown as needed
    // The gathered slots as bits, one per slot, with a summary bit per word of them: read
    // back in order they come out sorted and once each, however many cells listed them.
    // Both are all zero between queries.
    std::vector<uint64_t> bits_;
    std::vector<uint64_t> summary_;
    std::vector<int> always_;  // sorted slots of children asked on every query
    std::vector<TSprite*> dirty_;
    std::set<int> late_;
};
