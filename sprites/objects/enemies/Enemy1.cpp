// The walker: its probe-driven step, the trample and the falling death.
#include "sprites/objects/enemies/Enemy1.h"

#include "companion/Companion.h"
#include "data/Scenes.h"
#include "sprites/GameHost.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/AirPhysics.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/CheckSideSprite.h"
#include "sprites/engine/CheckUpSprite.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/TavioSprite.h"

namespace {

bool Touching(const TCheckSprite* probe) { return probe != nullptr && probe->Touching; }

void Place(TCheckSprite* probe, double x, double y) {
    if (probe == nullptr) return;
    probe->X = x;
    probe->Y = y;
}

template <class T>
T* Adopt(T* probe, TProbeOwner* owner) {
    probe->Owner = owner;
    return probe;
}

}  // namespace

TEnemy1::TEnemy1(TSprite* AParent) : TEnemy(AParent) {
    SetImage(HostImageList(ImageListNo::Enemies), "Enemy-toad");
    TSprite* parent = Engine() != nullptr ? static_cast<TSprite*>(Engine()) : AParent;
    UpProbe = Adopt(new TCheckUpSprite(parent), this);
    DownProbe = Adopt(new TCheckDownSprite(parent), this);
    LeftProbe = Adopt(new TCheckSideSprite(parent, TProbeSide::Left), this);
    RightProbe = Adopt(new TCheckSideSprite(parent, TProbeSide::Right), this);
    TileRole = TTileRole::Walker;
    PixelTest = false;
    CanTrample = true;
    BounceHero = true;
}

TEnemy1::~TEnemy1() {
    for (TCheckSprite* p : {static_cast<TCheckSprite*>(UpProbe), static_cast<TCheckSprite*>(DownProbe),
                            static_cast<TCheckSprite*>(LeftProbe), static_cast<TCheckSprite*>(RightProbe)}) {
        if (p == nullptr) continue;
        p->Owner = nullptr;
        // A probe without an engine was built without a parent: nothing frees it but us.
        if (p->Engine() != nullptr)
            p->Kill();
        else if (p->Parent() == nullptr)
            delete p;
    }
}

void TEnemy1::ProbeGone(TCheckSprite* probe) {
    if (probe == UpProbe) UpProbe = nullptr;
    if (probe == DownProbe) DownProbe = nullptr;
    if (probe == LeftProbe) LeftProbe = nullptr;
    if (probe == RightProbe) RightProbe = nullptr;
}

void TEnemy1::DoMove(int MoveCount) {
    TEnemy::DoMove(MoveCount);
    try {
        Step(MoveCount);
    } catch (...) {
        companion::ErrorLog("TEnemy1.DoMove Error!");
    }
}

void TEnemy1::Step(int MoveCount) {
    // Only in a running level that is not about to end.
    const TGameHost* host = GameHost();
    if (host == nullptr || host->Scene() != SceneMain || host->NextScene() == SceneGameOver) {
        Kill();
        return;
    }
    const TTavioSprite* hero = HostLevel().Tavio;
    if (hero != nullptr && (hero->State == THeroState::Dying || hero->State == THeroState::Leaving) &&
        LeavesWithHero()) {
        Kill();
        return;
    }
    if (SpareFrames > 0 && --SpareFrames == 0 && FMode != emFalling) CollideEnabled = true;

    // The head bump.
    if (VState == TVState::Rising && Touching(UpProbe)) {
        VState = TVState::Falling;
        VSpeed = 4;
    }

    if (FMode == emNormal || FMode == emActive || FMode == emStunned || FMode == emSliding) {
        const int32_t jump = HostLevel().JumpImpulse;
        const bool down = Touching(DownProbe), left = Touching(LeftProbe), right = Touching(RightProbe);
        // Vertical: fall without ground (at most JumpImpulse pixels a frame), land on it.
        if (!down) {
            AirStep(VState, VSpeed, jump);
        } else if (VState == TVState::Falling) {
            if (FaceHero && hero != nullptr) Direction = X >= hero->X ? TFacing::Left : TFacing::Right;
            if (HopOnLanding) {
                VState = TVState::Rising;
                VSpeed = jump / 2;
            } else {
                VState = TVState::Ground;
                VSpeed = 0;
            }
        }
        if (PeriodicHop && ++HopTimer > 100) {
            HopTimer = 0;
            VState = TVState::Rising;
            VSpeed = jump / 2;
        }
        // Horizontal: stands between two walls, else walks; turns at a wall with the other
        // side free.
        HSpeed = left && right ? 0 : FastMode ? 12 : 4;
        if (!CanWalk) HSpeed = 0;
        if (Direction == TFacing::Left && left && !right) {
            Direction = TFacing::Right;
            if (FastMode) HostPlaySound("bump");
        } else if (Direction == TFacing::Right && right && !left) {
            Direction = TFacing::Left;
            if (FastMode) HostPlaySound("bump");
        }
        // Wedged in the ground (sunk in by a fast fall): up one pixel a frame.
        if (down && left && right) Y -= 1;
        for (TCheckSprite* p : {static_cast<TCheckSprite*>(UpProbe), static_cast<TCheckSprite*>(DownProbe),
                                static_cast<TCheckSprite*>(LeftProbe), static_cast<TCheckSprite*>(RightProbe)})
            if (p != nullptr) p->Touching = false;
        StepBySpeeds(*this);  // VSpeed never goes below 0
        // The probes test themselves later in this pass, at the new position.
        PlaceProbes();
    }

    if (Y < -10 || Y > 240 || X < -10 || X > 640) {
        Kill();
        return;
    }
    FTime += MoveCount;
    if (ReactsToContacts()) Collide();
}

void TEnemy1::PlaceProbes() {
    const double x = X, y = Y;
    Place(UpProbe, x, y);
    Place(LeftProbe, x, y);
    Place(DownProbe, x, y + Height);
    Place(RightProbe, x + Width, y);
}

void TEnemy1::OnTrample() {
    // A fatal hit also stops its collisions, so the foot probe's second test in the same
    // frame passes it by.
    Hit();
    if (FMode == emFalling) LieFlat();
}

void TEnemy1::LieFlat() {
    // Only a walker drawn with a flattened picture ("NAME-flat" beside its own) lies flat;
    // the others drop at once.
    TDXImageListEX* list = HostImageList(ImageListNo::Enemies);
    if (list == nullptr || SourceList != list || FindPicture(ImageListNo::Enemies, ImageName + "-flat", false) == nullptr) return;
    const double bottom = Y + Height;
    SetImage(list, ImageName + "-flat");
    Y = bottom - Height;
    FrameSpeed = 0;
    FramePos = 0;
    FlatTime = kFlatFrames;
}

void TEnemy1::OnHit(bool Killed) {
    if (!Killed) return;
    HostPlaySound("hit_or_kick");
    FMode = emFalling;
    FTime = 0;
    HostGame().player.score += 100;
    PopUp100();
}
