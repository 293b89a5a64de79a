// The hero's feel on a hand-built level: jump heights, the Up latch, the ledge grace,
// run speeds, spring blocks, pipe and bridge tiles, damage and the blink.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/GameState.h"
#include "data/PowerStatus.h"
#include "app/level/LevelSession.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/CheckPointSprite.h"
#include "sprites/engine/CheckSideSprite.h"
#include "sprites/engine/GameSprite.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/triggers/Exit.h"
#include "support/SpriteTestHost.h"

namespace {

// A level object for the tests: what it is to the hero is set by the test.
class TTestThing : public TGameSprite {
public:
    explicit TTestThing(TSprite* parent) : TGameSprite(parent) {
        Image = FindPicture(ImageListNo::General, "Obstacle");  // solid 16x16: the hero tests pixels
        Width = 16;
        Height = 16;
    }
    bool SolidForProbes() const override { return solid; }
    bool SolidUnderfoot() const override { return underfoot; }
    bool IsEnemy() const override { return enemy; }
    int32_t OnHeroLanded() override {
        ++landed;
        return spring;
    }
    bool solid = false, underfoot = false, enemy = false;
    int32_t spring = 0;
    int landed = 0;
};

// Floor along row 12 (y 192); the hero stands on it at y 176 after a few frames.
struct HeroLevel {
    HeroLevel() {
        host.MakeBackground();
        host.Floor(12, 0, 39);
        host.level_.StartCol = 5;
        host.level_.StartRow = 11;
        hero = new TTavioSprite(&host.engine_);
        host.Frames(10);
    }
    // Frames until the hero stands again (at most n); the lowest Y seen on the way.
    double JumpTop(int n = 200) {
        double top = hero->Y;
        for (int i = 0; i < n; ++i) {
            host.Frame();
            top = std::min(top, double(hero->Y));
            if (i > 2 && hero->VState == TVState::Ground) break;
        }
        return top;
    }
    SpriteTestHost host;
    TTavioSprite* hero = nullptr;
};

}  // namespace

TEST(Hero, StartsOnItsCellAndStandsOnTheFloor) {
    HeroLevel l;
    EXPECT_EQ(HostLevel().Tavio, l.hero);
    EXPECT_EQ(l.hero->X, 80);
    EXPECT_EQ(l.hero->VState, TVState::Ground);
    EXPECT_EQ(int(l.hero->Y), 176);
    EXPECT_EQ(l.hero->Width, 16);
    EXPECT_EQ(l.hero->Height, 16);
    EXPECT_TRUE(l.hero->ProbeDown()->TrampleOn());
}

TEST(Hero, StandingJumpRisesBy38Or65WithButton5) {
    struct Case {
        InputSet held;
        double rise;
        int32_t impulse;
    };
    for (const Case c : {Case{Bit(isUp), 38, 20}, Case{Bit(isUp) | Bit(Button(5)), 65, 26}}) {
        HeroLevel l;
        const double start = l.hero->Y;
        l.host.Hold(c.held);
        l.host.Frame();
        EXPECT_EQ(l.hero->VState, TVState::Rising);
        EXPECT_EQ(l.hero->VSpeed, c.impulse - 1);  // 20 (26) is 19 (25) by the first move
        EXPECT_EQ(HostLevel().JumpImpulse, c.impulse);
        const double top = std::min(double(l.hero->Y), l.JumpTop());
        EXPECT_NEAR(start - top, c.rise, 1e-9);
        EXPECT_EQ(l.hero->VState, TVState::Ground);
    }
}

