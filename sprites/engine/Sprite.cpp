// The sprite tree: lists, Z order, deferred removal and the move and draw passes.
#include "sprites/engine/Sprite.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include <algorithm>
#include <string>

#include "sprites/engine/CollideIndex.h"
#include "sprites/engine/SpriteContact.h"
#include "sprites/engine/SpriteEngine.h"

namespace {

// Rectangles are half-open, so ones that only touch do not overlap: a.Right = 10 and b.Left = 10
// give max 10 < min 10, which is false.
bool Overlap(const TRect& a, const TRect& b) {
    return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) &&
           std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

}  // namespace

// Clamping comes before the cast because converting a double outside int's range is undefined. A
// NaN fails every comparison and lands on the negative limit. For example, -3.7 gives -3 and 1e12
// gives 536870912.
int TruncPixel(double v) {
    constexpr double kLimit = 1 << 29;
    if (!(v > -kLimit)) return -(1 << 29);  // also NaN
    if (v > kLimit) return 1 << 29;
    return static_cast<int>(v);  // the conversion truncates toward zero
}

TSprite::TSprite(TSprite* AParent) : parent_(AParent) {
    if (parent_ != nullptr) {
        // A parent that is its own engine is the engine root. Any other parent passes on its
        // engine, so every sprite reaches its engine without walking up the tree.
        engine_ = parent_->engine_ == parent_ ? static_cast<TSpriteEngine*>(parent_) : parent_->engine_;
        parent_->AddChild(this);
        if (engine_ != nullptr) ++engine_->SpriteCount;
    }
}

// Clear runs first, so the children leave while this sprite still works as their parent.
TSprite::~TSprite() {
    Clear();
    if (parent_ != nullptr) parent_->RemoveChild(this);
    if (engine_ != nullptr && engine_ != this) {
        --engine_->SpriteCount;
        auto& kl = engine_->KillList;
        // The search runs from the back because Sweep deletes KillList.back(), so that entry is
        // found at once. Erasing it lets Sweep's loop advance. A killed sprite that is freed
        // another way also leaves the list, so Sweep never deletes it twice.
        auto it = std::find(kl.rbegin(), kl.rend(), this);
        if (it != kl.rend()) kl.erase(std::next(it).base());
    }
}

void TSprite::DoCollide(TSprite*, bool&) {}

TSpriteContact* TSprite::Contact() { return dynamic_cast<TSpriteContact*>(this); }
void TSprite::DoDraw() {}
void TSprite::DoMove(int) {}

TRect TSprite::GetBounds() {
    return Bounds(TruncPixel(WorldX()), TruncPixel(WorldY()), Width,
                  Height);
}

bool TSprite::HitTest(TSprite*) { return true; }

TSprite* TSprite::Items(int i) const {
    if (!children_) throw ESpriteError("Index of the list exceeds the range. (" + std::to_string(i) + ")");
    return children_->at(static_cast<size_t>(i));
}

// For example, with sibling Zs [1, 3, 3, 5] and a child of Z 3, the loop ends with lo = 1, so the
// child goes in at index 1.
void TSprite::InsertZ(TSprite* child) {
    // Binary search: the child goes before every sibling of equal Z.
    auto& list = *zOrder_;
    int lo = 0;
    int hi = static_cast<int>(list.size()) - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (list[static_cast<size_t>(mid)]->z_ < child->z_)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    list.insert(list.begin() + lo, child);
}

// Both lists are created together on the first child and dropped together on the last one, so they
// either both exist or are both null.
void TSprite::AddChild(TSprite* child) {
    if (!children_) {
        children_ = std::make_unique<std::vector<TSprite*>>();
        zOrder_ = std::make_unique<std::vector<TSprite*>>();
    }
    children_->push_back(child);
    InsertZ(child);
    if (engine_ == this) {
        // This is the child's position in Children, which the collision index uses as its slot.
        child->indexSlot_ = static_cast<int>(children_->size()) - 1;
        static_cast<TSpriteEngine*>(this)->ChildListChanged(child);
    } else if (engine_ != nullptr && parent_ == engine_) {
        static_cast<TSpriteEngine*>(engine_)->ChildListChanged(this);
    }
}

