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
#include "data/Scenes.h"
#include "media/platform/InputStates.h"
#include "media/util/Random.h"
#include "media/draw/Surface.h"
#include "sprites/GameHost.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/ScrollBackground.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/CheckPointSprite.h"
#include "sprites/engine/CheckSideSprite.h"
#include "sprites/engine/CheckUpSprite.h"
#include "sprites/engine/CheckSprite.h"
#include "sprites/engine/GameSprite.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/hero/Bubble.h"
#include "sprites/hero/Climbable.h"
#include "sprites/hero/Shot.h"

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
    HostLevel().HeroState = &State;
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
    if (HostLevel().HeroState == &State) HostLevel().HeroState = nullptr;
}

TLevelKind TTavioSprite::LevelKind() const {
    if (GameHost() == nullptr) return TLevelKind::Normal;
    return LevelTraitsNamed(GameHost()->LevelName()).Kind;
}

bool TTavioSprite::Held(int state) const { return (controls_ & Bit(static_cast<InputState>(state))) != 0; }

TPictureCollectionItem* TTavioSprite::Picture(TPictureSlot slot, TFacing facing) const {
    return pictures_[facing == TFacing::Left ? 1 : 0][slot];
}

TPictureCollectionItem* TTavioSprite::StylePicture(const std::string& name) const {
    // The second style's list holds the everyday poses; what it lacks (the growing and
    // shrinking animations, the flying pictures) comes from the first list.
    if (!HostOptions().PortraitZog.Checked())
        if (TPictureCollectionItem* p = FindPicture(ImageListNo::HeroSmall, name, false)) return p;
    return FindPicture(ImageListNo::Hero, name);
}

void TTavioSprite::SetSideProbePicture(const std::string& name) {
    if (ProbeLeft()) ProbeLeft()->SetPicture(name);
    if (ProbeRight()) ProbeRight()->SetPicture(name);
}

void TTavioSprite::LoadPictureSet() {
    if (GameHost() == nullptr || GameHost()->Scene() != SceneMain) return;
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
            right[s] = FindPicture(ImageListNo::Hero, std::string("big2_") + kSlotNames[s]);
            left[s] = FindPicture(ImageListNo::Hero, std::string("big2_") + kSlotNames[s] + "_b", s != psSquat);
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
    // Up that made a jump stays off until it is released.
    if (upLatched_) {
        if (Held(isUp))
            controls_ &= ~Bit(isUp);
        else
            upLatched_ = false;
    }
    HostLevel().JumpImpulse = Held(Button(5)) ? BaseJump : BaseJump - 6;
    HostLevel().RunSpeed = BaseSpeed;
    const bool canJump = JumpPossible();
    squatting_ = Held(isDown) && canJump;
    if (squatting_ && HSpeed == 0 && !Growing && !Shrinking) {
        Show(Picture(psSquat, Facing), false, 0.03);
        SetSideProbePicture("CheckLeftRight");
    }
    if (Held(isUp) && canJump) {
        GroundTimer = 0;
        HostPlaySound("Jump");
        ClearHit(TProbeSlot::Down);
        ClearHit(TProbeSlot::Left);
        ClearHit(TProbeSlot::Right);
        VSpeed = HostLevel().JumpImpulse;
        VState = TVState::Rising;
        controls_ &= ~Bit(isUp);
        upLatched_ = true;
    }
    // Left and Right choose the facing; the motion step that follows in the same frame
    // shows the picture (the move, swim or jump picture), so the walk's animation runs on.
    if (!ControlOn) return;
    if (Held(isLeft) && !Hit(TProbeSlot::Left)) {
        ClearHit(TProbeSlot::Right);
        HSpeed = HostLevel().RunSpeed;
        Facing = TFacing::Left;
    }
    if (Held(isRight) && !Hit(TProbeSlot::Right)) {
        ClearHit(TProbeSlot::Left);
        HSpeed = HostLevel().RunSpeed;
        Facing = TFacing::Right;
    }
}

void TTavioSprite::FlyingControls() {
    const bool fast = Held(Button(5));
    HostLevel().JumpImpulse = fast ? 26 : 20;
    HostLevel().RunSpeed = fast ? 12 : 6;
    if (Held(isDown) && !Growing && !Shrinking) {
        VSpeed = HostLevel().JumpImpulse;
        VState = TVState::Falling;
    }
    if (Held(isUp)) {
        VSpeed = HostLevel().JumpImpulse;
        VState = TVState::Rising;
    }
    if (!ControlOn) return;
    if (Held(isLeft)) {
        HSpeed = HostLevel().RunSpeed;
        Facing = TFacing::Left;
    }
    if (Held(isRight)) {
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
        // Any hero may shoot in a flying level, one who never found a weapon too: it
        // throws fireballs there.
        std::string kind = HostGame().player.BulletType;
        if (flying && kind.empty()) kind = "FireBall";
        FireShot(parent, kind, *this);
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
            if (StateTime == 0) StartDeath();
            DeathMotion();
            if (StateTime > 200) StateDone = true;
            break;
        case THeroState::Leaving:
            LeavingMotion();
            if (StateTime > 200) StateDone = true;
            break;
    }
}

