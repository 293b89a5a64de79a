// The spring: standing, loading, pressing and throwing.
#include "sprites/objects/platforms/Spring.h"

#include <algorithm>

#include "data/PictureCollectionItem.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/ScrollBackground.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/SuperSprite.h"
#include "sprites/engine/SuperSprite1.h"
#include "sprites/hero/TavioSprite.h"

namespace {

// The plate's drop at each pattern of "Spring"; the picture draws its plate at these rows.
constexpr int kPlateDrop[] = {0, 4, 8, 12};

}  // namespace

int TSpring::PlateDrop(int pattern) {
    return kPlateDrop[std::clamp(pattern, 0, static_cast<int>(std::size(kPlateDrop)) - 1)];
}

TSpring::TSpring(TSprite* AParent) : TImageSprite(AParent) {
    Image = FindPicture(ImageListNo::Items, "Spring");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    FrameCount = Image ? Image->PatternCount() : 0;
    SetZ(2);
}

TSpring::~TSpring() {
    if (held_ != nullptr && HostLevel().Tavio == held_) held_->ControlOn = true;
}

bool TSpring::OnPlate(const TTavioSprite& hero) const {
    if (hero.VState != TVState::Ground && hero.VState != TVState::Falling) return false;
    const double feet = hero.Y + hero.Height;
    const double plate = Y + PlateDrop(DrawFrameIndex());
    const bool across = hero.X + hero.Width > X && hero.X < X + Width;
    // Either side of the plate: while pressed, the plate steps down under the feet before
    // it takes them with it.
    return across && feet >= plate - kCatchDepth && feet <= plate + kCatchDepth;
}

bool TSpring::OnPlateZone(const TSuperSprite& rider) const {
    TVState v = TVState::Ground;
    if (auto* hero = dynamic_cast<const TTavioSprite*>(&rider))
        v = hero->VState;
    else if (auto* walker = dynamic_cast<const TSuperSprite1*>(&rider))
        v = walker->VState;
    if (v == TVState::Rising) return false;
    const double feet = rider.Y + rider.Height;
    const double plate = Y + PlateDrop(DrawFrameIndex());
    return feet >= plate - kCatchDepth && feet <= plate + kCatchDepth;
}

void TSpring::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    X -= LevelScrollDX();
    Y -= LevelScrollDY();
    if (Age < 100) ++Age;
    Collide();
    if (!Loaded) return;
    TTavioSprite* hero = HostLevel().Tavio;
    if (held_ != nullptr && (hero != held_ || !OnPlate(*held_))) {
        // The hero left the plate (jumped off, or was taken away): it is free again.
        if (hero == held_) held_->ControlOn = true;
        held_ = nullptr;
    }
    if (FrameSpeed != 0) {
        // Pressing: the plate takes the hero down with it.
        if (held_ != nullptr) {
            held_->Y = Y + PlateDrop(DrawFrameIndex()) - held_->Height;
            held_->HSpeed = 0;
            if (TCheckDownSprite* feet = held_->ProbeDown()) feet->Touching = true;
        }
        return;
    }
    Release(held_ != nullptr);
}

void TSpring::Release(bool throwHero) {
    Loaded = false;
    FramePos = 0;
    Age = 0;
    TTavioSprite* hero = held_;
    held_ = nullptr;
    if (hero == nullptr) return;
    hero->ControlOn = true;
    if (!throwHero) return;
    // The plate snaps back to the top and throws the hero from there.
    hero->Y = Y - hero->Height;
    if (TCheckDownSprite* feet = hero->ProbeDown()) feet->Touching = false;
    const int32_t impulse = HostLevel().JumpImpulse;
    hero->StartRising(impulse / 2 + impulse);
    HostPlaySound("Jump");
}

void TSpring::DoCollide(TSprite* Other, bool&) {
    if (dynamic_cast<TScrollBackground*>(Other) != nullptr) return;
    auto* rider = dynamic_cast<TSuperSprite*>(Other);
    if (rider == nullptr) return;
    // Ground only under feet that come down on the plate: the spring is no wall, so a
    // sprite passing its side (or jumping up beside it) would otherwise stop in mid-air or
    // rise without losing speed while their rectangles overlap.
    if (!OnPlateZone(*rider)) return;
    if (TCheckDownSprite* feet = rider->ProbeDown()) feet->Touching = true;
    auto* hero = dynamic_cast<TTavioSprite*>(Other);
    if (hero == nullptr || hero != HostLevel().Tavio || Loaded || Age < kRearmAge) return;
    if (hero->State == THeroState::Dying || hero->State == THeroState::Leaving) return;
    // Dropping onto the plate from above.
    if (hero->VState != TVState::Falling || !OnPlate(*hero) || hero->Y + hero->Height < Y || FrameCount < 2) return;
    Loaded = true;
    held_ = hero;
    hero->ControlOn = false;
    FramePos = 0;
    FrameLooped = false;
    FrameSpeed = kPressSpeed;
}