void TSprite::RemoveChild(TSprite* child) {
    if (!children_) return;
    auto it = std::find(children_->begin(), children_->end(), child);
    if (it != children_->end()) children_->erase(it);
    auto zt = std::find(zOrder_->begin(), zOrder_->end(), child);
    if (zt != zOrder_->end()) zOrder_->erase(zt);
    // Dropping the empty lists makes Count 0 and Children() null, which is what ends Clear's loop.
    if (children_->empty()) {
        children_.reset();
        zOrder_.reset();
    }
    if (engine_ == this) {
        // Later children shift down a slot, so the engine rebuilds its index instead of patching
        // it.
        static_cast<TSpriteEngine*>(this)->SpriteFreed(child);
    } else if (engine_ != nullptr && parent_ == engine_) {
        static_cast<TSpriteEngine*>(engine_)->ChildListChanged(this);
    }
}

void TSprite::SetZ(int value) {
    if (value == z_) return;
    z_ = value;
    if (parent_ != nullptr) {
        auto& list = *parent_->zOrder_;
        // The parent's zOrder_ must exist here, because this sprite is one of its children.
        list.erase(std::find(list.begin(), list.end(), this));
        parent_->InsertZ(this);
    }
}

void TSprite::Kill() {
    // The engine belongs to the form, never to its own sweep.
    if (engine_ != nullptr && engine_ != this && !isDead_) {
        isDead_ = true;
        engine_->KillList.push_back(this);
    }
}

void TSprite::Clear() {
    while (children_) delete children_->back();
}

void TSprite::Move(int MoveCount) {
    if (!MoveEnabled) return;
    DoMove(MoveCount);
    // The count is read after DoMove, so children created by a child's move wait until the next
    // frame.
    const int n = Count();
    for (int i = 0; i < n; ++i) (*children_)[static_cast<size_t>(i)]->Move(MoveCount);
}

void TSprite::Draw() {
    if (!Visible) return;
    // Only this sprite's own drawing is culled against the surface. Its children are still
    // visited, while an invisible sprite hides its whole subtree.
    if (engine_ != nullptr && Overlap(GetBounds(), engine_->SurfaceRect)) {
        DoDraw();
        ++engine_->DrawnCount;
    }
    if (!zOrder_) return;
    const size_t n = zOrder_->size();
    // The loop checks zOrder_ and its size again, since a DoDraw may remove children or drop the
    // list entirely.
    for (size_t i = 0; i < n && zOrder_ && i < zOrder_->size(); ++i) (*zOrder_)[i]->Draw();
}

int TSprite::Collide() { return CollideWith(TCollideScope::All); }

int TSprite::CollideExceptProbes() { return CollideWith(TCollideScope::ExceptProbes); }

int TSprite::CollideStoppers() { return CollideWith(TCollideScope::Stoppers); }

bool TSprite::StopsProbes() {
    if (IsTileBackground() || IsObstacleMarker()) return true;
    const TSpriteContact* c = Contact();
    return c != nullptr && c->SolidForProbes();
}

int TSprite::CollideWith(TCollideScope scope) {
    if (engine_ == nullptr) return 0;
    // A query started inside another one's DoCollide keeps its own rule.
    struct Restore {
        TSpriteEngine& e;
        TCollideScope v;
        ~Restore() { e.scope_ = v; }
    } restore{*engine_, engine_->scope_};
    engine_->scope_ = scope;
    return engine_->UseCollideIndex ? engine_->CollideIndexed(this) : engine_->CollideWalk(this);
}

// The world position is the sum of X along the parent chain.
double TSprite::WorldX() const { return parent_ ? X + parent_->WorldX() : double(X); }
double TSprite::WorldY() const { return parent_ ? Y + parent_->WorldY() : double(Y); }

void TSprite::BoundsChanged() {
    if (engine_ == nullptr) return;
    if (engine_ == this)
        static_cast<TSpriteEngine*>(this)->SpriteBoundsChanged(this);
    else if (parent_ == engine_)
        engine_->SpriteBoundsChanged(this);
}

void TSprite::SetFieldBounds(bool v) {
    if (v == fieldBounds_) return;
    fieldBounds_ = v;
    // The index files the sprite again under the new bounds rule.
    BoundsChanged();
}

std::string TSprite::ClassName() const {
    // Demangled once per class; the classes are a fixed few.
    static std::unordered_map<std::type_index, std::string> names;
    const std::type_info& type = typeid(*this);
    auto found = names.find(type);
    if (found != names.end()) return found->second;
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free releases it. When demangling
    // fails, the mangled name is cached instead.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                 std::free);
    std::string name = status == 0 && plain ? std::string(plain.get()) : std::string(type.name());
    return names.emplace(type, std::move(name)).first->second;
}