void TTavioSprite::StartDeath() {
    PhysicsOn = false;
    HostPlaySound("TavioDie");
    VSpeed = HostLevel().JumpImpulse;
    VState = TVState::Rising;
    // A dying hero touches nothing any more: no item is collected, no block bumped by the
    // death hop, no foe trampled (and paid for) on the way down; its probes go quiet.
    CollideEnabled = false;
    for (TCheckSprite* p : Probes)
        if (p != nullptr) {
            p->CollideEnabled = false;
            p->Touching = false;
            p->TouchedSprite = nullptr;
        }
    if (ProbeDown()) ProbeDown()->TrampleOn() = false;
    squatting_ = false;
    Growing = Shrinking = false;
    Visible = true;
    for (TGlitter& g : Glitter) g.life = 0;
    Show(DeathPicture(), true, 0.03, true);
}

TPictureCollectionItem* TTavioSprite::DeathPicture() const {
    const uint8_t status = HostGame().player.FStatus;
    if (status == fsFire) return FindPicture(ImageListNo::Hero, "big2_die", false);
    return StylePicture(status == fsBig ? "big_die" : "small_die");
}

void TTavioSprite::DeathMotion() {
    // The jump of the ground physics without its floor: up at the jump's power, slower by
    // one a frame, then down ever faster (to 14 fifths of a pixel), through the floor.
    if (VState == TVState::Rising) {
        if (VSpeed == 0)
            VState = TVState::Falling;
        else
            --VSpeed;
    } else if (VState == TVState::Falling && VSpeed < HostLevel().JumpImpulse - 6) {
        ++VSpeed;
    } else if (VState == TVState::Ground) {
        VState = TVState::Falling;
    }
    if (VState == TVState::Rising)
        Y -= VSpeed / 5.0;
    else
        Y += VSpeed / 5.0;
    if (TPictureCollectionItem* pic = DeathPicture()) Show(pic, true, 0.03, true);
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
                    if (ClimbStep(controls)) {
                        if (controls) Fire(false);
                        KeepInside(false);
                        break;
                    }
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
    if (State == THeroState::Dying || State == THeroState::Leaving) Climbing = false;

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

void TTavioSprite::StartLeaving(TLeaveStyle style) {
    SetState(THeroState::Leaving);
    LeaveStyle = style;
    LeaveTravel = 0;
}

void TTavioSprite::LeavingMotion() {
    const bool animate = !Growing && !Shrinking;
    switch (LeaveStyle) {
        case TLeaveStyle::Stand:
            return;
        case TLeaveStyle::IntoPipeDown:
        case TLeaveStyle::IntoPipeRight: {
            if (StateTime == 0) {
                // Into the pipe's solid tiles, behind them: no push-out any more.
                PhysicsOn = false;
                SetZ(-2);
            }
            const bool down = LeaveStyle == TLeaveStyle::IntoPipeDown;
            // Half a pixel a frame, its height down or its width sideways: a big hero is in
            // a pipe under it after 64 frames, well within the wait.
            if (LeaveTravel < (down ? Height : Width)) {
                LeaveTravel += 0.5;
                (down ? Y : X) += 0.5;
                if (animate) {
                    if (down)
                        Show(Picture(psRest, Facing), true, 0);
                    else
                        Show(Picture(psMove, TFacing::Right), true, 0.015);
                }
            } else {
                Visible = false;
            }
            return;
        }
        case TLeaveStyle::ToCastle:
            CastleWalk();
            return;
    }
}

std::optional<double> TTavioSprite::CastleDoorAhead() const {
    constexpr int32_t kCastleDoor = 331;
    const TScrollBackground* bg = LevelBackground();
    if (bg == nullptr || bg->TileWidth() <= 0 || bg->TileHeight() <= 0) return std::nullopt;
    const int tw = bg->TileWidth(), th = bg->TileHeight();
    const int ox = TruncPixel(bg->WorldX()), oy = TruncPixel(bg->WorldY());
    const int left = TruncPixel(X) - ox, top = TruncPixel(Y) - oy;
    // The hero's rows and the one under its feet: it may still stand on the pole's block,
    // a step above the door's sill.
    const int firstRow = FloorDiv(top, th), lastRow = FloorDiv(top + Height - 1, th) + 1;
    const int firstCol = FloorDiv(left, tw);
    for (int col = firstCol; col <= firstCol + 320 / tw; ++col)
        for (int row = firstRow; row <= lastRow; ++row)
            if (bg->GetCell(col, row) == kCastleDoor) return double(col * tw + ox);
    return std::nullopt;
}

void TTavioSprite::CastleWalk() {
    if (!Visible) return;
    if (Z() != -2) {
        // Still on the pole or sliding down it (or stepping down off its block): the pole
        // carries the hero.
        if (!Hit(TProbeSlot::Down)) return;
        const std::optional<double> door = CastleDoorAhead();
        if (!door) {
            Show(Picture(psRest, Facing), true, 0);
            return;
        }
        // At the door the hero goes in, behind the castle's wall.
        if (X >= *door) SetZ(-2);
    }
    if (Z() == -2) {
        LeaveTravel += 5 / 3.0;
        // Gone once a hero's width inside.
        if (LeaveTravel > Width) {
            Visible = false;
            return;
        }
    }
    Facing = TFacing::Right;
    if (!Growing && !Shrinking) Show(Picture(psMove, TFacing::Right), true, 0.03);
    // The walking pace of the ground controls: 5/3 pixels a frame.
    X += 5 / 3.0;
}

void TTavioSprite::Leave(const std::string& targetLevel) {
    if (State != THeroState::Leaving) SetState(THeroState::Leaving);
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
            StartLeaving(TLeaveStyle::Stand);
            if (GameHost()) GameHost()->PlayMusic("end.mid", false);
            Leave("");
            return;
        }
        if (pipe) {
            HostPlaySound("pipe");
            StartLeaving(TLeaveStyle::IntoPipeRight);
            Leave("");
            return;
        }
    }
    // An exit; a pipe's only while Down is held.
    if (c != nullptr && c->IsExit() && (!c->ExitNeedsDown() || Held(isDown))) {
        const bool pipeDown = c->ExitNeedsDown();
        if (pipeDown) HostPlaySound("pipe");
        // Down into the pipe it stands on, or on into the mouth of the pipe it walked into.
        if (pipeDown)
            StartLeaving(TLeaveStyle::IntoPipeDown);
        else
            StartLeaving(Hit(TProbeSlot::Right) ? TLeaveStyle::IntoPipeRight : TLeaveStyle::Stand);
        Leave(c->ExitTarget());
    }
}