// A hero pressed against a wall and jumping rises its whole jump along it and never
// enters it in the air: a wall it clears (two tiles, four with Button5) it gets over, a
// taller one it slides back down beside. Walls of one to five tiles on either side.
TEST(Hero, JumpAlongAWallRisesTheWholeJumpAndNeverEntersIt) {
    struct Case {
        int tiles;  // wall height
        InputState side;
        bool high;    // Button5 held
        bool clears;  // gets over the wall
    };
    const Case cases[] = {
        {1, isRight, false, true}, {2, isRight, false, true}, {3, isRight, false, false}, {4, isRight, true, true},
        {5, isRight, true, false}, {3, isRight, true, true},  {2, isLeft, false, true},   {3, isLeft, false, false},
        {4, isLeft, true, true},   {5, isLeft, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tiles) + " tiles, " + (c.side == isRight ? "right" : "left") +
                     (c.high ? ", high jump" : ""));
        HeroLevel l;
        // The wall: one column standing on the floor of row 12, two columns from the hero.
        const int col = c.side == isRight ? 7 : 3;
        for (int r = 12 - c.tiles; r < 12; ++r) l.host.bg_->SetSolid(col, r, true);
        const int wallLeft = col * 16, wallRight = wallLeft + 16, wallTop = (12 - c.tiles) * 16;
        const double flush = c.side == isRight ? wallLeft - 16 : wallRight;
        bool entered = false;
        auto frame = [&] {
            l.host.Frame();
            const int x = static_cast<int>(l.hero->X), y = static_cast<int>(l.hero->Y);
            // Off the ground, in the wall's side: a landing on its top may sink the feet in
            // by a fall's step (4 pixels) before the foot probe stops it, as on any floor.
            if (l.hero->VState != TVState::Ground && x < wallRight && x + l.hero->Width > wallLeft && y < 192 &&
                y + l.hero->Height > wallTop + 4)
                entered = true;
        };
        // Walk into the wall and stay pressed against it.
        l.host.Hold(Bit(c.side));
        l.host.Frames(40);
        ASSERT_EQ(l.hero->VState, TVState::Ground);
        ASSERT_NEAR(l.hero->X, flush, 2.0);
        InputSet held = Bit(c.side) | Bit(isUp);
        if (c.high) held |= Bit(Button(5));
        l.host.Hold(held);
        // Pressed against a wall on its left, the hero stands in the wall's edge by a step
        // now and then until the ground's push-out moves it back: the jump may start a few
        // frames late, never lower.
        double start = l.hero->Y;
        for (int i = 0; i < 10 && l.hero->VState == TVState::Ground; ++i) {
            start = l.hero->Y;
            frame();
        }
        ASSERT_EQ(l.hero->VState, TVState::Rising);
        double top = l.hero->Y;
        for (int i = 0; i < 200 && l.hero->VState != TVState::Ground; ++i) {
            frame();
            top = std::min(top, double(l.hero->Y));
        }
        // The whole jump; a foot passing the wall's top edge may add a pixel, as it does
        // at any ledge.
        const double jump = c.high ? 65 : 38;
        EXPECT_GE(start - top, jump - 1e-9);
        EXPECT_LE(start - top, jump + 1.5);
        // Still pressing on: over the wall and down the far side, or standing beside it.
        for (int i = 0; i < 60; ++i) frame();
        EXPECT_FALSE(entered);
        EXPECT_EQ(l.hero->VState, TVState::Ground);
        EXPECT_EQ(int(l.hero->Y), 176);
        if (c.clears)
            EXPECT_TRUE(c.side == isRight ? l.hero->X >= wallRight : l.hero->X + 16 <= wallLeft) << l.hero->X;
        else
            EXPECT_NEAR(l.hero->X, flush, 2.0);
    }
}

TEST(Hero, UpMustBeReleasedToJumpAgain) {
    HeroLevel l;
    l.host.Hold(Bit(isUp));
    l.host.Frames(150);  // up, down, landed, standing with Up still held
    EXPECT_EQ(l.hero->VState, TVState::Ground);
    EXPECT_EQ(l.host.Count(l.host.sounds_, "Jump"), 1);
    EXPECT_EQ(l.hero->Controls() & Bit(isUp), 0u);  // the frame's Up stays used in the hero's controls
    l.host.Hold(0);
    l.host.Frame();
    l.host.Hold(Bit(isUp));
    l.host.Frame();
    EXPECT_EQ(l.host.Count(l.host.sounds_, "Jump"), 2);
    EXPECT_EQ(l.hero->VState, TVState::Rising);
}

TEST(Hero, LedgeGraceAllowsAJumpForFiveFrames) {
    for (int wait = 0; wait <= 5; ++wait) {
        HeroLevel l;
        for (int c = 0; c < 40; ++c) l.host.bg_->SetSolid(c, 12, false);  // the floor goes
        l.host.Frame();  // the last frame whose probes saw the floor
        l.host.Frames(wait);
        l.host.Hold(Bit(isUp));
        l.host.Frame();
        EXPECT_EQ(l.host.Count(l.host.sounds_, "Jump"), wait < 5 ? 1 : 0) << "after " << wait << " frames in the air";
        EXPECT_EQ(l.hero->VState, wait < 5 ? TVState::Rising : TVState::Falling);
    }
}

