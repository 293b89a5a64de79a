// The hero's controls, physics, pictures, damage, star power and exits.
#include "sprites/hero/TavioSprite.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "companion/Companion.h"
#include "data/DXImageListEX.h"
#include "data/GameState.h"
#include "data/Map.h"
#include "data/PowerStatus.h"
#include "media/InputStates.h"
#include "media/Random.h"
#include "media/Surface.h"
#include "sprites/GameHost.h"
#include "sprites/LevelGlobals.h"
#include "sprites/background/ScrollBackground.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/CheckPointSprite.h"
#include "sprites/engine/CheckSideSprite.h"
#include "sprites/engine/CheckUpSprite.h"
#include "sprites/engine/GameSprite.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/objects/effects/Bubble.h"
#include "sprites/objects/triggers/Exit.h"
#include "sprites/objects/weapons/BulletArrow.h"
#include "sprites/objects/weapons/BulletFireBall.h"
#include "sprites/objects/weapons/BulletLaser.h"

namespace {

bool IsPipeTile(int32_t t) { return t == 90 || t == 120; }
constexpr int32_t kBridgeTile = 2105;

// Rows of the hero's height left out when its sideways motion looks for walls: a rise
// can end up to 5.2 pixels into a ceiling and a fall up to 4 pixels into a floor before
// the probes turn them, and neither is a wall. A rising hero has no floor under it: its
// feet must clear a wall's top before it moves over.
constexpr int kWallTopInset = 6;
constexpr int kWallBottomInsetFalling = 4;
// At most this far back per frame when the hero is found in a wall's edge already.
constexpr double kWallPushOut = 4;

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

TTavioSprite::TTavioSprite(TSprite* AParent) : TSuperSprite(AParent) {
    TileRole = TTileRole::Hero;
    HostLevel().Tavio = this;
    LoadPictureSet();
    Show(Picture(psRest, TFacing::Right), true, 0, true);
    PixelTest = true;
    if (GameHost() && GameHost()->Level()) {
        X = GameHost()->Level()->StartCol * 16.0;
        Y = GameHost()->Level()->StartRow * 16.0;
    }
    SetZ(2);
    if (ProbeDown()) ProbeDown()->TrampleOn() = true;
}

TTavioSprite::~TTavioSprite() {
    if (HostLevel().Tavio == this) HostLevel().Tavio = nullptr;
}

TTavioSprite::TLevelKind TTavioSprite::LevelKind() const {
    if (GameHost() == nullptr) return TLevelKind::Normal;
    const std::string name = GameHost()->LevelName();
    if (name == "2-2") return TLevelKind::Water;
    if (name == "fly") return TLevelKind::Flying;
    return TLevelKind::Normal;
}

bool TTavioSprite::Held(int state) const {
    return GameHost() != nullptr && GameHost()->Input().Has(static_cast<InputState>(state));
}

TPictureCollectionItem* TTavioSprite::Picture(TPictureSlot slot, TFacing facing) const {
    return pictures_[facing == TFacing::Left ? 1 : 0][slot];
}

TPictureCollectionItem* TTavioSprite::StylePicture(const std::string& name) const {
    // The second style's list holds the everyday poses; what it lacks (the growing and
    // shrinking animations, the flying pictures) comes from the first list.
    if (!HostOptions().PortraitZog.Checked())
        if (TPictureCollectionItem* p = FindPicture(5, name, false)) return p;
    return FindPicture(4, name);
}

void TTavioSprite::SetSideProbePicture(const std::string& name) {
    if (ProbeLeft()) ProbeLeft()->SetPicture(name);
    if (ProbeRight()) ProbeRight()->SetPicture(name);
}

void TTavioSprite::LoadPictureSet() {
    if (GameHost() == nullptr || GameHost()->Scene() != 4) return;
    const bool firstStyle = HostOptions().PortraitZog.Checked();
    static const char* const kSlotNames[psSlots] = {"rest", "move", "jump", "swim", "squat"};
    auto& right = pictures_[0];
    auto& left = pictures_[1];
    std::string sidePicture = "CheckLeftRight";
    if (LevelKind() == TLevelKind::Flying) {
        right.fill(StylePicture("flying"));
        left.fill(StylePicture("flying_b"));
    } else if (HostGame().player.FStatus == fsFire) {
        // The fire set exists in the first list only.
        for (int s = 0; s < psSlots; ++s) {
            right[s] = FindPicture(4, std::string("big2_") + kSlotNames[s]);
            left[s] = FindPicture(4, std::string("big2_") + kSlotNames[s] + "_b", s != psSquat);
        }
        left[psSquat] = right[psSquat];  // the fire squat has no left-facing picture
        sidePicture = "CheckLeftRight_big";
    } else if (HostGame().player.FStatus == fsBig) {
        for (int s = 0; s < psSlots; ++s) {
            right[s] = StylePicture(std::string("big_") + kSlotNames[s]);
            left[s] = StylePicture(std::string("big_") + kSlotNames[s] + "_b");
        }
        sidePicture = firstStyle ? "CheckLeftRight_big" : "CheckLeftRight_26";
    } else {
        for (int s = 0; s < psSquat; ++s) {
            right[s] = StylePicture(std::string("small_") + kSlotNames[s]);
            left[s] = StylePicture(std::string("small_") + kSlotNames[s] + "_b");
        }
        right[psSquat] = right[psRest];
        left[psSquat] = left[psRest];
    }
    SetSideProbePicture(sidePicture);
}

void TTavioSprite::Show(TPictureCollectionItem* pic, bool looped, double speed, bool takeSize) {
    if (pic == nullptr) return;
    if (Image != pic) {
        Image = pic;
        FramePos = 0;
        FrameStart = 0;
        FrameCount = pic->PatternCount();
    }
    FrameLooped = looped;
    FrameSpeed = speed;
    if (speed == 0) FramePos = 0;
    if (takeSize) {
        Width = pic->Width();
        Height = pic->Height();
    }
}

void TTavioSprite::PowerUp() {
    HostPlaySound("PowerUp");
    Y -= 16;
    Growing = true;
    Show(StylePicture(Facing == TFacing::Left ? "growUp_b" : "growUp"), false, 0.03);
    LoadPictureSet();
}

void TTavioSprite::BecomeBig() {
    HostGame().player.FStatus = fsBig;
    PowerUp();
}

void TTavioSprite::BecomeFire() {
    HostGame().player.FStatus = fsFire;
    HostGame().player.BulletType = "FireBall";
    LoadPictureSet();
}

void TTavioSprite::PowerDown() {
    HostPlaySound("PowerDown");
    Shrinking = true;
    Show(StylePicture(Facing == TFacing::Left ? "Shrink_b" : "Shrink"), false, 0.03);
    LoadPictureSet();
}

void TTavioSprite::SetState(THeroState s) {
    State = s;
    StateTime = 0;
}

bool TTavioSprite::JumpPossible() const {
    return !Hit(TProbeSlot::Up) && (Hit(TProbeSlot::Down) || GroundTimer > 0 || LevelKind() == TLevelKind::Water);
}

void TTavioSprite::GroundControls() {
    DXInput& input = GameHost()->Input();
    // Up that made a jump stays off until it is released.
    if (upLatched_) {
        if (input.Has(isUp))
            input.SetStates(input.States() & ~Bit(isUp));
        else
            upLatched_ = false;
    }
    HostLevel().JumpImpulse = input.Has(Button(5)) ? BaseJump : BaseJump - 6;
    HostLevel().RunSpeed = BaseSpeed;
    const bool canJump = JumpPossible();
    squatting_ = input.Has(isDown) && canJump;
    if (squatting_ && HSpeed == 0 && !Growing && !Shrinking) {
        Show(Picture(psSquat, Facing), false, 0.03);
        SetSideProbePicture("CheckLeftRight");
    }
    if (input.Has(isUp) && canJump) {
        GroundTimer = 0;
        HostPlaySound("Jump");
        ClearHit(TProbeSlot::Down);
        ClearHit(TProbeSlot::Left);
        ClearHit(TProbeSlot::Right);
        VSpeed = HostLevel().JumpImpulse;
        VState = TVState::Rising;
        input.SetStates(input.States() & ~Bit(isUp));
        upLatched_ = true;
    }
    // Left and Right choose the facing; the motion step that follows in the same frame
    // shows the picture (the move, swim or jump picture), so the walk's animation runs on.
    if (!ControlOn) return;
    if (input.Has(isLeft) && !Hit(TProbeSlot::Left)) {
        ClearHit(TProbeSlot::Right);
        HSpeed = HostLevel().RunSpeed;
        Facing = TFacing::Left;
    }
    if (input.Has(isRight) && !Hit(TProbeSlot::Right)) {
        ClearHit(TProbeSlot::Left);
        HSpeed = HostLevel().RunSpeed;
        Facing = TFacing::Right;
    }
}

void TTavioSprite::FlyingControls() {
    DXInput& input = GameHost()->Input();
    const bool fast = input.Has(Button(5));
    HostLevel().JumpImpulse = fast ? 26 : 20;
    HostLevel().RunSpeed = fast ? 12 : 6;
    if (input.Has(isDown) && !Growing && !Shrinking) {
        VSpeed = HostLevel().JumpImpulse;
        VState = TVState::Falling;
    }
    if (input.Has(isUp)) {
        VSpeed = HostLevel().JumpImpulse;
        VState = TVState::Rising;
    }
    if (!ControlOn) return;
    if (input.Has(isLeft)) {
        HSpeed = HostLevel().RunSpeed;
        Facing = TFacing::Left;
    }
    if (input.Has(isRight)) {
        HSpeed = HostLevel().RunSpeed;
        Facing = TFacing::Right;
    }
}

void TTavioSprite::VerticalPhysics() {
    if (VState == TVState::Rising && Hit(TProbeSlot::Up)) {
        VState = TVState::Falling;
        VSpeed = 4;
        if (auto* c = dynamic_cast<TSpriteContact*>(ProbeUp()->TouchedSprite)) c->OnHeadBump();
    }
    if (GroundTimer > 0) --GroundTimer;
    const bool ground = Hit(TProbeSlot::Down);
    if (!ground) {
        if (VState == TVState::Ground)
            VState = TVState::Falling;
        else if (VState == TVState::Rising) {
            if (VSpeed == 0)
                VState = TVState::Falling;
            else
                --VSpeed;
        } else if (VState == TVState::Falling && VSpeed < HostLevel().JumpImpulse - 6)
            ++VSpeed;
    }
    if (ground && PhysicsOn && VState == TVState::Falling) {
        VState = TVState::Ground;
        VSpeed = 0;
        auto* under = dynamic_cast<TSpriteContact*>(ProbeDown()->TouchedSprite);
        const int32_t spring = under != nullptr ? under->OnHeroLanded() : 0;
        if (spring > 0) {
            HostPlaySound("Jump");
            ClearHit(TProbeSlot::Down);
            ClearHit(TProbeSlot::Left);
            ClearHit(TProbeSlot::Right);
            HostLevel().JumpImpulse = spring;
            VSpeed = HostLevel().JumpImpulse;
            VState = TVState::Rising;
        }
        GroundTimer = 5;
    } else if (ground && PhysicsOn && VState == TVState::Ground) {
        // Standing keeps the grace full, so it counts from the frame the feet leave the
        // ground (walking off a ledge).
        GroundTimer = 5;
    }
    if (HSpeed > 0 && Hit(TProbeSlot::Down)) --HSpeed;
}

void TTavioSprite::GroundMotion() {
    if (VSpeed > 0) {
        if (VState == TVState::Rising)
            Y -= VSpeed / 5.0;
        else if (VState == TVState::Falling)
            Y += VSpeed / 5.0;
    }
    const bool animate = !Growing && !Shrinking;
    if (HSpeed > 0) {
        if (animate && VState == TVState::Ground) Show(Picture(psMove, Facing), true, 0.03);
        MoveSideways(Facing == TFacing::Left ? -HSpeed / 3.0 : HSpeed / 3.0);
    } else if (animate && !squatting_) {
        Show(Picture(psRest, Facing), true, 0);
    }
    if (animate && VState != TVState::Ground) Show(Picture(psJump, Facing), true, 0, true);
}

void TTavioSprite::WaterMotion() {
    // A swimmer rises no higher than the foot of the HUD's band (screen pixels): above it
    // he would be out of the water and hidden under the HUD's text.
    constexpr double kSwimTop = 32;
    if (VSpeed > 0) {
        if (VState == TVState::Rising && Y > kSwimTop)
            Y -= 1;
        else if (VState == TVState::Falling)
            Y += 1;
    }
    if (HSpeed > 0) MoveSideways(Facing == TFacing::Left ? -1 : 1);
    if (Growing || Shrinking) return;
    if (HSpeed == 0)
        Show(Picture(psRest, Facing), true, 0);
    else
        Show(Picture(VState == TVState::Ground ? psMove : psSwim, Facing), true, 0.015);
}

void TTavioSprite::MoveSideways(double dx) {
    const double from = X;
    X += dx;
    // On the ground the side probes and their push-out keep the hero out of walls.
    if (VState == TVState::Ground || dx == 0 || !PhysicsOn) return;
    TScrollBackground* bg = LevelBackground();
    if (bg == nullptr) return;
    const int tw = bg->TileWidth(), th = bg->TileHeight();
    if (tw <= 0 || th <= 0) return;
    // Map pixels, as the background's own tile test counts them.
    const double offset = WorldX() - X;
    const int ox = TruncPixel(bg->WorldX()), oy = TruncPixel(bg->WorldY());
    const int top = TruncPixel(WorldY()) - oy + kWallTopInset;
    const int bottomInset = VState == TVState::Falling ? kWallBottomInsetFalling : 0;
    const int bottom = TruncPixel(WorldY()) - oy + Height - bottomInset;  // exclusive
    if (bottom <= top) return;
    const int firstRow = FloorDiv(top, th), lastRow = FloorDiv(bottom - 1, th);
    auto wall = [&](int col) {
        for (int row = firstRow; row <= lastRow; ++row)
            if (bg->GetSolid(col, row)) return true;
        return false;
    };
    if (dx > 0) {
        // From the column of the hero's right edge before the move to the one after it.
        const int was = FloorDiv(TruncPixel(from + offset) - ox + Width - 1, tw);
        const int now = FloorDiv(TruncPixel(X + offset) - ox + Width - 1, tw);
        for (int col = was; col <= now; ++col)
            if (wall(col)) {
                X = std::max(double(col * tw + ox - Width) - offset, from - kWallPushOut);
                return;
            }
    } else {
        const int was = FloorDiv(TruncPixel(from + offset) - ox, tw);
        const int now = FloorDiv(TruncPixel(X + offset) - ox, tw);
        for (int col = was; col >= now; --col)
            if (wall(col)) {
                X = std::min(double((col + 1) * tw + ox) - offset, from + kWallPushOut);
                return;
            }
    }
}

void TTavioSprite::FlyingMotion() {
    if (VSpeed > 0) {
        if (VState == TVState::Rising)
            Y -= VSpeed / 6.0;
        else if (VState == TVState::Falling)
            Y += VSpeed / 6.0;
    }
    if (HSpeed > 0) X += (Facing == TFacing::Left ? -1 : 1) * HSpeed / 3.0;
    if (Growing || Shrinking) return;
    if (HSpeed == 0)
        Show(Picture(psRest, Facing), true, 0);
    else
        Show(Picture(VState == TVState::Ground ? psMove : psSwim, Facing), true, 0.015);
}

void TTavioSprite::KeepInside(bool vertically) {
    if (X < 0) X = 0;
    if (X > 315) X = 315;
    if (!vertically) return;
    if (Y < 0) Y = 0;
    if (Y > 240 - Height) Y = 240.0 - Height;
}

void TTavioSprite::Fire(bool flying) {
    if (!Held(Button(1)) || BulletCount >= 2) return;
    if (StateTime - LastFireTime < (flying ? 8 : 7)) return;
    if (!flying && HostGame().player.FStatus != fsFire) return;
    // The shots are the engine's children, like every level sprite (a hero outside any
    // tree has nowhere to put one); an empty or unknown kind makes none.
    if (TSprite* parent = Engine() != nullptr ? static_cast<TSprite*>(Engine()) : Parent()) {
        const std::string& kind = HostGame().player.BulletType;
        TBullet* shot = nullptr;
        if (kind == "Laser")
            shot = new TBulletLaser(parent);
        else if (kind == "FireBall")
            shot = new TBulletFireBall(parent);
        else if (kind == "Arrow")
            shot = new TBulletArrow(parent);
        if (shot != nullptr) shot->Launch(*this);
    }
    LastFireTime = StateTime;
}

void TTavioSprite::Bubbles() {
    ++BubbleTimer;
    if (!BubbleBurst) {
        if (BubbleTimer > 100 + Rng().Random(30)) {
            BubbleBurst = true;
            BubbleCount = 0;
            BubbleTimer = 0;
        }
        return;
    }
    if (BubbleTimer <= 20) return;
    TSprite* parent = Engine() != nullptr ? static_cast<TSprite*>(Engine()) : Parent();
    auto* b = new TBubble(parent);
    b->Hero = this;
    b->SetZ(1);
    b->X = X - b->Width;
    b->Y = Y + Height / 2;
    ++BubbleCount;
    if (Rng().Random(5) < BubbleCount) BubbleBurst = false;
    BubbleTimer = 0;
}

void TTavioSprite::StatusStep() {
    switch (State) {
        case THeroState::Normal:
            StateDone = false;
            break;
        case THeroState::Hurt:
        case THeroState::Star: {
            const int32_t before = InvincibleTime--;
            if (before % 2 == 0) Visible = !Visible;
            if (State == THeroState::Star) {
                TGlitter& g = Glitter[static_cast<size_t>(Rng().Random(static_cast<int>(Glitter.size())))];
                g.x = X + Rng().Random(20) - 10;
                g.y = Y + Rng().Random(20) - 10;
                g.sx = (Rng().Random(20) - 10) / 20.0;
                g.sy = (Rng().Random(20) - 10) / 20.0;
                g.life = Rng().Random(100);
                for (TGlitter& p : Glitter) {
                    if (p.life <= 0) continue;
                    p.x += p.sx;
                    p.y += p.sy;
                    p.sy += 0.01;
                    --p.life;
                    if (p.x < 0 || p.x > 300 || p.y < 0 || p.y > 200) p.life = 0;
                }
            }
            if (InvincibleTime < 1) {
                SetState(THeroState::Normal);
                // The blink may end on an off frame; the hero never stays hidden.
                Visible = true;
                for (TGlitter& p : Glitter) p.life = 0;
            }
            break;
        }
        case THeroState::Dying:
            if (StateTime == 0) {
                PhysicsOn = false;
                HostPlaySound("TavioDie");
                VSpeed = HostLevel().JumpImpulse;
                VState = TVState::Rising;
            }
            VerticalPhysics();
            GroundMotion();
            if (StateTime > 200) StateDone = true;
            break;
        case THeroState::Leaving:
            if (StateTime > 200) StateDone = true;
            break;
    }
}

void TTavioSprite::DoMove(int MoveCount) {
    try {
        TSuperSprite::DoMove(MoveCount);
    } catch (const std::exception&) {
        companion::ErrorLog("TTavioSprite inherited DoMove(MoveCount); Error");
    }
    if ((Growing || Shrinking) && FrameSpeed == 0) {
        Growing = Shrinking = false;
        // The new size is the rest picture's, feet where they were: a hero that shrank on
        // the ground would otherwise stand in a box twice its height, drawn floating in it.
        if (const TPictureCollectionItem* rest = Picture(psRest, Facing); rest != nullptr && rest->Height() != Height) {
            Y += Height - rest->Height();
            Width = rest->Width();
            Height = rest->Height();
        }
    }

    if (State != THeroState::Dying && State != THeroState::Leaving) {
        try {
            const bool controls = GameHost() != nullptr && GameHost()->InputEnabled();
            if (!controls) squatting_ = false;
            switch (LevelKind()) {
                case TLevelKind::Normal:
                    if (controls) GroundControls();
                    VerticalPhysics();
                    GroundMotion();
                    if (controls) Fire(false);
                    KeepInside(false);
                    break;
                case TLevelKind::Water:
                    if (controls) GroundControls();
                    VerticalPhysics();
                    WaterMotion();
                    Bubbles();
                    if (controls) Fire(false);
                    KeepInside(false);
                    // Swimming up stops at the top of the screen: the surface of the water.
                    if (Y < 0) Y = 0;
                    break;
                case TLevelKind::Flying:
                    if (controls) FlyingControls();
                    if (HSpeed > 0) --HSpeed;
                    if (VSpeed > 0) --VSpeed;
                    FlyingMotion();
                    if (controls) Fire(true);
                    KeepInside(true);
                    break;
            }
        } catch (const std::exception&) {
            companion::ErrorLog("程序在调用tavio.DoMove ??? 时发生异常");
        }
        if (Y > 240 || HostGame().player.time <= 0) SetState(THeroState::Dying);
    }

    try {
        StatusStep();
    } catch (const std::exception&) {
        companion::ErrorLog("程序在调用DoMoveStatus时发生异常");
    }
    ++StateTime;
    PlaceProbes();
}

void TTavioSprite::Damage(TSprite* Other) {
    auto* c = dynamic_cast<TSpriteContact*>(Other);
    if (c != nullptr && c->IsEnemy() && c->HarmlessToHero()) return;
    if (State == THeroState::Hurt || State == THeroState::Star || State == THeroState::Dying) return;
    // Stomping: the feet stand on a foe that can be trampled.
    if (Hit(TProbeSlot::Down) && ProbeDown()->TouchedSprite != nullptr) {
        auto* under = dynamic_cast<TGameSprite*>(ProbeDown()->TouchedSprite);
        if (under != nullptr && (under->IsEnemy() || under->IsHammer()) && under->CanTrample) return;
    }
    if (HostGame().player.FStatus == fsSmall) {
        SetState(THeroState::Dying);
        CollideEnabled = false;
        return;
    }
    HostGame().player.FStatus = fsSmall;
    HostGame().player.BulletType.clear();
    PowerDown();
    SetState(THeroState::Hurt);
    InvincibleTime = 100;
}

void TTavioSprite::Leave(const std::string& targetLevel) {
    SetState(THeroState::Leaving);
    if (GameHost()) GameHost()->LevelExit(targetLevel);
}

void TTavioSprite::DoCollide(TSprite* Other, bool& Done) {
    if (State != THeroState::Normal) return;
    auto* c = dynamic_cast<TSpriteContact*>(Other);
    const bool enemy = c != nullptr && c->IsEnemy();
    if (enemy || (c != nullptr && c->IsHammer())) {
        Damage(Other);
        if (State != THeroState::Normal) return;
    }
    Done = false;
    if (c != nullptr && c->IsStar()) {
        Other->Kill();
        HostPlaySound("pipe");
        SetState(THeroState::Star);
        InvincibleTime = 600;
        return;
    }
    if (!enemy) {
        TScrollBackground* bg = LevelBackground();
        const int32_t tiles[] = {bg ? bg->HeroTile : -99, PointRight() ? PointRight()->Tile : -99,
                                 ProbeRight() ? ProbeRight()->Tile : -99, ProbeDown() ? ProbeDown()->Tile : -99,
                                 PointBelow() ? PointBelow()->Tile : -99};
        bool bridge = false, pipe = false;
        for (int32_t t : tiles) {
            bridge = bridge || t == kBridgeTile;
            pipe = pipe || IsPipeTile(t);
        }
        if (bridge) {
            HostLevel().BridgeCut = true;
            SetState(THeroState::Leaving);
            if (GameHost()) GameHost()->PlayMusic("end.mid", false);
            Leave("");
            return;
        }
        if (pipe) {
            HostPlaySound("pipe");
            Leave("");
            return;
        }
    }
    if (auto* exit = dynamic_cast<TExit*>(Other); exit != nullptr && exit->CanEnter()) {
        if (exit->NeedDown) HostPlaySound("pipe");
        Leave(exit->TargetLevel());
    }
}

void TTavioSprite::DoDraw() {
    TSuperSprite::DoDraw();
    if (State != THeroState::Star || Engine() == nullptr || Engine()->Surface == nullptr) return;
    TPictureCollectionItem* glitter = FindPicture(1, "glitter", false);
    if (glitter == nullptr) return;
    for (const TGlitter& p : Glitter)
        if (p.life > 0)
            glitter->Draw(*Engine()->Surface, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)), 0);
}
