// The sprite engine: sweep, draw, surface and the two ways of answering Collide.
#include "sprites/engine/SpriteEngine.h"

#include <algorithm>

#include "media/draw/Surface.h"
#include "sprites/engine/CollideIndex.h"

namespace {

bool Overlap(const TRect& a, const TRect& b) {
    return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) &&
           std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

}  // namespace

TSpriteEngine::TSpriteEngine(TSprite*) : TSprite(nullptr), index_(std::make_unique<TCollideIndex>(*this)) {
    SetEngine(this);
}

TSpriteEngine::~TSpriteEngine() {
    // Children first, while the kill list and the index still exist.
    Clear();
}

void TSpriteEngine::Sweep() {
    while (!KillList.empty()) delete KillList.back();
}

void TSpriteEngine::Draw() {
    DrawnCount = 0;
    // Nothing is drawn while no surface is attached or it cannot be drawn on.
    if (Surface == nullptr || !Surface->CanDraw()) return;
    TSprite::Draw();
}

void TSpriteEngine::SetSurface(::Surface* surface) {
    Surface = surface;
    if (Surface != nullptr) {
        SurfaceRect = Surface->ClipRect();
        Width = Surface->Width();
        Height = Surface->Height();
    }
}

void TSpriteEngine::VisitOne(TSprite* s) {
    if (!s->CollideEnabled) return;
    // In a probe's own test other probes are passed over (CollideExceptProbes), and in a
    // head or side probe's whatever does not stop it (CollideStoppers); not their children.
    if ((scope_ != TCollideScope::All && s->TileRole == TTileRole::Probe) ||
        (scope_ == TCollideScope::Stoppers && !s->StopsProbes())) {
        VisitChildren(s);
        return;
    }
    if (s != HitSprite && Overlap(s->GetBounds(), HitRect) && HitSprite->HitTest(s) && s->HitTest(HitSprite)) {
        ++HitCount;
        HitSprite->DoCollide(s, HitDone);
        if (!HitSprite->CollideEnabled || HitSprite->IsDead()) HitDone = true;
    }
    if (!HitDone) VisitChildren(s);
}

void TSpriteEngine::VisitOverlapping(TSprite* s) {
    // VisitOne for a listed child of the index whose rectangle is known to overlap, and
    // whom the query's scope asks (the index lists no one else).
    if (!s->CollideEnabled) return;
    if (s != HitSprite && HitSprite->HitTest(s) && s->HitTest(HitSprite)) {
        ++HitCount;
        HitSprite->DoCollide(s, HitDone);
        if (!HitSprite->CollideEnabled || HitSprite->IsDead()) HitDone = true;
    }
    // A listed child has no children, unless this DoCollide just gave it some.
    if (!HitDone) VisitChildren(s);
}

void TSpriteEngine::VisitChildren(TSprite* s) {
    const int n = s->Count();
    for (int i = 0; i < n; ++i) VisitOne((*s->children_)[static_cast<size_t>(i)]);
}

int TSpriteEngine::CollideWalk(TSprite* prober) {
    TSpriteEngine* e = prober->Engine();
    if (e == nullptr || prober->IsDead() || !prober->CollideEnabled) return 0;
    ++e->queryGeneration_;
    e->HitCount = 0;
    e->HitDone = false;
    e->HitRect = prober->GetBounds();
    e->HitSprite = prober;
    e->VisitChildren(e);
    return e->HitCount;
}

int TSpriteEngine::CollideIndexed(TSprite* prober) {
    if (prober->IsDead() || !prober->CollideEnabled) return 0;
    const uint64_t generation = ++queryGeneration_;
    HitCount = 0;
    HitDone = false;
    HitRect = prober->GetBounds();
    HitSprite = prober;
    const int count = Count();  // children made during the query are not visited
    // One candidate buffer per nesting depth, kept between frames.
    if (slotPool_.size() <= static_cast<size_t>(queryDepth_)) slotPool_.resize(queryDepth_ + 1);
    std::vector<int> slots = std::move(slotPool_[static_cast<size_t>(queryDepth_)]);
    ++queryDepth_;
    struct Release {
        TSpriteEngine& e;
        std::vector<int>& v;
        ~Release() { e.slotPool_[static_cast<size_t>(--e.queryDepth_)] = std::move(v); }
    } release{*this, slots};
    index_->BeginQuery(HitRect, slots, scope_);
    // The children asked every time, merged in on the way: the list stays as it is until
    // the next query begins, and a query run from a DoCollide ends this walk below.
    const std::vector<int>& always = index_->Always();
    auto& late = index_->Late();
    size_t next = 0, nextAlways = 0;
    int cursor = -1;
    for (;;) {
        if (queryGeneration_ != generation || index_->QueryBroken()) {
            // A DoCollide ran a Collide of its own (the engine's hit state is now that
            // query's) or moved the engine: the rest is walked plainly, as the walk would.
            index_->EndQuery();
            for (int i = cursor + 1; i < count; ++i) VisitOne((*children_)[static_cast<size_t>(i)]);
            return HitCount;
        }
        while (next < slots.size() && slots[next] <= cursor) ++next;
        while (nextAlways < always.size() && always[nextAlways] <= cursor) ++nextAlways;
        // A listed child's rectangle is known to overlap, unless it changed since.
        int slot = count;
        bool known = false;
        if (next < slots.size()) {
            slot = slots[next];
            known = true;
        }
        if (nextAlways < always.size() && always[nextAlways] < slot) {
            slot = always[nextAlways];
            known = false;
        }
        if (!late.empty()) {
            auto lt = late.upper_bound(cursor);
            if (lt != late.end() && *lt <= slot) {
                slot = *lt;
                known = false;
            }
        }
        if (slot >= count) break;
        cursor = slot;
        TSprite* s = (*children_)[static_cast<size_t>(slot)];
        if (known)
            VisitOverlapping(s);
        else
            VisitOne(s);
    }
    index_->EndQuery();
    return HitCount;
}

void TSpriteEngine::ChildListChanged(TSprite* s) { index_->MarkDirty(s); }

void TSpriteEngine::SpriteBoundsChanged(TSprite* s) {
    if (s == this)
        index_->Invalidate();
    else
        index_->MarkDirty(s);
}

void TSpriteEngine::SpriteFreed(TSprite*) {
    // Later slots shift: the index is rebuilt at the next query (it never reads a freed
    // sprite's pointer from its dirty list).
    index_->Invalidate();
}