TEST(Hero, RunsFiveThirdsOnTheGroundAndTwoInTheAir) {
    HeroLevel l;
    l.host.Hold(Bit(isRight));
    l.host.Frames(3);
    double x = l.hero->X;
    l.host.Frame();
    EXPECT_NEAR(l.hero->X - x, 5.0 / 3.0, 1e-9);
    EXPECT_EQ(l.hero->HSpeed, 5);

    l.host.Hold(Bit(isRight) | Bit(isUp));
    l.host.Frames(2);
    ASSERT_NE(l.hero->VState, TVState::Ground);
    x = l.hero->X;
    l.host.Frame();
    EXPECT_NEAR(l.hero->X - x, 2.0, 1e-9);

    // Left: the other way, facing left.
    HeroLevel m;
    m.host.Hold(Bit(isLeft));
    m.host.Frames(3);
    x = m.hero->X;
    m.host.Frame();
    EXPECT_NEAR(m.hero->X - x, -5.0 / 3.0, 1e-9);
    EXPECT_EQ(m.hero->Facing, TFacing::Left);
}

TEST(Hero, StaysInsideTheScreenSideways) {
    HeroLevel l;
    l.hero->X = 1;
    l.host.Hold(Bit(isLeft));
    l.host.Frames(5);
    EXPECT_EQ(l.hero->X, 0);
    l.hero->X = 314;
    l.host.Hold(Bit(isRight));
    l.host.Frames(5);
    EXPECT_EQ(l.hero->X, 315);
}

TEST(Hero, SpringBlocksThrowItUpAt31And46) {
    for (const int32_t spring : {31, 46}) {
        SpriteTestHost host;
        host.MakeBackground();
        host.level_.StartCol = 5;
        host.level_.StartRow = 4;
        auto* hero = new TTavioSprite(&host.engine_);
        auto* block = new TTestThing(&host.engine_);
        block->X = 80;
        block->Y = 160;
        block->underfoot = true;
        block->spring = spring;
        int32_t seen = 0;
        for (int i = 0; i < 200 && seen == 0; ++i) {
            host.Frame();
            if (hero->VState == TVState::Rising) seen = HostLevel().JumpImpulse;
        }
        EXPECT_EQ(seen, spring);
        EXPECT_EQ(hero->VSpeed, spring);
        EXPECT_EQ(block->landed, 1);
        EXPECT_EQ(host.Count(host.sounds_, "Jump"), 1);
        host.Frame();
        EXPECT_EQ(HostLevel().JumpImpulse, 20);  // the next frame's controls set it again
    }
}

TEST(Hero, PipeTilesAndTheBridgeTileEndTheLevel) {
    struct Case {
        int32_t tile;
        bool leaves;
        bool bridge;
    };
    for (const Case c : {Case{90, true, false}, Case{120, true, false}, Case{2105, true, true}, Case{91, false, false}}) {
        HeroLevel l;
        l.host.Floor(12, 4, 7, c.tile);
        l.host.Frames(3);
        EXPECT_EQ(l.hero->State, c.leaves ? THeroState::Leaving : THeroState::Normal) << c.tile;
        EXPECT_EQ(l.host.exits_, c.leaves ? std::vector<std::string>{""} : std::vector<std::string>{}) << c.tile;
        EXPECT_EQ(HostLevel().BridgeCut, c.bridge) << c.tile;
        EXPECT_EQ(l.host.Count(l.host.sounds_, "pipe"), c.leaves && !c.bridge ? 1 : 0) << c.tile;
        EXPECT_EQ(l.host.Count(l.host.music_, "end.mid"), c.bridge ? 1 : 0) << c.tile;
    }
}

TEST(Hero, LeavingEndsAfter200Frames) {
    HeroLevel l;
    l.hero->SetState(THeroState::Leaving);
    const double x = l.hero->X;
    l.host.Hold(Bit(isRight));
    l.host.Frames(201);
    EXPECT_FALSE(l.hero->StateDone);
    l.host.Frame();
    EXPECT_TRUE(l.hero->StateDone);
    EXPECT_EQ(l.hero->X, x);  // no control while leaving
}