void TTavioSprite::DoDraw() {
    TSuperSprite::DoDraw();
    if (State != THeroState::Star || Engine() == nullptr || Engine()->Surface == nullptr) return;
    TPictureCollectionItem* glitter = FindPicture(ImageListNo::General, "glitter", false);
    if (glitter == nullptr) return;
    for (const TGlitter& p : Glitter)
        if (p.life > 0)
            glitter->Draw(*Engine()->Surface, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)), 0);
}

// ---- Ladders -------------------------------------------------------------------------

namespace {

constexpr double kClimbSpeed = 1.5;        // pixels per frame, up and down
constexpr double kClimbFrameSpeed = 0.03;  // the climbing picture's pace while moving
constexpr double kClimbCentring = 1;       // pixels per frame towards the middle of the rails
// How far beside the rails the hero's middle may be and still take hold, in pixels: the
// foot probe covers only the left 12 pixels of the hero, so a hero standing on a ledge
// right of a ladder's top keeps its middle a few pixels right of the rails.
constexpr double kLadderReach = 4;

}  // namespace

const TClimbable* TTavioSprite::LadderAt() const {
    const double middle = X + Width / 2.0;
    const double feet = Y + Height;
    for (const TClimbable* l : TClimbable::Live()) {
        if (l->Engine() != Engine() || l->IsDead() || !l->Grown) continue;
        if (middle < l->X - kLadderReach || middle >= l->X + l->Width + kLadderReach) continue;
        if (feet < l->Y || Y >= l->Y + l->Height) continue;
        return l;
    }
    return nullptr;
}

TPictureCollectionItem* TTavioSprite::ClimbPicture() const {
    // Seen from behind: one picture for both facings. The fire look exists in the first list only.
    switch (HostGame().player.FStatus) {
        case fsFire: return FindPicture(ImageListNo::Hero, "big2_climb");
        case fsBig: return StylePicture("big_climb");
        default: return StylePicture("small_climb");
    }
}

