// Platforms: the picture of the level, standing on them and being carried by them.
#include "sprites/objects/platforms/Pedal.h"

#include <algorithm>
#include <string>

#include "data/LevelTraits.h"
#include "media/draw/Rect.h"
#include "sprites/GameHost.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/ScrollBackground.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/engine/SuperSprite.h"

namespace {

bool Meets(const TRect& a, const TRect& b) {
    return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) && std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Whether a solid cell of the level lies under the screen rectangle r.
bool SolidTileIn(const TRect& r) {
    const TScrollBackground* bg = LevelBackground();
    if (bg == nullptr || !bg->CollideEnabled) return false;
    const int tw = bg->TileWidth(), th = bg->TileHeight();
    if (tw <= 0 || th <= 0) return false;
    // Map pixels, as the background's own tile test counts them.
    const int ox = TruncPixel(bg->WorldX()), oy = TruncPixel(bg->WorldY());
    for (int row = FloorDiv(r.Top - oy, th); row <= FloorDiv(r.Bottom - 1 - oy, th); ++row)
        for (int col = FloorDiv(r.Left - ox, tw); col <= FloorDiv(r.Right - 1 - ox, tw); ++col)
            if (bg->GetSolid(col, row)) return true;
    return false;
}

}  // namespace

const char* TPedal::PictureName() {
    const std::string level = GameHost() != nullptr ? GameHost()->LevelName() : std::string();
    return LevelTraitsNamed(level).SecondPlatformPicture ? "pedal2" : "pedal";
}

TPedal::TPedal(TSprite* AParent) : TGameSprite(AParent) {
    if (TDXImageListEX* list = HostImageList(ImageListNo::Items)) SetImage(list, PictureName());
    SetZ(2);
    CanTrample = true;
}

void TPedal::DoMove(int MoveCount) {
    riders_.clear();
    TGameSprite::DoMove(MoveCount);
    Collide();
    // The travel of the level's own frame: the scroll was taken off in the step above.
    const double x0 = X;
    if (Travel(MoveCount)) CarryRiders(X - x0);
    riders_.clear();
}

void TPedal::DoCollide(TSprite* Other, bool&) {
    if (dynamic_cast<TScrollBackground*>(Other) != nullptr) return;
    // Only the flag: the probe's TouchedSprite stays what the probe itself last found.
    if (auto* rider = dynamic_cast<TSuperSprite*>(Other))
        if (TCheckDownSprite* feet = rider->ProbeDown()) feet->Touching = true;
    // A foot probe on the plank: its owner stands on it, unless its feet are already deep
    // in the plank (it is passing through or was pushed in from the side) or it takes no
    // part in collisions (killed, falling out of the level).
    auto* feet = dynamic_cast<TCheckDownSprite*>(Other);
    if (feet == nullptr || feet->Owner == nullptr) return;
    auto* owner = dynamic_cast<TSprite*>(feet->Owner);
    if (owner == nullptr || owner == this || owner->IsDead() || !owner->CollideEnabled) return;
    if (auto* physics = dynamic_cast<TSuperSprite*>(owner); physics != nullptr && !physics->PhysicsOn) return;
    const double feetY = owner->WorldY() + owner->Height;
    if (feetY > WorldY() + RiderDepth() || feetY < WorldY() - 1) return;
    if (!IsRider(owner)) riders_.push_back(owner);
}

bool TPedal::IsRider(const TSprite* sprite) const {
    return std::find(riders_.begin(), riders_.end(), sprite) != riders_.end();
}

bool TPedal::Blocked(const TSprite& rider, double dx, double dy) const {
    const int l0 = TruncPixel(rider.WorldX()), t0 = TruncPixel(rider.WorldY());
    const int l1 = TruncPixel(rider.WorldX() + dx), t1 = TruncPixel(rider.WorldY() + dy);
    const int w = rider.Width, h = rider.Height;
    TRect strip;
    if (l1 != l0) {
        const int bottom = std::max(t0 + 1, t0 + h - kStepRows);
        strip = l1 > l0 ? TRect{l0 + w, t0, l1 + w, bottom} : TRect{l1, t0, l0, bottom};
    } else if (t1 != t0) {
        strip = t1 < t0 ? TRect{l0, t1, l0 + w, t0} : TRect{l0, t0 + h, l0 + w, t1 + h};
    } else {
        return false;  // within the same pixel: nothing new to meet
    }
    if (SolidTileIn(strip)) return true;
    const TSpriteEngine* engine = Engine();
    if (engine == nullptr) return false;
    for (int i = 0; i < engine->Count(); ++i) {
        TSprite* s = engine->Items(i);
        if (s == this || s == &rider || s->IsDead() || !s->CollideEnabled) continue;
        const auto* solid = dynamic_cast<const TSpriteContact*>(s);
        if (solid != nullptr && solid->SolidForProbes() && Meets(s->GetBounds(), strip)) return true;
    }
    return false;
}

void TPedal::CarryRiders(double dx) {
    for (TSprite* rider : riders_) {
        if (rider->IsDead()) continue;
        if (dx != 0 && !Blocked(*rider, dx, 0)) rider->X += dx;
        // Vertically the feet go onto the plank's new top: the plank's own travel, and any
        // sinking of a rider that landed a fraction of a pixel deep taken out. Feet that
        // are even a fraction in the plank put the rider's sides into its top row in every
        // frame whose travel crosses a pixel, and the rider's own push-out would shove it
        // off sideways over an edge.
        const double top = Y - rider->Height;
        if (rider->Y != top && !Blocked(*rider, 0, top - rider->Y)) rider->Y = top;
    }
}