// The way out is seen during the same 200-frame wait: down into the pipe the hero stands on
// (Down on a pipe exit), on into a pipe's mouth (tile 90), or from the flag to the castle's
// door and in; half a pixel a frame into pipes, drawn behind the tiles, gone once inside.
TEST(Hero, LeavingSinksIntoPipesAndWalksIntoTheCastleWithinTheWait) {
    enum class Way { Down, Mouth, Castle };
    for (Way way : {Way::Down, Way::Mouth, Way::Castle}) {
        SCOPED_TRACE(static_cast<int>(way));
        HeroLevel l;
        const double x0 = l.hero->X, y0 = l.hero->Y;  // 80, 176
        (void)x0;
        if (way == Way::Down) {
            auto* exit = new TExit(&l.host.engine_);
            exit->NeedDown = true;
            exit->X = x0;
            exit->Y = y0 + 8;
            l.host.Hold(Bit(isDown));
            l.host.Frame();
            l.host.Hold(0);
            ASSERT_EQ(l.hero->LeaveStyle, TLeaveStyle::IntoPipeDown);
        } else if (way == Way::Mouth) {
            l.host.Floor(11, 6, 6, 90);  // the mouth right ahead, x 96
            l.host.Hold(Bit(isRight));
            for (int i = 0; i < 20 && l.hero->State == THeroState::Normal; ++i) l.host.Frame();
            l.host.Hold(0);
            ASSERT_EQ(l.hero->LeaveStyle, TLeaveStyle::IntoPipeRight);
        } else {
            // The castle: a door (tile 331, not solid) four cells ahead on the hero's row.
            l.host.bg_->SetCell(9, 11, 331);
            l.hero->StartLeaving(TLeaveStyle::ToCastle);
        }
        ASSERT_EQ(l.hero->State, THeroState::Leaving);
        const double xs = l.hero->X, ys = l.hero->Y;
        int frames = 0, goneAt = -1;
        std::vector<double> xs_, ys_;
        while (!l.hero->StateDone && frames < 400) {
            l.host.Frame();
            ++frames;
            xs_.push_back(l.hero->X);
            ys_.push_back(l.hero->Y);
            if (!l.hero->Visible && goneAt < 0) goneAt = frames;
        }
        // The wait of the level flow is what it was: done 201 frames after the frame that
        // began it (the castle's leaving here began between frames: one more).
        EXPECT_EQ(frames, way == Way::Castle ? 202 : 201);
        ASSERT_GT(goneAt, 0);
        EXPECT_EQ(l.hero->Z(), -2);  // behind the tiles
        switch (way) {
            // The sink starts in the frame the exit is touched: half a pixel a frame, a
            // small hero's 16 pixels in 32 frames.
            case Way::Down:
                EXPECT_EQ(ys, y0 + 0.5);
                EXPECT_EQ(ys_[9], ys + 5);
                EXPECT_EQ(l.hero->Y, y0 + 16);
                EXPECT_EQ(l.hero->X, xs);
                EXPECT_EQ(goneAt, 32);
                break;
            case Way::Mouth:
                EXPECT_EQ(xs_[9], xs + 5);
                EXPECT_EQ(l.hero->X, xs + 15.5);
                EXPECT_EQ(l.hero->Y, ys);
                EXPECT_EQ(goneAt, 32);
                break;
            case Way::Castle:
                // 5/3 pixels a frame to the door at x 144, then a hero's width in.
                EXPECT_NEAR(xs_[8], xs + 15, 1e-9);
                EXPECT_GE(l.hero->X, 144 + 16 - 2);
                EXPECT_LE(l.hero->X, 144 + 16 + 2);
                EXPECT_EQ(l.hero->Y, ys);  // on its floor all the way
                EXPECT_LT(goneAt, 60);
                break;
        }
    }
}

