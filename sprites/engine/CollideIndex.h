// The engine's collision index: a wrap-around grid of the engine's direct children by
// their rectangles, kept current as sprites move, so a Collide looks only at sprites
// near the asking one and still visits them in creation order.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "media/Rect.h"

class TSprite;
class TSpriteEngine;

class TCollideIndex {
public:
    static constexpr int kCellShift = 5;     // 32-pixel cells
    static constexpr int kGridColumns = 256;  // cells across; positions wrap around
    static constexpr int kGridRows = 32;      // cells down

    explicit TCollideIndex(TSpriteEngine& engine) : engine_(engine) {}

    // Something removed engine children (slots shifted) or moved the engine itself.
    void Invalidate() {
        valid_ = false;
        if (queryActive_) broken_ = true;
    }
    // The running query can no longer trust the cells (the engine itself moved).
    bool QueryBroken() const { return broken_; }
    // A direct child of the engine changed its rectangle, children or bounds kind.
    void MarkDirty(TSprite* s);

    // Brings the cells up to date and lists, in creation order, the slots of children that
    // can hit rect: listed children whose rectangle overlaps it, and every child that is
    // always asked (with children, or bounds of its own). Probes are listed apart and left
    // out when the asking sprite is a probe itself (the engine passes such pairs over).
    void BeginQuery(const TRect& rect, std::vector<int>& slots, bool skipProbes = false);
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
    std::vector<int>& Cell(int cx, int cy, bool probe = false) {
        return (probe ? probeCells_ : cells_)[static_cast<size_t>((cy & (kGridRows - 1)) * kGridColumns +
                                                                  (cx & (kGridColumns - 1)))];
    }
    static bool IsProbe(const TSprite* s);

    TSpriteEngine& engine_;
    bool valid_ = false;
    bool queryActive_ = false;
    bool broken_ = false;
    std::vector<std::vector<int>> cells_ = std::vector<std::vector<int>>(kGridColumns * kGridRows);
    std::vector<std::vector<int>> probeCells_ = std::vector<std::vector<int>>(kGridColumns * kGridRows);
    // By slot: the rectangle a listed sprite had when last placed (still its rectangle
    // unless it has been marked dirty since).
    std::vector<TRect> rects_;
    std::vector<int> scratch_;  // gathering buffer, grown as needed
    std::vector<int> always_;  // sorted slots of children asked on every query
    std::vector<TSprite*> dirty_;
    std::set<int> late_;
};
