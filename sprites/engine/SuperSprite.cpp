// Probe placement and the push-out of the physics base.
#include "sprites/engine/SuperSprite.h"

#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/CheckLeftSprite.h"
#include "sprites/engine/CheckPointSprite.h"
#include "sprites/engine/CheckRightSprite.h"
#include "sprites/engine/CheckUpSprite.h"
#include "sprites/engine/SpriteEngine.h"

namespace {

template <class P>
P* MakeProbe(TSprite* parent, TSuperSprite* owner) {
    P* p = new P(parent);
    p->Owner = owner;
    return p;
}

}  // namespace

TSuperSprite::TSuperSprite(TSprite* AParent) : TImageSprite(AParent), TSpriteContact(this) {
    TSprite* parent = Engine() != nullptr ? static_cast<TSprite*>(Engine()) : AParent;
    ProbeLeft = MakeProbe<TCheckLeftSprite>(parent, this);
    ProbeRight = MakeProbe<TCheckRightSprite>(parent, this);
    ProbeUp = MakeProbe<TCheckUpSprite>(parent, this);
    ProbeDown = MakeProbe<TCheckDownSprite>(parent, this);
    PointLeft = MakeProbe<TCheckPointSprite>(parent, this);
    PointRight = MakeProbe<TCheckPointSprite>(parent, this);
    PointTop = MakeProbe<TCheckPointSprite>(parent, this);
    PointBelow = MakeProbe<TCheckPointSprite>(parent, this);
    PointTopLeft = MakeProbe<TCheckPointSprite>(parent, this);
    PointBottomLeft = MakeProbe<TCheckPointSprite>(parent, this);
    PointTopRight = MakeProbe<TCheckPointSprite>(parent, this);
    PointBottomRight = MakeProbe<TCheckPointSprite>(parent, this);
}

TSuperSprite::~TSuperSprite() {
    TCheckSprite* probes[] = {ProbeLeft,   ProbeRight, ProbeUp,      ProbeDown,       PointLeft,     PointRight,
                              PointTop,    PointBelow, PointTopLeft, PointBottomLeft, PointTopRight, PointBottomRight};
    for (TCheckSprite* p : probes)
        if (p != nullptr) {
            p->Owner = nullptr;
            // A probe without an engine was built without a parent: nothing frees it but us.
            if (p->Engine() != nullptr)
                p->Kill();
            else if (p->Parent() == nullptr)
                delete p;
        }
}

void TSuperSprite::ProbeGone(TCheckSprite* probe) {
    auto forget = [probe](auto*& slot) {
        if (static_cast<TCheckSprite*>(slot) == probe) slot = nullptr;
    };
    forget(ProbeLeft);
    forget(ProbeRight);
    forget(ProbeUp);
    forget(ProbeDown);
    forget(PointLeft);
    forget(PointRight);
    forget(PointTop);
    forget(PointBelow);
    forget(PointTopLeft);
    forget(PointBottomLeft);
    forget(PointTopRight);
    forget(PointBottomRight);
}

bool TSuperSprite::Hit(const TCheckSprite* p) { return p != nullptr && p->Touching; }

void TSuperSprite::Place(TCheckSprite* p, double x, double y) {
    if (p == nullptr) return;
    p->X = x;
    p->Y = y;
}

void TSuperSprite::ClearHit(TCheckSprite* p) {
    if (p != nullptr) p->Touching = false;
}

void TSuperSprite::PlaceProbes() {
    const double x = X, y = Y;
    const int w = Width, h = Height;
    Place(ProbeLeft, x, y);
    Place(ProbeRight, x + w, y);
    Place(ProbeUp, x, y);
    Place(ProbeDown, x, y + h);
    Place(PointLeft, x - 1, y + h / 2);
    Place(PointRight, x + w + 1, y + h / 2);
    Place(PointTop, x + w / 2, y - 1);
    Place(PointBelow, x + w / 2, y + h + 2);
    Place(PointTopLeft, x, y);
    Place(PointBottomLeft, x, y + h);
    Place(PointTopRight, x + w, y);
    Place(PointBottomRight, x + w, y + h);
    TCheckSprite* probes[] = {ProbeLeft,   ProbeRight, ProbeUp,      ProbeDown,       PointLeft,     PointRight,
                              PointTop,    PointBelow, PointTopLeft, PointBottomLeft, PointTopRight, PointBottomRight};
    for (TCheckSprite* p : probes) ClearHit(p);
}

void TSuperSprite::Settle() {
    const bool left = Hit(ProbeLeft), right = Hit(ProbeRight), up = Hit(ProbeUp), down = Hit(ProbeDown);
    if (down && left && right && !up) Y -= 1;
    if (left && !right && !Hit(PointRight)) X += 1;
    if (down && right && !left && !Hit(PointLeft)) X -= 1;
    if (down && right && up && left && Hit(PointBelow)) {
        const bool pl = Hit(PointLeft), pr = Hit(PointRight), pt = Hit(PointTop);
        if (pr && !pl && !pt) {
            X -= 1;
        } else if (pl && !pr && !pt) {
            X += 1;
        } else {
            const bool tl = Hit(PointTopLeft), tr = Hit(PointTopRight);
            const bool bl = Hit(PointBottomLeft), br = Hit(PointBottomRight);
            if (tl && !tr) X += 1;
            if (tr && !tl) X -= 1;
            if (bl && !br) X += 1;
            if (br && !bl) X -= 1;
        }
    }
    // Riding the shuttling platform.
    if (Hit(PointBelow) && PointBelow->TouchedSprite != nullptr)
        if (auto* c = dynamic_cast<TSpriteContact*>(PointBelow->TouchedSprite)) X += c->RiderShift();
}

void TSuperSprite::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    if (PhysicsOn) {
        Settle();
        Collide();
    }
}