TEST(Hero, BigHeroHurtBlinks100FramesAndIgnoresExitsMeanwhile) {
    HeroLevel l;
    l.hero->BecomeBig();
    EXPECT_EQ(HostGame().player.FStatus, fsBig);
    EXPECT_TRUE(l.hero->Growing);
    l.host.Frames(20);
    EXPECT_FALSE(l.hero->Growing);
    EXPECT_EQ(l.hero->Height, 32);
    EXPECT_EQ(int(l.hero->Y), 160);
    EXPECT_EQ(l.hero->ProbeLeft()->Height, 32);

    auto* walker = new TTestThing(&l.host.engine_);
    walker->enemy = true;
    walker->X = l.hero->X + 4;
    walker->Y = l.hero->Y + 16;
    l.host.Frame();
    EXPECT_EQ(l.hero->State, THeroState::Hurt);
    EXPECT_EQ(HostGame().player.FStatus, fsSmall);
    EXPECT_EQ(l.host.Count(l.host.sounds_, "PowerDown"), 1);
    walker->Kill();

    auto* exit = new TExit(&l.host.engine_);
    exit->LevelIndex = 3;
    exit->X = l.hero->X;
    exit->Y = l.hero->Y + 8;
    int flips = 0;
    bool visible = l.hero->Visible;
    for (int i = 0; i < 98; ++i) {
        l.host.Frame();
        flips += l.hero->Visible != visible;
        visible = l.hero->Visible;
    }
    EXPECT_EQ(l.hero->State, THeroState::Hurt);
    EXPECT_TRUE(l.host.exits_.empty());
    EXPECT_GE(flips, 45);
    l.host.Frames(2);
    EXPECT_TRUE(l.hero->Visible);
    l.host.Frames(2);
    EXPECT_EQ(l.hero->State, THeroState::Leaving);
    EXPECT_EQ(l.host.exits_, std::vector<std::string>{"1-3"});
}

TEST(Hero, SmallHeroTouchedDiesFallsThroughTheFloorAndIsDone) {
    HeroLevel l;
    auto* walker = new TTestThing(&l.host.engine_);
    walker->enemy = true;
    walker->X = l.hero->X + 4;
    walker->Y = l.hero->Y;
    l.host.Frame();
    EXPECT_EQ(l.hero->State, THeroState::Dying);
    EXPECT_FALSE(l.hero->CollideEnabled);
    l.host.Frames(120);
    EXPECT_FALSE(l.hero->PhysicsOn);
    EXPECT_EQ(l.host.Count(l.host.sounds_, "TavioDie"), 1);
    EXPECT_GT(l.hero->Y, 240);  // through the floor
    l.host.Frames(90);
    EXPECT_TRUE(l.hero->StateDone);
}

// The death touches nothing: the hop up under a block bumps nothing, and the fall through
// the floor tramples nobody on the way down (a trample would pay for the foe and throw the
// dying hero up again); the hero shows its death picture throughout.
TEST(Hero, TheDeathHopBumpsNoBlockAndTramplesNoFoe) {
    struct TBlock : TTestThing {
        using TTestThing::TTestThing;
        void OnHeadBump() override { ++bumps; }
        int bumps = 0;
    };
    struct TFoe : TTestThing {
        using TTestThing::TTestThing;
        void OnTrample() override { ++trampled; }
        int trampled = 0;
    };
    struct Case {
        const char* name;
        uint8_t status;
        const char* picture;
    };
    for (const Case c : {Case{"small", fsSmall, "small_die"}, Case{"big", fsBig, "big_die"},
                         Case{"fire", fsFire, "big2_die"}}) {
        SCOPED_TRACE(c.name);
        HeroLevel l;
        HostGame().player.FStatus = c.status;
        l.hero->LoadPictureSet();
        auto* block = new TBlock(&l.host.engine_);
        block->solid = block->underfoot = true;
        block->X = 80;
        block->Y = 144;  // in reach of the death hop
        auto* foe = new TFoe(&l.host.engine_);
        foe->enemy = foe->underfoot = true;
        foe->CanTrample = foe->BounceHero = true;
        foe->X = 80;
        foe->Y = 212;  // under the floor, where the hero falls through
        l.host.sounds_.clear();
        l.hero->SetState(THeroState::Dying);
        double lowest = l.hero->Y, highest = l.hero->Y;
        bool fell = false;
        for (int i = 0; i < 120; ++i) {
            l.host.Frame();
            ASSERT_NE(l.hero->Image, nullptr);
            EXPECT_EQ(l.hero->Image->Name, c.picture) << "frame " << i;
            // Up, then down and never up again.
            if (l.hero->Y > lowest) fell = true;
            if (fell) {
                EXPECT_GE(l.hero->Y, lowest) << "frame " << i;
            }
            lowest = std::max(lowest, double(l.hero->Y));
            highest = std::min(highest, double(l.hero->Y));
        }
        EXPECT_LT(highest, 176 - 20);  // it did hop up to the block
        EXPECT_GT(lowest, 240);
        EXPECT_EQ(block->bumps, 0);
        EXPECT_EQ(foe->trampled, 0);
        EXPECT_FALSE(l.hero->CollideEnabled);
        EXPECT_EQ(l.host.sounds_, std::vector<std::string>{"TavioDie"});
    }
}