void TTavioSprite::TakeHold() {
    Climbing = true;
    VState = TVState::Falling;
    VSpeed = 0;
    HSpeed = 0;
    GroundTimer = 0;
    squatting_ = false;
}

void TTavioSprite::LetGo() {
    Climbing = false;
    VState = TVState::Falling;
    VSpeed = 0;
    GroundTimer = 0;
}

void TTavioSprite::ClimbMotion(const TClimbable& ladder, bool up, bool down) {
    const double top = ladder.Y - Height;                      // feet on the ladder's top
    const double bottom = ladder.Y + ladder.Height - Height;  // feet on its brick
    // Towards the middle of the rails a pixel a frame: a jump to the side would let the
    // camera, which follows at most two pixels a frame, leave the hero off the rails.
    const double middle = ladder.X + (ladder.Width - Width) / 2.0;
    X = X < middle ? std::min(middle, X + kClimbCentring) : std::max(middle, X - kClimbCentring);
    bool moved = false;
    if (up && !down && Y > top && !Hit(TProbeSlot::Up)) {
        Y = std::max(top, Y - kClimbSpeed);
        moved = true;
    } else if (down && !up) {
        Y = std::min(bottom, Y + kClimbSpeed);
        moved = true;
        if (Y >= bottom) {
            // Down to the brick the ladder stands on: standing again.
            Climbing = false;
            VState = TVState::Ground;
            GroundTimer = 5;
        }
    }
    if (!Growing && !Shrinking) Show(ClimbPicture(), true, moved ? kClimbFrameSpeed : 0);
}

bool TTavioSprite::ClimbStep(bool controls) {
    const bool up = controls && Held(isUp);
    const bool down = controls && Held(isDown);
    const bool side = controls && (Held(isLeft) || Held(isRight));
    // Up with Button5 is the jump everywhere; on a ladder only a new press of the two jumps.
    const bool jumpKeys = up && Held(Button(5));
    const bool freshJump = jumpKeys && !jumpKeysHeld_;
    jumpKeysHeld_ = jumpKeys;
    const TClimbable* ladder = LadderAt();
    if (!Climbing) {
        if (ladder == nullptr || Growing || Shrinking) return false;
        const bool onGround = Hit(TProbeSlot::Down);
        // The Up that started a jump takes hold only once pressed again; on the ground Down
        // stays the squat unless the ladder goes on below the feet (standing at its top).
        const bool grabUp = up && !upLatched_ && !(onGround && Held(Button(5)));
        const bool grabDown = down && (!onGround || Y + Height < ladder->Y + ladder->Height - 1);
        if (!grabUp && !grabDown) return false;
        TakeHold();
    } else if (ladder == nullptr) {
        LetGo();  // climbed off its end, or it is gone
        return false;
    } else if (freshJump) {
        // The ground controls of this frame see the rise: Left or Right steer it, and the
        // Up held for it does not jump again.
        Climbing = false;
        HostPlaySound("Jump");
        ClearHit(TProbeSlot::Down);
        ClearHit(TProbeSlot::Left);
        ClearHit(TProbeSlot::Right);
        HostLevel().JumpImpulse = BaseJump;
        VSpeed = BaseJump;
        VState = TVState::Rising;
        GroundTimer = 0;
        upLatched_ = true;
        return false;
    } else if (side && Y > ladder->Y - Height) {
        // Left or Right below the top: a fall. An Up still held for the climb does not turn
        // into a jump on landing.
        LetGo();
        if (up) upLatched_ = true;
        return false;
    } else if (side) {
        StepOffTheTop(Held(isLeft) ? TFacing::Left : TFacing::Right);
        if (!Climbing) {
            if (up) upLatched_ = true;
            return false;
        }
        return true;
    }
    ClimbMotion(*ladder, up, down);
    return true;
}

void TTavioSprite::StepOffTheTop(TFacing way) {
    // Feet on the ground beside the top: standing there, level with it (a fall of a
    // fraction of a pixel onto a ledge's very edge would leave the feet sunk into it, and
    // the push-out of walls would shove the hero back off the edge).
    if (Hit(TProbeSlot::Down)) {
        Climbing = false;
        VState = TVState::Ground;
        VSpeed = 0;
        GroundTimer = 5;
        return;
    }
    // Still over the ladder: a step along its top, the feet kept level with it.
    Facing = way;
    X += (way == TFacing::Left ? -BaseSpeed : BaseSpeed) / 3.0;
    if (!Growing && !Shrinking) Show(Picture(psMove, Facing), true, 0.03);
}
