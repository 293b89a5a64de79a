// Probe placement and the push-out of the physics base.
#include "sprites/engine/SuperSprite.h"

#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/CheckPointSprite.h"
#include "sprites/engine/CheckSideSprite.h"
#include "sprites/engine/CheckUpSprite.h"
#include "sprites/engine/SpriteEngine.h"

namespace {

using P = TProbeSlot;

// Compiles to an unchecked static_cast, so the result is valid only when the probe in that slot
// really is a T.
template <class T>
T* As(TCheckSprite* p) {
    return static_cast<T*>(p);
}

// Each edge slot gets its own line probe, and Left and Right share one class told apart by side;
// every slot from PointLeft on falls to the default and becomes a point probe.
TCheckSprite* NewProbe(TProbeSlot slot, TSprite* parent) {
    switch (slot) {
        case P::Left: return new TCheckSideSprite(parent, TProbeSide::Left);
        case P::Right: return new TCheckSideSprite(parent, TProbeSide::Right);
        case P::Up: return new TCheckUpSprite(parent);
        case P::Down: return new TCheckDownSprite(parent);
        default: return new TCheckPointSprite(parent);
    }
}

}  // namespace

// Probes are made in TProbeSlot order, right after the sprite. Each one's Owner points back here
// so that ProbeGone can empty its slot.
TSuperSprite::TSuperSprite(TSprite* AParent) : TImageSprite(AParent), TSpriteContact(this) {
    // The probes hang under the engine when there is one, so they join the engine's tree;
    // otherwise they go under the sprite's own parent.
    TSprite* parent = Engine() != nullptr ? static_cast<TSprite*>(Engine()) : AParent;
    for (std::size_t i = 0; i < kProbeSlotCount; ++i) {
        Probes[i] = NewProbe(static_cast<TProbeSlot>(i), parent);
        Probes[i]->Owner = this;
    }
}

// Owner is cleared before the probe is released. Probes in an engine are killed, and the engine's
// tree frees them; a probe with neither engine nor parent is deleted here.
TSuperSprite::~TSuperSprite() {
    for (TCheckSprite* p : Probes)
        if (p != nullptr) {
            p->Owner = nullptr;
            // A probe without an engine was built without a parent: nothing frees it but us.
            if (p->Engine() != nullptr)
                p->Kill();
            else if (p->Parent() == nullptr)
                delete p;
        }
}

// Every slot holding this probe is nulled; an unknown probe changes nothing.
void TSuperSprite::ProbeGone(TCheckSprite* probe) {
    for (TCheckSprite*& slot : Probes)
        if (slot == probe) slot = nullptr;
}

// The slots' classes are fixed by NewProbe, so the typed views are plain casts.
TCheckSideSprite* TSuperSprite::ProbeLeft() const { return As<TCheckSideSprite>(Probe(P::Left)); }
TCheckSideSprite* TSuperSprite::ProbeRight() const { return As<TCheckSideSprite>(Probe(P::Right)); }
TCheckUpSprite* TSuperSprite::ProbeUp() const { return As<TCheckUpSprite>(Probe(P::Up)); }
TCheckDownSprite* TSuperSprite::ProbeDown() const { return As<TCheckDownSprite>(Probe(P::Down)); }
TCheckPointSprite* TSuperSprite::PointLeft() const { return As<TCheckPointSprite>(Probe(P::PointLeft)); }
TCheckPointSprite* TSuperSprite::PointRight() const { return As<TCheckPointSprite>(Probe(P::PointRight)); }
TCheckPointSprite* TSuperSprite::PointTop() const { return As<TCheckPointSprite>(Probe(P::PointTop)); }
TCheckPointSprite* TSuperSprite::PointBelow() const { return As<TCheckPointSprite>(Probe(P::PointBelow)); }
TCheckPointSprite* TSuperSprite::PointTopLeft() const { return As<TCheckPointSprite>(Probe(P::PointTopLeft)); }
TCheckPointSprite* TSuperSprite::PointBottomLeft() const { return As<TCheckPointSprite>(Probe(P::PointBottomLeft)); }
TCheckPointSprite* TSuperSprite::PointTopRight() const { return As<TCheckPointSprite>(Probe(P::PointTopRight)); }
TCheckPointSprite* TSuperSprite::PointBottomRight() const { return As<TCheckPointSprite>(Probe(P::PointBottomRight)); }