TEST(Hero, HarmlessAndStompedFoesDoNotHurt) {
    // An enemy under the feet that can be trampled is being stomped, not touched.
    HeroLevel l;
    l.host.bg_->SetSolid(5, 12, false);
    l.host.bg_->SetSolid(6, 12, false);
    auto* walker = new TTestThing(&l.host.engine_);
    walker->enemy = true;
    walker->underfoot = true;
    walker->CanTrample = true;
    walker->X = 80;
    walker->Y = 192;
    l.host.Frames(3);
    walker->Y = 191;  // overlaps the feet by a pixel
    l.host.Frames(2);
    EXPECT_EQ(l.hero->State, THeroState::Normal);
}

TEST(Hero, FallingOffTheScreenOrRunningOutOfTimeKills) {
    HeroLevel l;
    HostGame().player.time = 0;
    l.host.Frame();
    EXPECT_EQ(l.hero->State, THeroState::Dying);
    HeroLevel m;
    m.hero->Y = 241;
    m.host.Frame();
    EXPECT_EQ(m.hero->State, THeroState::Dying);
}

TEST(Hero, StarMakesItInvincibleFor600Frames) {
    HeroLevel l;
    struct TStarThing : TTestThing {
        using TTestThing::TTestThing;
        bool IsStar() const override { return true; }
    };
    auto* star = new TStarThing(&l.host.engine_);
    star->X = l.hero->X;
    star->Y = l.hero->Y;
    auto stars = [&l] {
        const std::vector<TSprite*>* sprites = l.host.engine_.Children();
        return sprites ? std::count_if(sprites->begin(), sprites->end(),
                                       [](TSprite* s) { return dynamic_cast<TStarThing*>(s) != nullptr; })
                       : 0;
    };
    ASSERT_EQ(stars(), 1);
    l.host.Frame();  // the hero takes the star; the frame's sweep frees it
    EXPECT_EQ(l.hero->State, THeroState::Star);
    EXPECT_EQ(l.hero->InvincibleTime, 599);
    EXPECT_EQ(stars(), 0);
    l.host.Frames(100);
    int live = 0;
    for (const auto& g : l.hero->Glitter) live += g.life > 0;
    EXPECT_GT(live, 0);
    l.host.Frames(500);
    EXPECT_EQ(l.hero->State, THeroState::Normal);
    EXPECT_TRUE(l.hero->Visible);
}

TEST(Hero, PictureSetsFollowPowerStyleAndFlyingLevels) {
    HeroLevel l;
    auto& lists = l.host.lists_;
    EXPECT_EQ(l.hero->Picture(TTavioSprite::psRest, TFacing::Right), &lists[3].Find("small_rest"));
    EXPECT_EQ(l.hero->Picture(TTavioSprite::psSquat, TFacing::Left), &lists[3].Find("small_rest_b"));
    l.host.options_.PortraitZog.SetChecked(false);
    l.hero->BecomeBig();
    EXPECT_EQ(l.hero->Picture(TTavioSprite::psSquat, TFacing::Right), &lists[4].Find("big_squat"));
    EXPECT_EQ(l.hero->ProbeRight()->Height, 26);  // "CheckLeftRight_26" in the second style
    l.hero->BecomeFire();
    EXPECT_EQ(HostGame().player.BulletType, "FireBall");
    EXPECT_EQ(l.hero->Picture(TTavioSprite::psMove, TFacing::Left), &lists[3].Find("big2_move_b"));
    EXPECT_EQ(l.hero->Picture(TTavioSprite::psSquat, TFacing::Left), &lists[3].Find("big2_squat"));
    EXPECT_EQ(l.hero->ProbeRight()->Height, 32);
    l.host.level_.LevelName = "fly";
    l.hero->LoadPictureSet();
    EXPECT_EQ(l.hero->Picture(TTavioSprite::psJump, TFacing::Right), &lists[4].Find("flying"));
    EXPECT_EQ(l.hero->Picture(TTavioSprite::psRest, TFacing::Left), &lists[4].Find("flying_b"));
    // Outside the play scene the set is left alone.
    l.host.scene_ = SceneGameOver;
    l.host.level_.LevelName = "1-1";
    l.hero->LoadPictureSet();
    EXPECT_EQ(l.hero->Picture(TTavioSprite::psJump, TFacing::Right), &lists[4].Find("flying"));
}

TEST(Hero, SquatGivesTheSideProbesTheSmallPicture) {
    HeroLevel l;
    l.hero->BecomeBig();
    l.host.Frames(20);
    l.host.Hold(Bit(isDown));
    l.host.Frame();
    EXPECT_EQ(l.hero->Image, &l.host.lists_[3].Find("big_squat"));
    EXPECT_EQ(l.hero->ProbeLeft()->Height, 16);
}

TEST(Hero, InputIsIgnoredWhileTheLevelPlaysItself) {
    HeroLevel l;
    l.host.inputEnabled_ = false;
    const double x = l.hero->X;
    l.host.Hold(Bit(isRight) | Bit(isUp));
    l.host.Frames(5);
    EXPECT_EQ(l.hero->X, x);
    EXPECT_EQ(l.hero->VState, TVState::Ground);
    l.hero->HSpeed = 4;  // the walk of "ani01" set by the level flow
    l.hero->Facing = TFacing::Right;
    l.host.Frame();
    EXPECT_NEAR(l.hero->X - x, 1.0, 1e-9);
}

TEST(Hero, WaterLevelSwimsUpAnywhereOnePixelAFrame) {
    HeroLevel l;
    l.host.level_.LevelName = "2-2";
    for (int c = 0; c < 40; ++c) l.host.bg_->SetSolid(c, 12, false);
    l.hero->Y = 100;
    l.host.Frames(3);
    l.host.Hold(Bit(isUp));
    l.host.Frame();
    EXPECT_EQ(l.hero->VState, TVState::Rising);  // no floor needed in water
    const double y = l.hero->Y;
    l.host.Frame();
    EXPECT_NEAR(y - l.hero->Y, 1.0, 1e-9);
}

// The swimmer stops at the foot of the HUD's band (y 32), where the water begins, not at
// the top of the screen under the HUD's text.
TEST(Hero, SwimmingUpStopsBelowTheHud) {
    HeroLevel l;
    l.host.level_.LevelName = "2-2";
    for (int c = 0; c < 40; ++c) l.host.bg_->SetSolid(c, 12, false);
    l.hero->Y = 40;
    // Up pressed again and again: every press swims a stroke upward.
    for (int i = 0; i < 30; ++i) {
        l.host.Hold(i % 2 == 0 ? Bit(isUp) : 0);
        l.host.Frame();
        EXPECT_GE(l.hero->Y, 32) << "frame " << i;
    }
    EXPECT_EQ(l.hero->Y, 32);
}

TEST(Hero, FlyingLevelMovesBySixthsAndStaysOnScreen) {
    HeroLevel l;
    l.host.level_.LevelName = "fly";
    l.hero->Y = 5;
    l.host.Hold(Bit(isUp));
    l.host.Frames(10);
    EXPECT_EQ(l.hero->Y, 0);
    l.host.Hold(Bit(isDown));
    l.host.Frame();
    EXPECT_NEAR(l.hero->Y, 19.0 / 6.0, 1e-9);  // 20, less the decay of 1, in sixths
}

TEST(Hero, FireNeedsTheFireStatusAndAtMostTwoShots) {
    HeroLevel l;
    l.host.AddPicture(1, "bullet_laser", 16, 6, 3);
    auto made = [&] { return l.host.Count(l.host.sounds_, "laser"); };
    HostGame().player.BulletType = "Laser";
    l.host.Hold(Bit(Button(1)));
    l.host.Frames(20);
    EXPECT_EQ(made(), 0);  // small heroes do not shoot
    l.hero->BecomeFire();
    HostGame().player.BulletType = "Laser";
    l.host.Frames(20);
    EXPECT_EQ(made(), 2);  // a third waits until one of two is gone
    EXPECT_EQ(l.hero->BulletCount, 2);
    // The first leaves the screen (from x 96, 8 pixels a frame: gone in its 29th frame),
    // and the next goes in the frame after.
    l.host.Frames(12);
    EXPECT_EQ(made(), 3);
}