// A gone probe reads as "not touching", so rules built on Hit treat a missing probe as open space.
bool TSuperSprite::Hit(TProbeSlot slot) const {
    const TCheckSprite* p = Probe(slot);
    return p != nullptr && p->Touching;
}

// A gone probe is skipped, so positions are set only on live probes.
void TSuperSprite::Place(TProbeSlot slot, double x, double y) {
    TCheckSprite* p = Probe(slot);
    if (p == nullptr) return;
    p->X = x;
    p->Y = y;
}

void TSuperSprite::ClearHit(TProbeSlot slot) {
    if (TCheckSprite* p = Probe(slot)) p->Touching = false;
}

// For a sprite at (100,50), 16 wide and 32 high: Left is at (100,50), Right at (116,50), Down at
// (100,82), PointLeft at (99,66), PointRight at (117,66), PointTop at (108,49), PointBelow at
// (108,84). h/2 and w/2 are integer halves, so a height of 31 puts the side points 15 below the
// top. Clearing every Touching flag means each hit comes from collisions after this call.
void TSuperSprite::PlaceProbes() {
    const double x = X, y = Y;
    const int w = Width, h = Height;
    Place(P::Left, x, y);
    Place(P::Right, x + w, y);
    Place(P::Up, x, y);
    Place(P::Down, x, y + h);
    Place(P::PointLeft, x - 1, y + h / 2);
    Place(P::PointRight, x + w + 1, y + h / 2);
    Place(P::PointTop, x + w / 2, y - 1);
    Place(P::PointBelow, x + w / 2, y + h + 2);
    Place(P::PointTopLeft, x, y);
    Place(P::PointBottomLeft, x, y + h);
    Place(P::PointTopRight, x + w, y);
    Place(P::PointBottomRight, x + w, y + h);
    for (TCheckSprite* p : Probes)
        if (p != nullptr) p->Touching = false;
}

// Each rule moves at most one pixel per frame, using the flags gathered since the last
// PlaceProbes.
void TSuperSprite::Settle() {
    const bool left = Hit(P::Left), right = Hit(P::Right), up = Hit(P::Up), down = Hit(P::Down);
    // Floor and both sides touch but the head is free: the sprite is sunk in the floor and rises
    // one pixel.
    if (down && left && right && !up) Y -= 1;
    // This rule needs no floor. A wall on the left only, with nothing just outside the right edge,
    // pushes the sprite one pixel right.
    if (left && !right && !Hit(P::PointRight)) X += 1;
    // This is the mirror case for a right wall, but only while standing.
    if (down && right && !left && !Hit(P::PointLeft)) X -= 1;
    // The sprite is boxed in on all four lines with ground below it. The side points choose the
    // way out, and failing that the corners vote.
    if (down && right && up && left && Hit(P::PointBelow)) {
        const bool pl = Hit(P::PointLeft), pr = Hit(P::PointRight), pt = Hit(P::PointTop);
        if (pr && !pl && !pt) {
            X -= 1;
        } else if (pl && !pr && !pt) {
            X += 1;
        } else {
            // The corner pairs add independently, so top and bottom votes the same way give a net
            // move of two pixels; opposite votes cancel.
            const bool tl = Hit(P::PointTopLeft), tr = Hit(P::PointTopRight);
            const bool bl = Hit(P::PointBottomLeft), br = Hit(P::PointBottomRight);
            if (tl && !tr) X += 1;
            if (tr && !tl) X -= 1;
            if (bl && !br) X += 1;
            if (br && !bl) X -= 1;
        }
    }
    // Riding the shuttling platform.
    if (Hit(P::PointBelow) && Probe(P::PointBelow)->TouchedSprite != nullptr)
        if (auto* c = dynamic_cast<TSpriteContact*>(Probe(P::PointBelow)->TouchedSprite)) X += c->RiderShift();
}

// Settle runs before Collide, so the push-out uses the previous pass's hits; with PhysicsOn false
// only the animation step runs.
void TSuperSprite::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    if (PhysicsOn) {
        Settle();
        Collide();
    }
}