TEST(Hero, HeadBumpTurnsTheJumpAndCallsTheBlockOnce) {
    struct TBlock : TTestThing {
        using TTestThing::TTestThing;
        void OnHeadBump() override { ++bumps; }
        int bumps = 0;
    };
    HeroLevel l;
    auto* block = new TBlock(&l.host.engine_);
    block->solid = true;
    block->underfoot = true;
    block->X = 80;
    block->Y = 144;  // its bottom 16 pixels above the hero's head
    l.host.Hold(Bit(isUp));
    int frames = 0;
    while (l.hero->VState != TVState::Falling && frames < 40) {
        l.host.Frame();
        ++frames;
    }
    EXPECT_EQ(l.hero->VSpeed, 5);  // 4 from the bump, then the fall's first gain
    EXPECT_EQ(block->bumps, 1);
    EXPECT_LT(frames, 10);  // well below the free jump's 20 frames up
    l.host.Frames(40);
    EXPECT_EQ(block->bumps, 1);
    EXPECT_EQ(l.hero->VState, TVState::Ground);
}

TEST(Hero, ThrownHammersHurtAndHarmlessEnemiesDoNot) {
    struct THammer : TTestThing {
        using TTestThing::TTestThing;
        bool IsHammer() const override { return true; }
    };
    struct TStunned : TTestThing {
        using TTestThing::TTestThing;
        bool HarmlessToHero() const override { return true; }
    };
    HeroLevel l;
    auto* shell = new TStunned(&l.host.engine_);
    shell->enemy = true;
    shell->X = l.hero->X + 4;
    shell->Y = l.hero->Y;
    l.host.Frame();
    EXPECT_EQ(l.hero->State, THeroState::Normal);
    shell->Kill();
    auto* hammer = new THammer(&l.host.engine_);
    hammer->X = l.hero->X + 4;
    hammer->Y = l.hero->Y;
    l.host.Frame();
    EXPECT_EQ(l.hero->State, THeroState::Dying);
}

TEST(Hero, WalkingPlaysTheMovePatternsAndStandingShowsTheRestPicture) {
    SpriteTestHost host;
    host.lists_[3].Clear();
    host.AddPicture(4, "small_rest", 16, 16);
    host.AddPicture(4, "small_move", 16, 16, 4);
    host.AddPicture(4, "small_jump", 16, 16);
    host.MakeBackground();
    host.Floor(12, 0, 39);
    host.level_.StartCol = 2;
    host.level_.StartRow = 11;
    auto* hero = new TTavioSprite(&host.engine_);
    host.Frames(5);
    host.Hold(Bit(isRight));
    std::set<int> patterns;
    for (int i = 0; i < 12; ++i) {
        host.Frame();
        EXPECT_EQ(hero->Image, &host.lists_[3].Find("small_move"));
        patterns.insert(hero->DrawFrameIndex());
    }
    EXPECT_EQ(patterns, (std::set<int>{0, 1, 2, 3}));  // 0.48 patterns a frame
    host.Hold(0);
    host.Frames(8);
    EXPECT_EQ(hero->Image, &host.lists_[3].Find("small_rest"));
    EXPECT_EQ(hero->DrawFrameIndex(), 0);
}

TEST(Hero, AfterShrinkingItStandsAtItsSmallSizeOnTheSameFloor) {
    HeroLevel l;
    l.hero->BecomeBig();
    l.host.Frames(30);
    ASSERT_EQ(l.hero->Height, 32);
    ASSERT_EQ(int(l.hero->Y) + 32, 192);
    l.hero->PowerDown();
    HostGame().player.FStatus = fsSmall;
    l.hero->LoadPictureSet();
    l.host.Frames(30);
    EXPECT_FALSE(l.hero->Shrinking);
    EXPECT_EQ(l.hero->Height, 16);
    EXPECT_EQ(int(l.hero->Y) + 16, 192);
    EXPECT_EQ(l.hero->VState, TVState::Ground);
}
